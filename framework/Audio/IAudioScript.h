// The contract of a component that plays its own sound through the audio service.
#pragma once

namespace engine {
class SceneObject;
}

namespace Corvane {

class AudioController;

class IAudioScript {
public:
    virtual ~IAudioScript() = default;
    /// Plays the script's sound for `holder` through `audioController`.
    virtual void PlayAudio(engine::SceneObject& holder, AudioController& audioController) = 0;
};

}  // namespace Corvane
