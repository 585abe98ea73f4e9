// One group of an audio mixer: a named volume that the sources routed to it, and its child groups, share.
#pragma once

#include "engine/base/Object.h"

#include <string>

namespace engine {

class AudioMixer;

/// A mixer group. Its mixer owns it; sources hold it through `Ref<AudioMixerGroup>`.
///
/// Volumes are in decibels: 0 dB is unchanged, -80 dB and below is silence, at most +20 dB.
class AudioMixerGroup final : public Object {
public:
    static constexpr float SilentDb = -80.0f;
    static constexpr float MaxDb = 20.0f;

    AudioMixerGroup(AudioMixer& mixer, std::string name, AudioMixerGroup* parent, int index);

    const std::string& Name() const { return m_name; }
    /// The mixer that owns this group.
    AudioMixer& Mixer() const { return m_mixer; }
    /// The group this one feeds into; null for the master group.
    AudioMixerGroup* Parent() const { return m_parent; }
    /// Place in the mixer's list of groups (the master group is 0).
    int Index() const { return m_index; }

    /// This group's own volume in decibels.
    float VolumeDb() const { return m_volumeDb; }
    /// Sets the volume, clamped to [-80, 20] dB. A running snapshot transition overrides it on its next step.
    void SetVolumeDb(float volumeDb);
    /// Linear gain of this group and all its parents together (0 when any of them is silent).
    float EffectiveGain() const;

    /// Linear gain of a decibel value: 10^(dB / 20), and 0 at or below -80 dB.
    static float DbToGain(float volumeDb);

private:
    AudioMixer& m_mixer;
    std::string m_name;
    AudioMixerGroup* m_parent;
    int m_index;
    float m_volumeDb = 0.0f;
};

}  // namespace engine
