// The scene system that moves mixers and sources on each frame and hands the voices to the device.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/IAudioDevice.h"
#include "engine/core/Object.h"
#include "engine/core/SceneSystem.h"

namespace engine {

class AudioSource;
class AudioListener;

/// Add one per scene (`scene.AddSystem<AudioSystem>(device)`) before any source or listener is enabled.
///
/// At the end of each frame, in unscaled time: every mixer's snapshot transition moves on; every source, in
/// the order they were enabled, moves its playback on (voices started this frame start at 0) and ends
/// what has played out; then the voices, with gains from the mixers and the listener, go to the device.
class AudioSystem final : public SceneSystem {
public:
    /// `device` must outlive the system.
    explicit AudioSystem(IAudioDevice& device);
    ~AudioSystem() override;

    /// Makes a mixer that this system owns and advances.
    AudioMixer& CreateMixer(std::string name);
    /// The first mixer of that name, or null.
    AudioMixer* FindMixer(std::string_view name) const;

    /// The listener in use, or null.
    AudioListener* Listener() const;
    IAudioDevice& Device() const { return m_device; }

    void OnEndOfFrame(Scene& scene) override;

private:
    friend class AudioSource;
    friend class AudioListener;

    void Register(AudioSource& source);
    void Register(AudioListener& listener);

    IAudioDevice& m_device;
    std::vector<std::unique_ptr<AudioMixer>> m_mixers;
    std::vector<Ref<AudioSource>> m_sources;  // in enable order; disabled ones drop out on the next frame
    std::vector<Ref<AudioListener>> m_listeners;
    std::vector<AudioVoice> m_voices;  // reused each frame
    double m_lastTime = 0.0;
};

}  // namespace engine
