// The per-frame step of the sound: mixers, sources, listener, device.
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {

AudioSystem::AudioSystem(IAudioDevice& device) : m_device(device) {}

AudioSystem::~AudioSystem() {
    // Silence what this scene was playing; the device lives on.
    m_device.Submit({}, m_lastTime);
}

AudioMixer& AudioSystem::CreateMixer(std::string name) {
    m_mixers.push_back(std::make_unique<AudioMixer>(std::move(name)));
    return *m_mixers.back();
}

AudioMixer* AudioSystem::FindMixer(std::string_view name) const {
    for (const auto& mixer : m_mixers) {
        if (mixer->Name() == name) {
            return mixer.get();
        }
    }
    return nullptr;
}

AudioListener* AudioSystem::Listener() const {
    for (const auto& listener : m_listeners) {
        if (AudioListener* live = listener.Get(); live && live->IsActiveAndEnabled()) {
            return live;
        }
    }
    return nullptr;
}

void AudioSystem::Register(AudioSource& source) {
    if (std::find(m_sources.begin(), m_sources.end(), &source) == m_sources.end()) {
        m_sources.emplace_back(source);
    }
}

void AudioSystem::Register(AudioListener& listener) {
    if (std::find(m_listeners.begin(), m_listeners.end(), &listener) == m_listeners.end()) {
        m_listeners.emplace_back(listener);
    }
}

void AudioSystem::OnEndOfFrame(Scene& scene) {
    const Time& time = scene.GetTime();
    const float seconds = time.UnscaledDeltaTime();
    for (const auto& mixer : m_mixers) {
        mixer->Advance(seconds);
    }

    std::erase_if(m_listeners, [](const Ref<AudioListener>& l) { return !l || !l->IsActiveAndEnabled(); });
    std::erase_if(m_sources, [](const Ref<AudioSource>& s) { return !s || !s->IsActiveAndEnabled(); });
    glm::vec3 listenerPosition{0.0f};
    const glm::vec3* listener = nullptr;
    if (const AudioListener* live = Listener()) {
        listenerPosition = live->GetTransform().Position();
        listener = &listenerPosition;
    }

    m_voices.clear();
    for (const auto& ref : m_sources) {
        AudioSource& source = *ref;
        source.Advance(seconds);
        source.AppendVoices(m_voices, listener);
    }
    m_lastTime = time.UnscaledTimeSinceStart();
    m_device.Submit(m_voices, m_lastTime);
}

}  // namespace engine
