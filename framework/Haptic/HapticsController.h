// The haptics service: bridge vibrations gated by the player's setting, and authored placements.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/EnumNames.h"
#include "framework/Controllers/BaseController.h"

namespace Corvane {

enum class HapticType { None = 0, Default = 1, Peek = 2, Pop = 3 };
QUELLAR_ENUM_NAMES(HapticType, None, Default, Peek, Pop)
enum class HapticEvent { Default = 0 };
QUELLAR_ENUM_NAMES(HapticEvent, Default)

struct HapticPlacement {
    Corvane::HapticEvent HapticEvent = Corvane::HapticEvent::Default;
    Corvane::HapticType HapticType = Corvane::HapticType::None;

    template <class V>
    void VisitFields(V& v) {
        v("HapticEvent", HapticEvent);
        v("HapticType", HapticType);
    }
};

class HapticsController : public BaseController {
public:
    using ContainerInterfaces = engine::AddInterfaces<BaseController>;

    void SetEnabled(bool state) { m_enabled = state; }
    bool Enabled() const { return m_enabled; }

    void Vibrate();
    void Vibrate(std::int64_t milliseconds);
    void VibratePeek();
    void VibratePop();
    /// Reaches the device whether enabled or not.
    void Cancel();
    /// The type of the first placement of `hapticEvent`; throws `std::out_of_range` when none matches.
    HapticType GetHapticType(HapticEvent hapticEvent) const;
    /// Looks the type up (also when disabled, so a missing placement throws); when enabled, vibrates as
    /// the type says.
    void PlacementVibrate(HapticEvent hapticEvent);

    std::vector<HapticPlacement> HapticPlacementsList;

    template <class V>
    void VisitFields(V& v) {
        BaseController::VisitFields(v);
        v("m_enabled", m_enabled);
        v("HapticPlacementsList", HapticPlacementsList);
    }

private:
    bool m_enabled = true;
};

}  // namespace Corvane
