// Registration of the HUD task panel and the level-end task panels.
#include "game/UI/TaskHud/TaskHudRegistration.h"

#include "engine/data/TypeRegistry.h"
#include "game/UI/TaskHud/TopTaskElement.h"

namespace Quellar::Scripts {

void RegisterTaskHudTypes(engine::TypeRegistry& types) {
    types.Register<TopTaskElement>();
}

}  // namespace Quellar::Scripts
