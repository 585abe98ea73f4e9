// The output end of the sound: what the audio system hands a device each frame.
#pragma once

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace engine {

/// One sound to be heard: a playing source's clip or one of its one-shots. Built on the main thread.
struct AudioVoice {
    /// Unique for the life of the process; a new play of the same source gets a new id.
    uint64_t Id = 0;
    std::shared_ptr<const AudioClipData> Clip;
    std::string ClipName;
    /// The mixer group it is routed to, empty when none.
    std::string GroupName;
    /// The source's volume times the one-shot's volume scale, in [0, 1].
    float Volume = 1.0f;
    /// What is heard: `Volume` times the group chain's gain times the distance attenuation.
    float Gain = 1.0f;
    /// Playback speed; 2 plays an octave up and twice as fast.
    float Pitch = 1.0f;
    bool Loop = false;
    /// Seconds into the clip where a device that has not heard this id yet starts it.
    double StartSeconds = 0.0;
};

/// Where the audio system sends its voices. A device outlives the scenes that use it.
class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;
    /// The full set of voices to be heard from now on: ids it already plays continue with the new gain and
    /// pitch, new ids start, ids left out stop. `timeSeconds` is the scene's unscaled time. Main thread only.
    virtual void Submit(std::span<const AudioVoice> voices, double timeSeconds) = 0;
};

}  // namespace engine
