// Registration of the HUD task panel and the level-end task panels.
#include "game/UI/TaskHud/TaskHudRegistration.h"

#include "engine/data/TypeRegistry.h"
#include "game/UI/TaskHud/LevelEndTaskElement.h"
#include "game/UI/TaskHud/LevelEndTaskPanel.h"
#include "game/UI/TaskHud/MonoTaskPanel.h"
#include "game/UI/TaskHud/TopTaskElement.h"

namespace Quellar::Scripts {

void RegisterTaskHudTypes(engine::TypeRegistry& types) {
    types.Register<TopTaskElement>();
    types.Register<LevelEndTaskPanel>();
    types.Register<LevelEndTaskElement>();
    types.Register<MonoTaskPanel>();
}

}  // namespace Quellar::Scripts
