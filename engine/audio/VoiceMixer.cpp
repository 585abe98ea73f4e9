// Resampling, gain ramps and summing of voices for a real audio device.
#include "engine/audio/VoiceMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

// A rate of zero or below falls back to 48000, because RenderVoice divides by it to get the step
// through a clip.
VoiceMixer::VoiceMixer(int outputRate) : m_outputRate(outputRate > 0 ? outputRate : 48000) {}

void VoiceMixer::Update(std::span<const AudioVoice> voices) {
    // Existing voices are matched by Id before new ones are added. One missing from the submission
    // gets a target gain of 0 and stays for one more Render, which ramps it down.
    for (Playing& playing : m_voices) {
        const auto found = std::find_if(voices.begin(), voices.end(),
                                        [&](const AudioVoice& v) { return v.Id == playing.Id; });
        if (found == voices.end()) {
            playing.Stopping = true;
            playing.TargetGain = 0.0f;
        } else {
            playing.TargetGain = found->Gain;
            playing.Pitch = found->Pitch;
            playing.Loop = found->Loop;
        }
    }
    for (const AudioVoice& voice : voices) {
        const bool known =
            std::any_of(m_voices.begin(), m_voices.end(), [&](const Playing& p) { return p.Id == voice.Id; });
        // A known voice keeps its own position, so StartSeconds counts only on first sight. A clip
        // without frames would make the fmod below divide by zero.
        if (known || !voice.Clip || voice.Clip->FrameCount() == 0) {
            continue;
        }
        Playing playing;
        playing.Id = voice.Id;
        playing.Clip = voice.Clip;
        const double frames = static_cast<double>(voice.Clip->FrameCount());
        const double start = std::isfinite(voice.StartSeconds) ? std::max(0.0, voice.StartSeconds) : 0.0;
        playing.Position = start * voice.Clip->SampleRate;
        // With 48000 frames at 48000 Hz, a start of 2.5 s is frame 120000; a loop begins at frame
        // 24000.
        if (playing.Position >= frames) {
            // A start past the end: a loop comes round to its place, a one-off play has nothing left.
            playing.Position = voice.Loop ? std::fmod(playing.Position, frames) : 0.0;
            // The ended voice stays in the list so that its Id remains known and the next
            // submission does not start it again.
            playing.Ended = !voice.Loop;
        }
        playing.Gain = voice.Gain;  // a clip starts at its own beginning, so no ramp in
        playing.TargetGain = voice.Gain;
        playing.Pitch = voice.Pitch;
        playing.Loop = voice.Loop;
        m_voices.push_back(std::move(playing));
    }
}

void VoiceMixer::Render(std::span<float> stereo) {
    std::fill(stereo.begin(), stereo.end(), 0.0f);
    for (Playing& voice : m_voices) {
        if (!voice.Ended) {
            RenderVoice(voice, stereo);
        }
        voice.Gain = voice.TargetGain;
    }
    // Removal comes after rendering, so a stopping voice has had its fade-out buffer.
    std::erase_if(m_voices, [](const Playing& p) { return p.Stopping; });
    for (float& sample : stereo) {
        sample = std::clamp(sample, -1.0f, 1.0f);
    }
}

void VoiceMixer::RenderVoice(Playing& voice, std::span<float> stereo) const {
    const AudioClipData& clip = *voice.Clip;
    const int64_t frames = clip.FrameCount();
    const size_t outFrames = stereo.size() / 2;
    // A pitch that is negative or not a number would walk off the samples; it holds the voice still.
    const double pitch = voice.Pitch > 0.0f && std::isfinite(voice.Pitch) ? voice.Pitch : 0.0;
    // Clip frames per output frame: a 44100 Hz clip at pitch 1 on a 48000 Hz output advances
    // 0.91875.
    const double step = pitch * clip.SampleRate / m_outputRate;
    const float gainStep = outFrames ? (voice.TargetGain - voice.Gain) / static_cast<float>(outFrames) : 0.0f;
    const bool stereoClip = clip.Channels == 2;
    const auto& samples = clip.Samples;
    auto sampleAt = [&](int64_t frame, int channel) -> float {
        // Interpolation reads one frame ahead, so at the last frame a loop blends into frame 0 and
        // a one-off play into silence.
        if (frame >= frames) {
            if (!voice.Loop) {
                return 0.0f;
            }
            frame %= frames;
        }
        return samples[static_cast<size_t>(frame * clip.Channels + (stereoClip ? channel : 0))];
    };

    float gain = voice.Gain;
    for (size_t i = 0; i < outFrames; ++i) {
        gain += gainStep;
        const auto index = static_cast<int64_t>(voice.Position);
        const auto fraction = static_cast<float>(voice.Position - static_cast<double>(index));
        for (int channel = 0; channel < 2; ++channel) {
            const float a = sampleAt(index, channel);
            const float b = sampleAt(index + 1, channel);
            // Adds to what earlier voices wrote. With a = 0.2, b = 0.6 and fraction 0.25 the
            // sample is 0.3 before gain.
            stereo[i * 2 + static_cast<size_t>(channel)] += gain * (a + (b - a) * fraction);
        }
        voice.Position += step;
        if (voice.Position >= static_cast<double>(frames)) {
            if (!voice.Loop) {
                voice.Ended = true;
                return;
            }
            // The remainder, not one subtraction, because a high pitch can step over a short clip
            // more than once.
            voice.Position = std::fmod(voice.Position, static_cast<double>(frames));
        }
    }
}

size_t VoiceMixer::SoundingCount() const {
    return static_cast<size_t>(std::count_if(m_voices.begin(), m_voices.end(),
                                             [](const Playing& p) { return !p.Ended && !p.Stopping; }));
}

}  // namespace engine
