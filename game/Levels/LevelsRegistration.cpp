// Registration of the level records and configs.
#include "game/Levels/LevelsRegistration.h"

#include "engine/data/TypeRegistry.h"
#include "framework/Saves/IGameSave.h"
#include "game/Boosters/BoostersConfig.h"
#include "game/Construction/ConstructionsData.h"
#include "game/Levels/LevelData.h"
#include "game/Levels/LevelInstaller.h"
#include "game/Levels/LevelTaskPanels.h"
#include "game/Levels/LevelsController.h"
#include "game/Levels/SublevelCompletion.h"
#include "game/Levels/SublevelPortal.h"
#include "game/Levels/LevelsConfig.h"
#include "game/Levels/PlayerLevelConfig.h"
#include "game/Objects/ContainersData.h"
#include "game/Tasks/TasksDatabase.h"
#include "game/UI/LevelPanels.h"
#include "game/UI/OneButtonPanel.h"
#include "game/Upgrades/UpgradeConfig.h"
#include "game/Zones/ZoneDatabase.h"

namespace Quellar::Scripts {

// Adds the types of the level flow to the registry it is given: config assets, controllers and
// components, the panels shown during a level, and last the saved records. The function keeps no
// state of its own and does nothing but register. Most entries name just the type, while the saved
// records also name Corvane::IGameSave as their interface. A new config, component or panel of
// this flow needs its own line here or in another registration function.
void RegisterLevelTypes(engine::TypeRegistry& types) {
    types.Register<LevelsConfig>();
    types.Register<SublevelsConfig>();
    types.Register<PanelsConfig>();
    types.Register<LevelCameraConfig>();
    types.Register<PlayerLevelConfig>();
    types.Register<ZoneDatabase>();
    types.Register<TasksDatabase>();
    types.Register<UpgradeConfig>();
    types.Register<BoostersConfig>();
    types.Register<ConstructionTaskConfig>();
    types.Register<LevelsController>();
    types.Register<LevelInstaller>();
    types.Register<SublevelCompleteListener>();
    types.Register<SublevelCompleteChecker>();
    types.Register<LevelwiseTasks>();
    types.Register<SublevelwiseTasks>();
    types.Register<SublevelPortal>();
    // The panels the level flow opens.
    types.Register<MainStatePanel>();
    types.Register<PlayerControlPanel>();
    types.Register<PlayerPanel>();
    types.Register<SublevelPanel>();
    types.Register<SublevelWinButtonPanel>();
    types.Register<SublevelTaskPanel>();
    types.Register<TopTaskPanel>();
    types.Register<RewardsPanel>();
    types.Register<BigResourcePanel>();
    types.Register<OneButtonPanel>();
    // Saved by type name inside the level record.
    types.Register<LevelData, Corvane::IGameSave>();
    // Registered with the same interface as LevelData, so both can be handled as
    // Corvane::IGameSave when the level record is read or written by type name.
    types.Register<ContainerSaveData, Corvane::IGameSave>();
}

}  // namespace Quellar::Scripts
