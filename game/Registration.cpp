// Start-up registration of the game's authored types.
#include "game/Registration.h"

#include <mutex>

#include "engine/data/EventList.h"
#include "engine/data/TypeRegistry.h"
#include "engine/platform/AdPlacement.h"
#include "game/Controllers/AdsController.h"
#include "game/Controllers/SessionRecordingConfig.h"
#include "game/Controllers/SignalController.h"
#include "game/Levels/LevelsRegistration.h"
#include "game/States/ShellRegistration.h"
#include "game/UI/InterstitialPanel.h"
#include "game/UI/PlaceholderAdPanel.h"
#include "game/Utils/ObjectToggle.h"
#include "game/Utils/RigidbodiesContainer.h"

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
    RegisterShellTypes(types);
    RegisterLevelTypes(types);

    // The method registry is process-wide and refuses a second registration of a name.
    static std::once_flag methods;
    std::call_once(methods, [] {
        engine::RegisterComponentMethod<ObjectToggle>("Toggle", &ObjectToggle::Toggle);
        engine::RegisterComponentMethod<BatchCombine>("Combine", &BatchCombine::Combine);
    });
}

}  // namespace Quellar::Scripts
