// The impact haptics (light, medium, heavy taps) and the one global switch that silences them.
#pragma once

#include "engine/base/EnumNames.h"

namespace Corvane {

enum class HapticImpact { Light = 0, Medium = 1, Heavy = 2 };
QUELLAR_ENUM_NAMES(HapticImpact, Light, Medium, Heavy)

/// Static, with shared state, main thread only. While the switch is on (the default), `Impact` taps the
/// device through the haptics bridge (nothing off a phone); while it is off, no impact reaches the device.
/// The player's vibration setting drives the switch.
class HapticImpacts {
public:
    static void SetHapticsActive(bool active);
    static bool HapticsActive();
    /// A short tap: 10, 20 or 40 ms for light, medium and heavy.
    static void Impact(HapticImpact impact);

    /// Turns the switch back on (tests).
    static void ResetForTests();
};

}  // namespace Corvane
