// Start-up registration of the game's authored types.
#include "game/Registration.h"

#include <mutex>

#include "engine/base/NamedMethods.h"
#include "engine/data/TypeRegistry.h"
#include "game/Controllers/SessionRecordingConfig.h"
#include "game/Controllers/SignalController.h"
#include "game/Utils/ObjectToggle.h"
#include "game/Utils/RigidbodiesContainer.h"

namespace Quellar::Scripts {

void RegisterGameTypes(engine::TypeRegistry& types) {
    types.Register<RigidbodiesContainer>();
    types.Register<ColliderContainer>();
    types.Register<ObjectToggle>();
    types.Register<BatchCombine>();
    types.Register<SignalController>();
    types.Register<SessionRecordingConfig>();

    // The method registry is process-wide and refuses a second registration of a name.
    static std::once_flag methods;
    std::call_once(methods, [] {
        engine::NamedMethods& named = engine::NamedMethods::Shared();
        named.Register("ObjectToggle", "Toggle", &ObjectToggle::Toggle);
        named.Register("BatchCombine", "Combine", &BatchCombine::Combine);
    });
}

}  // namespace Quellar::Scripts
