// Playback state of audio sources and the voices they send.
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Voice ids are never reused in a process, so a device never mistakes a new play for an old one.
uint64_t NextVoiceId() {
    // Counting up before returning makes the first id 1, which leaves 0 free to mean "no voice" in
    // `Voice::Id`.
    static uint64_t next = 0;
    return ++next;
}

}  // namespace

AudioSource& AudioSource::SetClip(AudioClip* clip) {
    // Compared before `m_clip` changes: setting the same clip again lets it play on, while a
    // different one ends the main voice. One-shots hold their own clips and carry on.
    if (clip != m_clip.Get()) {
        m_main = Voice{};
    }
    m_clip.SetAddress(clip ? clip->Address() : std::string());
    if (clip) {
        m_clip.Bind(*clip);
    }
    return *this;
}

AudioSource& AudioSource::SetVolume(float volume) {
    // `std::clamp` hands NaN straight back, so NaN is turned away first; infinities clamp to 0 or
    // 1.
    if (!std::isnan(volume)) {
        m_volume = std::clamp(volume, 0.0f, 1.0f);
    }
    return *this;
}

AudioSource& AudioSource::SetPitch(float pitch) {
    // Infinity is refused as well, because pitch has no upper bound to clamp it to and it would
    // push a voice's time to infinity. A pitch of 0 is allowed and holds a voice where it is.
    if (std::isfinite(pitch)) {
        m_pitch = std::max(pitch, 0.0f);
    }
    return *this;
}

AudioSource& AudioSource::SetLoop(bool loop) {
    m_loop = loop;
    return *this;
}

AudioSource& AudioSource::SetSpatialBlend(float blend) {
    if (!std::isnan(blend)) {
        m_spatialBlend = std::clamp(blend, 0.0f, 1.0f);
    }
    return *this;
}

AudioSource& AudioSource::SetMaxDistance(float distance) {
    if (!std::isnan(distance)) {
        // The floor keeps the division by `m_maxDistance` in `AppendVoices` away from zero.
        m_maxDistance = std::max(distance, 0.01f);
    }
    return *this;
}

AudioSource& AudioSource::SetOutputGroup(AudioMixerGroup* group) {
    m_outputGroup.Set(group);
    return *this;
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        WriteLog(
            LogChannel::Warning,
            fmt::format("AudioSource on '{}': cannot play while disabled or inactive", GetObject().Path()));
        return;
    }
    if (!m_clip) {
        WriteLog(LogChannel::Warning,
                 fmt::format("AudioSource on '{}': Play with no clip", GetObject().Path()));
        return;
    }
    // Registers again because `OnEnabled` finds no system when the source was enabled before the
    // system was added.
    if (!Register()) {
        return;
    }
    // The new id makes a restart audible: the old id drops out of the next submitted set and this
    // one starts from 0.
    m_main = Voice{NextVoiceId(), Ref<AudioClip>(m_clip.Get()), 0.0, 1.0f, true};
}

void AudioSource::PlayOneShot(AudioClip& clip, float volumeScale) {
    if (!IsActiveAndEnabled()) {
        WriteLog(LogChannel::Warning,
                 fmt::format("AudioSource on '{}': cannot play '{}' while disabled or inactive",
                             GetObject().Path(), clip.Name()));
        return;
    }
    if (!Register()) {
        return;
    }
    // A negative scale becomes 0; such a voice is silent but still runs to its end and counts for
    // `IsPlaying`.
    m_oneShots.push_back(Voice{NextVoiceId(), Ref<AudioClip>(clip), 0.0, std::max(volumeScale, 0.0f), true});
}

void AudioSource::Stop() {
    m_main = Voice{};
    m_oneShots.clear();
}

bool AudioSource::Register() {
    if (auto* system = GetScene().GetSystem<AudioSystem>()) {
        system->Register(*this);
        return true;
    }
    WriteLog(LogChannel::Warning,
             fmt::format("AudioSource on '{}': the scene has no AudioSystem, nothing will play",
                         GetObject().Path()));
    return false;
}

