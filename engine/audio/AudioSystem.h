// The scene system that moves mixers and sources on each frame and hands the voices to the device.
#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/audio/IAudioDevice.h"
#include "engine/base/Object.h"
#include "engine/core/SceneSystem.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioSource;
class AudioListener;

/// One per scene (`scene.AddSystem<AudioSystem>(device)`), added before anything plays. Listeners enabled
/// before it was added are found on its first frame.
///
/// At the end of each frame, in unscaled time: the snapshot transitions of its mixers move on (those it
/// made, those attached, and every mixer a source of the scene has been routed to); every source, in the
/// order it was enabled or first played, moves its playback on (voices started this frame start at 0) and
/// ends what has played out; then the voices, with gains from the mixers and the listener, go to the
/// device.
class AudioSystem final : public SceneSystem {
public:
    /// `device` must outlive the system.
    explicit AudioSystem(IAudioDevice& device);
    ~AudioSystem() override;

    /// Makes a mixer that this system owns and advances.
    AudioMixer& CreateMixer(std::string name);
    /// The first mixer of that name that it made, or null.
    AudioMixer* FindMixer(std::string_view name) const;
    /// Advances a mixer owned elsewhere (an asset) from now on, for as long as it lives.
    void AttachMixer(AudioMixer& mixer);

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
    std::vector<Ref<AudioMixer>> m_attached;
    std::vector<Ref<AudioSource>> m_sources;  // in enable order; disabled ones drop out on the next frame
    std::vector<Ref<AudioListener>> m_listeners;
    std::vector<AudioVoice> m_voices;  // reused each frame
    double m_lastTime = 0.0;
    bool m_scanned = false;  // the scene was searched for listeners that came before the system
};

}  // namespace engine
