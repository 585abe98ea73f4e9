// The player's settings.
#include "game/UI/SettingsData.h"

#include "framework/Haptic/HapticImpacts.h"
#include "framework/Haptic/HapticsController.h"
#include "framework/Saves/GameSave.h"

namespace Quellar::Scripts {

// Starts from a default-built record and ignores whether the load succeeded, then offers one call
// that sends the vibration choice to both haptic switches, of which only the second is optional.
SettingsData LoadSettings() {
    SettingsData settings;
    Corvane::GameSave::TryLoad(settings);
    return settings;
}

void ApplyVibrationSetting(bool isVibrate, Corvane::HapticsController* haptics) {
    Corvane::HapticImpacts::SetHapticsActive(isVibrate);
    if (haptics) {
        haptics->SetEnabled(isVibrate);
    }
}

}  // namespace Quellar::Scripts
