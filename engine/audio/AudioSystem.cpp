// The per-frame step of the sound: mixers, sources, listener, device.
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace engine {

// Runs the sound of a scene once per frame: it prunes listeners and sources, moves the mixers on,
// then collects the voices of every remaining source and submits them to the device as one set.
// Sources and listeners enter through `Register`, mixers through `CreateMixer` or `AttachMixer`.
// The frame step dereferences its references unchecked, so it relies on pruning them first.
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

void AudioSystem::AttachMixer(AudioMixer& mixer) {
    // A mixer listed twice would be advanced twice per frame and run its transitions at double
    // speed, so owned and already attached ones are skipped.
    const bool owned =
        std::any_of(m_mixers.begin(), m_mixers.end(), [&](const auto& m) { return m.get() == &mixer; });
    if (!owned && std::find(m_attached.begin(), m_attached.end(), &mixer) == m_attached.end()) {
        m_attached.emplace_back(mixer);
    }
}

AudioListener* AudioSystem::Listener() const {
    for (const auto& listener : m_listeners) {
        // Checked here as well as in the frame step, because a listener disabled since the last
        // frame is still listed. The next active one in registration order then takes over.
        if (AudioListener* live = listener.Get(); live && live->IsActiveAndEnabled()) {
            return live;
        }
    }
    return nullptr;
}

void AudioSystem::Register(AudioSource& source) {
    // Sources register on enabling and again on each play; a second entry would advance and submit
    // their voices twice.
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
    if (!m_scanned) {
        m_scanned = true;
        for (const auto& root : scene.Roots()) {
            for (AudioListener* listener : root->GetComponentsInChildren<AudioListener>()) {
                if (listener->IsActiveAndEnabled()) {
                    Register(*listener);
                }
            }
        }
    }

    std::erase_if(m_listeners, [](const Ref<AudioListener>& l) { return !l || !l->IsActiveAndEnabled(); });
    std::erase_if(m_sources, [](const Ref<AudioSource>& s) { return !s || !s->IsActiveAndEnabled(); });
    // Repeated every frame to catch routing changes. A mixer stays attached after its last source
    // is routed elsewhere, so a running transition still finishes.
    for (const auto& source : m_sources) {
        if (AudioMixerGroup* group = source->OutputGroup()) {
            AttachMixer(group->Mixer());
        }
    }
    std::erase_if(m_attached, [](const Ref<AudioMixer>& m) { return !m; });
    // Mixers move before the sources are read, so this frame's gains already include this frame's
    // step of a transition.
    for (const auto& mixer : m_mixers) {
        mixer->Advance(seconds);
    }
    for (const auto& mixer : m_attached) {
        mixer->Advance(seconds);
    }

    glm::vec3 listenerPosition{0.0f};
    // Left null without a listener, which tells `AppendVoices` to skip the distance part.
    const glm::vec3* listener = nullptr;
    if (const AudioListener* live = Listener()) {
        listenerPosition = live->GetTransform().Position();
        listener = &listenerPosition;
    }

    m_voices.clear();
    for (const auto& ref : m_sources) {
        AudioSource& source = *ref;
        // Advancing first removes finished voices before they can be sent.
        source.Advance(seconds);
        source.AppendVoices(m_voices, listener);
    }
    // Kept because the destructor stamps its final, empty submission with this time.
    m_lastTime = time.UnscaledTimeSinceStart();
    m_device.Submit(m_voices, m_lastTime);
}

}  // namespace engine
