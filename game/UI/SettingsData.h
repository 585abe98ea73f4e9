// The player's settings, saved across runs, and how the vibration setting reaches the haptics.
#pragma once

#include "framework/Saves/IGameSave.h"

namespace Corvane {
class HapticsController;
}

namespace Quellar::Scripts {

/// Saved whole as "SettingsData.save". Fresh: vibration on, sound off.
class SettingsData : public Corvane::IGameSave {
public:
    bool IsVibrate = true;
    bool IsSound = false;

    template <class V>
    void VisitFields(V& v) {
        Corvane::IGameSave::VisitFields(v);
        v("IsVibrate", IsVibrate);
        v("IsSound", IsSound);
    }
};

/// The saved settings, or a fresh record when there is none (or it cannot be read).
SettingsData LoadSettings();
/// The impact haptics' global switch and, when given, the haptics service's enabled flag take `isVibrate`.
void ApplyVibrationSetting(bool isVibrate, Corvane::HapticsController* haptics);

}  // namespace Quellar::Scripts
