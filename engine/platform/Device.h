// The device the game runs on: its kind, its system description and, on a phone, its vibrator.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace engine {

enum class DevicePlatform { Desktop, Android, IPhone };

/// A phone's vibrator service as a bridge reaches it. No desktop implements it; a test stands one in
/// to see what a phone would have been asked.
class IVibratorService {
public:
    virtual ~IVibratorService() = default;
    /// The call of system levels that predate vibration effects.
    virtual void Vibrate(std::int64_t milliseconds) = 0;
    virtual void Vibrate(std::span<const std::int64_t> pattern, int repeat) = 0;
    /// A one-shot effect; `amplitude` -1 is the device's default strength.
    virtual void VibrateOneShot(std::int64_t milliseconds, int amplitude) = 0;
    virtual void VibrateWaveform(std::span<const std::int64_t> pattern, int repeat) = 0;
    /// The platform's stock short vibration.
    virtual void VibrateDefault() = 0;
    virtual void Cancel() = 0;
    virtual bool HasVibrator() = 0;
};

struct DeviceInfo {
    DevicePlatform Platform = DevicePlatform::Desktop;
    /// The system's own description, e.g. "Android OS 13 / API-33 (...)" on a phone.
    std::string OperatingSystem;
    /// Null unless the device has a vibrator service.
    IVibratorService* Vibrator = nullptr;

    bool IsMobile() const { return Platform != DevicePlatform::Desktop; }
};

/// The device of this run: a desktop described by `uname`, unless a test put another in place.
const DeviceInfo& CurrentDevice();

/// Puts `device` in place of the current one for the life of the object (tests).
class ScopedDevice {
public:
    explicit ScopedDevice(DeviceInfo device);
    ~ScopedDevice();
    ScopedDevice(const ScopedDevice&) = delete;
    ScopedDevice& operator=(const ScopedDevice&) = delete;

private:
    DeviceInfo m_previous;
};

}  // namespace engine
