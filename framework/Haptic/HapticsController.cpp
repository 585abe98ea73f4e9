// The haptics service.
#include "framework/Haptic/HapticsController.h"

#include <stdexcept>

#include "framework/Haptic/Haptics.h"

namespace Corvane {

// Gates the bridge's vibrations with m_enabled and turns authored events into vibration kinds. The
// plain vibrate methods test the flag and forward, while PlacementVibrate resolves the event
// through GetHapticType before testing it. The flag is separate from the switch in HapticImpacts,
// so neither silences the other's calls.
void HapticsController::Vibrate() {
    if (m_enabled) {
        Haptics::Vibrate();
    }
}

void HapticsController::Vibrate(std::int64_t milliseconds) {
    if (m_enabled) {
        Haptics::Vibrate(milliseconds);
    }
}

void HapticsController::VibratePeek() {
    if (m_enabled) {
        Haptics::VibratePeek();
    }
}

void HapticsController::VibratePop() {
    if (m_enabled) {
        Haptics::VibratePop();
    }
}

void HapticsController::Cancel() {
    // Not gated, so a vibration started before the service was disabled can still be stopped.
    Haptics::Cancel();
}

HapticType HapticsController::GetHapticType(HapticEvent hapticEvent) const {
    // List order decides between duplicates: a second placement for the same event is never
    // reached.
    for (const HapticPlacement& placement : HapticPlacementsList) {
        if (placement.HapticEvent == hapticEvent) {
            return placement.HapticType;
        }
    }
    throw std::out_of_range("HapticsController: no placement for haptic event " +
                            std::to_string(static_cast<int>(hapticEvent)));
}

void HapticsController::PlacementVibrate(HapticEvent hapticEvent) {
    const HapticType type = GetHapticType(hapticEvent);
    if (!m_enabled) {
        return;
    }
    switch (type) {
        case HapticType::Pop:
            Haptics::VibratePop();
            break;
        case HapticType::Peek:
            Haptics::VibratePeek();
            break;
        case HapticType::Default:
            Haptics::Vibrate();
            break;
        // An event placed as None stays silent, unlike an event with no placement, which throws in
        // the lookup.
        case HapticType::None:
            break;
    }
}

}  // namespace Corvane
