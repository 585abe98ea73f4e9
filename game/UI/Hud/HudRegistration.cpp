// Registration of the HUD panels and small UI components.
#include "game/UI/Hud/HudRegistration.h"

#include <mutex>

#include "engine/data/EventList.h"
#include "engine/data/TypeRegistry.h"
#include "game/UI/Hud/AnimatorToggler.h"
#include "game/UI/Hud/ButtonAnimator.h"
#include "game/UI/Hud/DebugPanel.h"
#include "game/UI/Hud/HapticsButton.h"
#include "game/UI/Hud/MoneyPanel.h"
#include "game/UI/Hud/MultipleTargetGraphic.h"
#include "game/UI/Hud/TextHintPanel.h"
#include "game/UI/Hud/UpgradeUFOAnimator.h"
#include "game/UI/Hud/ZonesInfoUpdater.h"

namespace Quellar::Scripts {

// Makes the HUD's component types known to the given registry, then registers two toggler methods
// by name. The types go in on every call because they belong to the registry passed in, while the
// methods go in once for the whole process.
void RegisterHudTypes(engine::TypeRegistry& types) {
    types.Register<MoneyPanel>();
    types.Register<TextHintPanel>();
    types.Register<DebugPanel>();
    types.Register<AnimatorToggler>();
    types.Register<ButtonAnimator>();
    types.Register<UpgradeUFOAnimator>();
    types.Register<MultipleTargetGraphic, engine::Graphic>();
    types.Register<HapticsButton>();
    types.Register<ZonesInfoUpdater>();

    // The method registry is process-wide and refuses a second registration of a name.
    static std::once_flag methods;
    // A second thread arriving here waits until both methods are registered, so each caller
    // returns with them in place.
    std::call_once(methods, [] {
        engine::RegisterComponentMethod<AnimatorToggler>("Toggle", &AnimatorToggler::Toggle);
        engine::RegisterComponentMethod<AnimatorToggler>("ToggleAnimated", &AnimatorToggler::ToggleAnimated);
    });
}

}  // namespace Quellar::Scripts
