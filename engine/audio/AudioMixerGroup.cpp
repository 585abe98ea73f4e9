// Mixer group volumes and their gains.
#include "engine/audio/AudioMixerGroup.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Keeps a group's own volume clamped in decibels and turns it into linear gain on request,
// multiplying up the parent links to the group that has none.
AudioMixerGroup::AudioMixerGroup(AudioMixer& mixer, std::string name, AudioMixerGroup* parent, int index)
    : m_mixer(mixer), m_name(std::move(name)), m_parent(parent), m_index(index) {}

void AudioMixerGroup::SetVolumeDb(float volumeDb) {
    m_volumeDb = std::clamp(volumeDb, SilentDb, MaxDb);
}

float AudioMixerGroup::EffectiveGain() const {
    float gain = 1.0f;
    for (const AudioMixerGroup* group = this; group; group = group->m_parent) {
        // Multiplying gains adds decibels: -6 dB under -6 dB gives about 0.501 × 0.501 = 0.251,
        // which is -12 dB.
        gain *= DbToGain(group->m_volumeDb);
    }
    return gain;
}

float AudioMixerGroup::DbToGain(float volumeDb) {
    return volumeDb <= SilentDb ? 0.0f : std::pow(10.0f, volumeDb / 20.0f);
}

}  // namespace engine
