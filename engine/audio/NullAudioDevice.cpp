// The recording null audio device.
#include "engine/audio/NullAudioDevice.h"

#include <algorithm>

namespace engine {

// Records what would be heard: each new voice id adds an entry to `m_played`, which gets its end
// time once the id is missing from a submitted set. `m_playedIds` matches `m_played` index by
// index, so the two must grow and clear together.
void NullAudioDevice::Submit(std::span<const AudioVoice> voices, double timeSeconds) {
    auto held = [&](uint64_t id) {
        return std::any_of(voices.begin(), voices.end(), [&](const AudioVoice& v) { return v.Id == id; });
    };
    for (size_t i = 0; i < m_played.size(); ++i) {
        if (!m_played[i].EndTime && !held(m_playedIds[i])) {
            m_played[i].EndTime = timeSeconds;
        }
    }
    for (const AudioVoice& voice : voices) {
        // `m_current` still holds the previous set here, so it must be replaced only after this
        // loop.
        const bool known = std::any_of(m_current.begin(), m_current.end(),
                                       [&](const AudioVoice& v) { return v.Id == voice.Id; });
        if (!known) {
            m_played.push_back({voice.ClipName, voice.GroupName, voice.Volume, voice.Gain, voice.Pitch,
                                voice.Loop, timeSeconds, std::nullopt});
            m_playedIds.push_back(voice.Id);
        }
    }
    m_current.assign(voices.begin(), voices.end());
}

const AudioVoice* NullAudioDevice::FindCurrent(std::string_view clipName) const {
    for (const AudioVoice& voice : m_current) {
        if (voice.ClipName == clipName) {
            return &voice;
        }
    }
    return nullptr;
}

void NullAudioDevice::Clear() {
    // `m_current` is kept, so a voice still playing is not recorded again as new.
    m_played.clear();
    m_playedIds.clear();
}

}  // namespace engine
