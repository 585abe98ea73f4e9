// The device haptics bridge: vibrations passed to a phone's vibrator service, nothing elsewhere.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Corvane {

/// Static, with shared state. Every call does nothing unless the device is a mobile one; on a phone
/// the calls go to its vibrator service, with vibration effects from system level 26 on.
class Haptics {
public:
    /// Once only; later calls return at once. Marks the bridge initialised on every device.
    static void Init();
    static bool Initialized();
    /// 0 unless the device is Android; else the two characters after "API-" in the system description.
    static int AndroidVersion();

    static void Vibrate(std::int64_t milliseconds);
    static void Vibrate(std::span<const std::int64_t> pattern, int repeat);
    /// The platform's default handheld vibration.
    static void Vibrate();
    static void VibratePop() { Vibrate(50); }
    static void VibratePeek() { Vibrate(100); }
    /// A short four-step waveform, not repeated.
    static void VibrateNope();
    static void Cancel();
    static bool HasVibrator();

    /// Forgets the initialisation (tests).
    static void ResetForTests();
};

}  // namespace Corvane
