// The software mixer behind a real device: plays voices into an interleaved stereo float buffer.
#pragma once

#include "engine/audio/IAudioDevice.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {

/// Keeps its own play positions, so voices continue smoothly between submissions. Not thread-safe: one
/// thread (a device's callback) owns it. Resamples each clip to the output rate (linear interpolation),
/// turns mono into both channels, ramps gain changes over one buffer and fades out stopped voices over
/// the next buffer so that changes do not click. The sum is clipped to [-1, 1].
class VoiceMixer {
public:
    explicit VoiceMixer(int outputRate);

    /// Takes the voices to be heard from now on, as `IAudioDevice::Submit` describes.
    void Update(std::span<const AudioVoice> voices);
    /// Overwrites `stereo` (left, right, left, ...) with the next frames of the mix.
    void Render(std::span<float> stereo);

    int OutputRate() const { return m_outputRate; }
    /// Voices still sounding (not ended, not faded out).
    size_t SoundingCount() const;

private:
    struct Playing {
        uint64_t Id = 0;
        std::shared_ptr<const AudioClipData> Clip;
        double Position = 0.0;  // in clip frames
        float Gain = 0.0f;      // at the start of the next buffer
        float TargetGain = 0.0f;
        float Pitch = 1.0f;
        bool Loop = false;
        bool Ended = false;     // a one-off play reached its end; kept until it leaves the submission
        bool Stopping = false;  // left the submission; fades out in the next buffer, then goes
    };

    void RenderVoice(Playing& voice, std::span<float> stereo) const;

    int m_outputRate;
    std::vector<Playing> m_voices;
};

}  // namespace engine
