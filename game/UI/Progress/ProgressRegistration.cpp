// Registration of the HUD's level, expedition and win panels and the saucer's bars (the expedition
// panels are registered with the level flow's panels and the win panel with the shell's).
#include "game/UI/Progress/ProgressRegistration.h"

#include "engine/data/TypeRegistry.h"
#include "game/UI/Progress/LevelBar.h"
#include "game/UI/Progress/LevelListener.h"
#include "game/UI/Progress/PlayerBars.h"
#include "game/UI/Progress/SublevelPanel.h"

namespace Quellar::Scripts {

void RegisterProgressTypes(engine::TypeRegistry& types) {
    types.Register<LevelBar>();
    types.Register<LevelListener>();
    types.Register<SublevelElement>();
    types.Register<EnergyBar>();
    types.Register<FightBar>();
    types.Register<HPBar>();
}

}  // namespace Quellar::Scripts
