// The impact haptics and their global switch.
#include "framework/Haptic/HapticImpacts.h"

#include <cstdint>

#include "framework/Haptic/Haptics.h"

namespace Corvane {

namespace {
// Maps three impact strengths to vibration lengths and passes them to Haptics::Vibrate, behind one
// shared switch. Impact reads the switch at each call, so turning it off does not cancel a
// vibration already started.
bool g_active = true;
}  // namespace

void HapticImpacts::SetHapticsActive(bool active) {
    g_active = active;
}

bool HapticImpacts::HapticsActive() {
    return g_active;
}

void HapticImpacts::Impact(HapticImpact impact) {
    if (!g_active) {
        return;
    }
    // This start value holds for an enum value outside the three cases.
    std::int64_t milliseconds = 10;
    switch (impact) {
        case HapticImpact::Light:
            milliseconds = 10;
            break;
        case HapticImpact::Medium:
            milliseconds = 20;
            break;
        case HapticImpact::Heavy:
            milliseconds = 40;
            break;
    }
    Haptics::Vibrate(milliseconds);
}

void HapticImpacts::ResetForTests() {
    g_active = true;
}

}  // namespace Corvane
