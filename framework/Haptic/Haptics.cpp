// The device haptics bridge.
#include "framework/Haptic/Haptics.h"

#include <array>
#include <cctype>
#include <string>

#include "engine/platform/Device.h"

namespace Corvane {

namespace {

// Passes vibrations to a phone's vibrator service and drops them elsewhere. The calls that reach
// the device ask MobileVibrator for the service each time, so no pointer is kept between them; the
// timed and pattern overloads then choose by system level between effect calls and plain ones.
// This flag is set by Init and reported by Initialized, but no vibration call tests it, so they do
// not depend on Init having run.
bool g_initialized = false;

/// The vibrator of a mobile device, or null: every call below does nothing without one.
engine::IVibratorService* MobileVibrator() {
    const engine::DeviceInfo& device = engine::CurrentDevice();
    return device.IsMobile() ? device.Vibrator : nullptr;
}

bool HasVibrationEffects() {
    // Vibration effects exist from Android API level 26. A version of 0, from another platform or
    // an unreadable description, selects the plain calls.
    return Haptics::AndroidVersion() > 25;
}

}  // namespace

void Haptics::Init() {
    if (g_initialized) {
        return;
    }
    // On a phone this is where the activity, the vibrator service and the application context are
    // looked up; the device description carries the vibrator already.
    g_initialized = true;
}

bool Haptics::Initialized() {
    return g_initialized;
}

int Haptics::AndroidVersion() {
    const engine::DeviceInfo& device = engine::CurrentDevice();
    if (device.Platform != engine::DevicePlatform::Android) {
        return 0;
    }
    const std::string& os = device.OperatingSystem;
    const size_t at = os.find("API-");
    // The marker takes four characters and the number two, hence 6. A text ending in "API-9" is
    // one character short and gives 0; the check also keeps both digit reads below in range.
    if (at == std::string::npos || at + 6 > os.size()) {
        return 0;
    }
    const std::string digits = os.substr(at + 4, 2);
    // Both characters must be digits, so stoi cannot throw: "API-33" gives 33, while "API-9 "
    // gives 0. The casts are needed because isdigit is undefined for negative char values.
    if (!std::isdigit(static_cast<unsigned char>(digits[0])) ||
        !std::isdigit(static_cast<unsigned char>(digits[1]))) {
        return 0;
    }
    return std::stoi(digits);
}

void Haptics::Vibrate(std::int64_t milliseconds) {
    if (engine::IVibratorService* vibrator = MobileVibrator()) {
        if (HasVibrationEffects()) {
            vibrator->VibrateOneShot(milliseconds, -1);
        } else {
            vibrator->Vibrate(milliseconds);
        }
    }
}

void Haptics::Vibrate(std::span<const std::int64_t> pattern, int repeat) {
    if (engine::IVibratorService* vibrator = MobileVibrator()) {
        if (HasVibrationEffects()) {
            vibrator->VibrateWaveform(pattern, repeat);
        } else {
            vibrator->Vibrate(pattern, repeat);
        }
    }
}

void Haptics::Vibrate() {
    if (engine::IVibratorService* vibrator = MobileVibrator()) {
        vibrator->VibrateDefault();
    }
}

void Haptics::VibrateNope() {
    // Static, so the span passed below views storage that outlives the call.
    static constexpr std::array<std::int64_t, 4> kNope{3, 30, 30, 30};
    Vibrate(kNope, -1);
}

void Haptics::Cancel() {
    if (engine::IVibratorService* vibrator = MobileVibrator()) {
        vibrator->Cancel();
    }
}

bool Haptics::HasVibrator() {
    engine::IVibratorService* vibrator = MobileVibrator();
    // The null test must come first; a service that is present can still report that it has no
    // vibrator.
    return vibrator != nullptr && vibrator->HasVibrator();
}

void Haptics::ResetForTests() {
    g_initialized = false;
}

}  // namespace Corvane