void AudioSource::OnCreated() {
    // An authored group that does not resolve is a content slip worth a line, not a refusal.
    if (!m_outputGroup.GroupName().empty() && !m_outputGroup.Get()) {
        WriteLog(LogChannel::Warning,
                 fmt::format("AudioSource on '{}': mixer '{}' has no group '{}'; playing without a group",
                             GetObject().Path(), m_outputGroup.MixerAddress(), m_outputGroup.GroupName()));
    }
}

void AudioSource::OnEnabled() {
    // No warning here, unlike in `Register()`: the system may still be added later, and `Play`
    // tries again.
    if (auto* system = GetScene().GetSystem<AudioSystem>()) {
        system->Register(*this);
    }
}

void AudioSource::OnDisabled() {
    // Playback is dropped, not paused, so enabling the source again stays silent until the next
    // `Play` or `PlayOneShot`.
    Stop();
}

bool AudioSource::AdvanceVoice(Voice& voice, float seconds, bool loop) const {
    const AudioClip* clip = voice.Clip.Get();
    // A voice whose clip is gone ends here, which lets `AppendVoices` dereference the clip
    // unchecked afterwards.
    if (!clip) {
        return false;
    }
    // The first step only clears the flag, so a new voice is sent at 0 and not partway in. With
    // frames of 0.02 s at pitch 1 it is sent at 0, then 0.02, then 0.04.
    if (voice.Fresh) {
        voice.Fresh = false;
        return true;
    }
    voice.Time += static_cast<double>(seconds) * m_pitch;
    const double length = clip->Length();
    if (voice.Time < length) {
        return true;
    }
    // A looping clip of zero length has to end too, since `fmod` by 0 below would give NaN.
    if (!loop || length <= 0.0) {
        return false;
    }
    // The remainder copes with a step that spans several loops: 1.3 s into a 0.5 s clip becomes
    // 0.3 s.
    voice.Time = std::fmod(voice.Time, length);
    return true;
}

void AudioSource::Advance(float seconds) {
    if (m_main.Id != 0 && !AdvanceVoice(m_main, seconds, m_loop)) {
        m_main = Voice{};
    }
    // One-shots pass false for `loop`, so `m_loop` affects only the main voice.
    std::erase_if(m_oneShots, [&](Voice& voice) { return !AdvanceVoice(voice, seconds, false); });
}

void AudioSource::AppendVoices(std::vector<AudioVoice>& out, const glm::vec3* listener) {
    float gain = m_volume;
    const AudioMixerGroup* group = m_outputGroup.Get();
    if (group) {
        gain *= group->EffectiveGain();
    }
    if (listener && m_spatialBlend > 0.0f) {
        const float distance = glm::length(GetTransform().Position() - *listener);
        const float attenuation = std::clamp(1.0f - distance / m_maxDistance, 0.0f, 1.0f);
        // Blends between full and distance-based level: with blend 0.5 at 250 of 500 units,
        // attenuation is 0.5 and the factor is 0.5 + 0.25 = 0.75.
        gain *= 1.0f - m_spatialBlend + m_spatialBlend * attenuation;
    }
    auto append = [&](const Voice& voice, bool loop) {
        const AudioClip& clip = *voice.Clip;
        AudioVoice v;
        v.Id = voice.Id;
        v.Clip = clip.Data();
        v.ClipName = clip.Name();
        v.GroupName = group ? group->Name() : std::string();
        v.Volume = m_volume * voice.VolumeScale;
        v.Gain = gain * voice.VolumeScale;
        v.Pitch = m_pitch;
        v.Loop = loop;
        v.StartSeconds = voice.Time;
        out.push_back(std::move(v));
    };
    // An id of 0 means an empty voice with no clip, which `append` must not be given.
    if (m_main.Id != 0) {
        append(m_main, m_loop);
    }
    for (const Voice& voice : m_oneShots) {
        append(voice, false);
    }
}

}  // namespace engine
