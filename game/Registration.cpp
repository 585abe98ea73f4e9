// Start-up registration of the game's authored types.
#include "game/Registration.h"

#include <mutex>

#include "engine/data/EventList.h"
#include "engine/data/TypeRegistry.h"
#include "engine/platform/AdPlacement.h"
#include "game/Controllers/AdsController.h"
#include "game/Controllers/SessionRecordingConfig.h"
#include "game/Controllers/SignalController.h"
#include "game/Construction/ConstructionRegistration.h"
#include "game/Entities/EntitiesDatabase.h"
#include "game/Entities/EntitiesWorkSpeed.h"
#include "game/Entities/MonoEnergyBooster.h"
#include "game/Entities/SpriteDatabase.h"
#include "game/GameResources/CostExchangeConfig.h"
#include "game/GameResources/CurrenciesData.h"
#include "game/GameResources/GameResourcesConfig.h"
#include "game/GameResources/GameResourcesController.h"
#include "game/Levels/LevelsRegistration.h"
#include "game/Movement/MovementRegistration.h"
#include "game/Navigation/NavigationRegistration.h"
#include "game/Objects/LootRegistration.h"
#include "game/Objects/ObjectsRegistration.h"
#include "game/Player/PlayerRegistration.h"
#include "game/Player/SaucerVisualsRegistration.h"
#include "game/Player/PlayerMovementRegistration.h"
#include "game/States/ShellRegistration.h"
#include "game/Tasks/TaskCompanions.h"
#include "game/Tasks/TaskController.h"
#include "game/UI/Hud/HudRegistration.h"
#include "game/UI/InterstitialPanel.h"
#include "game/UI/NumberPanel.h"
#include "game/UI/PlaceholderAdPanel.h"
#include "game/UI/Progress/ProgressRegistration.h"
#include "game/UI/Resources/ResourcesRegistration.h"
#include "game/UI/Tasks/TasksRegistration.h"
#include "game/UI/TaskHud/TaskHudRegistration.h"
#include "game/UI/TextValueScroller.h"
#include "game/UI/Upgrades/UpgradesRegistration.h"
#include "game/Upgrades/PlayerData.h"
#include "game/Upgrades/UpgradeController.h"
#include "game/Upgrades/UpgradeParameters.h"
#include "game/Utils/ObjectToggle.h"
#include "game/Utils/RigidbodiesContainer.h"
#include "game/Zones/ZonesRegistration.h"

namespace Quellar::Scripts {

void RegisterGameTypes(engine::TypeRegistry& types) {
    types.Register<RigidbodiesContainer>();
    types.Register<ColliderContainer>();
    types.Register<ObjectToggle>();
    types.Register<BatchCombine>();
    // The platform stand-ins that scenes place (the local ad placements) come with the game.
    engine::RegisterPlatformTypes(types);
    types.Register<SignalController>();
    types.Register<AdsController>();
    types.Register<InterstitialPanel>();
    types.Register<PlaceholderAdPanel>();
    types.Register<PlaceholderAdPresenter>();
    types.Register<SessionRecordingConfig>();
    // The wallet, the currency and entity catalogues and the energy pickup.
    types.Register<GameResourcesController>();
    types.Register<CurrenciesData, Corvane::IGameSave>();
    types.Register<SpriteDatabase>();
    types.Register<CostExchangeConfig>();
    types.Register<GameResourcesConfig>();
    types.Register<EntitiesDatabase>();
    types.Register<EntitiesWorkSpeed>();
    types.Register<MonoEnergyBooster>();
    // Counting labels and pop-ups.
    types.Register<TextValueScroller>();
    types.Register<WorldTextScroller>();
    types.Register<NumberPanel>();
    RegisterShellTypes(types);
    RegisterLevelTypes(types);
    RegisterMovementTypes(types);
    RegisterHudTypes(types);
    RegisterPlayerTypes(types);
    RegisterObjectsTypes(types);
    RegisterLootTypes(types);
    RegisterSaucerVisualsTypes(types);
    RegisterPlayerMovementTypes(types);
    RegisterResourceTypes(types);
    RegisterProgressTypes(types);
    RegisterConstructionTypes(types);
    RegisterTaskPanelTypes(types);
    RegisterTaskHudTypes(types);
    RegisterNavigationTypes(types);
    RegisterZoneTypes(types);
    RegisterUpgradePanelTypes(types);
    // The saucer's parameter upgrades and the player record that keeps their steps.
    types.Register<UpgradeParametersConfig>();
    types.Register<UpgradeController>();
    types.Register<PlayerData, Corvane::IGameSave>();
    // The task controller each level container runs.
    types.Register<TaskController>();
    types.Register<GlobalTaskEventProvider>();
    types.Register<TaskDataResetController>();
    types.Register<SublevelTaskChecker>();

    // The method registry is process-wide and refuses a second registration of a name.
    static std::once_flag methods;
    std::call_once(methods, [] {
        engine::RegisterComponentMethod<ObjectToggle>("Toggle", &ObjectToggle::Toggle);
        engine::RegisterComponentMethod<BatchCombine>("Combine", &BatchCombine::Combine);
    });
}

}  // namespace Quellar::Scripts
