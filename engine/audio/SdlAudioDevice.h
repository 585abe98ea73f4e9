// The audio device that plays through SDL2's default output.
#pragma once

#include "engine/audio/IAudioDevice.h"
#include "engine/audio/VoiceMixer.h"

#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace engine {

/// No audio output could be opened; the message carries SDL's reason.
class AudioDeviceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Mixes on SDL's audio thread. `Submit` copies the voices under a mutex; the callback takes the latest copy
/// and mixes from it and from the clips' shared samples, and touches nothing else of the game.
class SdlAudioDevice final : public IAudioDevice {
public:
    /// Opens the default output as 48 kHz float stereo (SDL may pick another rate; the mix follows it).
    /// Initialises SDL's audio subsystem. Throws `AudioDeviceError` when there is no usable output.
    static std::unique_ptr<SdlAudioDevice> Open();
    /// Stops the callback and closes the device.
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    void Submit(std::span<const AudioVoice> voices, double timeSeconds) override;

    /// Output frames per second that the device asked for.
    int SampleRate() const { return m_sampleRate; }

private:
    SdlAudioDevice() = default;
    static void Callback(void* self, unsigned char* stream, int length);
    void Mix(float* out, size_t samples);

    uint32_t m_device = 0;
    int m_sampleRate = 0;

    std::mutex m_mutex;  // guards the two fields below
    std::vector<AudioVoice> m_pending;
    bool m_hasPending = false;

    // Owned by the callback thread once the device runs.
    std::unique_ptr<VoiceMixer> m_mixer;
    std::vector<AudioVoice> m_incoming;
};

}  // namespace engine
