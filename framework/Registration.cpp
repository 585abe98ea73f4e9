// Start-up registration of the framework's authored types.
#include "framework/Registration.h"

#include "engine/anim/StateBehaviour.h"
#include "engine/data/TypeRegistry.h"
#include "framework/Animators/AnimatorsRegistration.h"
#include "framework/AssetLoading/AssetDatabaseConfig.h"
#include "framework/Audio/AudioController.h"
#include "framework/Controllers/ConnectionController.h"
#include "framework/Controllers/LogController.h"
#include "framework/Controllers/StateController.h"
#include "framework/Haptic/HapticsController.h"
#include "framework/Installers/GameInstaller.h"
#include "framework/Leaderboard/LeaderboardController.h"
#include "framework/ObjectAnimators/ObjectAnimatorsRegistration.h"
#include "framework/Particles/ParticlesController.h"
#include "framework/Saves/SaveController.h"
#include "framework/SmoothLayout/SmoothLayoutRegistration.h"
#include "framework/States/PostEntryState.h"
#include "framework/Timers/TimersController.h"
#include "framework/UI/UIRegistration.h"
#include "framework/Utils/AnimatorWrapper.h"
#include "framework/Utils/NoisePrefabPlacer.h"
#include "framework/Utils/RenderersContainer.h"

namespace Corvane {

// Fills two registries at start-up. Components go into the `types` passed in, either directly or
// through the per-folder functions, each of which knows its own folder's types. The post-entry
// state instead goes into the process-wide `StateBehaviourRegistry::Shared()`, so calling this for
// a second `TypeRegistry` would still reach the same state registry. Registering the save types
// covers `SaveController` only; a record that a game keeps in its aggregate needs its own
// registration as an `IGameSave`. A component added to one of these folders belongs in that
// folder's function rather than in this list.
void RegisterFrameworkTypes(engine::TypeRegistry& types) {
    types.Register<LogController>();
    types.Register<StateController>();
    types.Register<ConnectionController>();
    types.Register<HapticsController>();
    types.Register<GameInstaller>();
    types.Register<AnimatorWrapper>();
    types.Register<NoisePrefabPlacer>();
    RegisterSaveTypes(types);
    RegisterTimerTypes(types);
    RegisterContainerTypes(types);
    RegisterAssetLoadingTypes(types);
    RegisterAudioServiceTypes(types);
    RegisterParticlesTypes(types);
    RegisterAnimatorTypes(types);
    RegisterObjectAnimatorTypes(types);
    RegisterUiTypes(types);
    RegisterLeaderboardTypes(types);
    RegisterSmoothLayoutTypes(types);
    RegisterPostEntryState(engine::StateBehaviourRegistry::Shared());
}

}  // namespace Corvane
