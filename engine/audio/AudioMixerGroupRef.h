// A reference to a mixer group that content can author: the mixer asset's address and the group's name.
#pragma once

#include "engine/data/AssetRef.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/base/Object.h"

#include <string>

namespace engine {

/// Authored as `{"Mixer": "audio/main_mixer", "Group": "Music"}`; set in code from a group. Reads as
/// empty when the mixer is gone or has no group of that name.
class AudioMixerGroupRef {
public:
    AudioMixerGroupRef() = default;

    /// The group, or null.
    AudioMixerGroup* Get() const {
        if (AudioMixerGroup* group = m_resolved.Get()) {
            return group;
        }
        AudioMixer* mixer = m_mixer.Get();
        m_resolved.Reset(mixer ? mixer->FindGroup(m_group) : nullptr);
        return m_resolved.Get();
    }
    /// Refers to `group` (null clears).
    void Set(AudioMixerGroup* group) {
        m_mixer.SetAddress(group ? group->Mixer().Address() : std::string());
        if (group) {
            m_mixer.Bind(group->Mixer());
        }
        m_group = group ? group->Name() : std::string();
        m_resolved.Reset(group);
    }
    /// The authored group name (empty when none is set).
    const std::string& GroupName() const { return m_group; }
    const std::string& MixerAddress() const { return m_mixer.Address(); }

    template <class V>
    void VisitFields(V& v) {
        v("Mixer", m_mixer);
        v("Group", m_group);
    }

private:
    AssetRef<AudioMixer> m_mixer;
    std::string m_group;
    mutable Ref<AudioMixerGroup> m_resolved;  // a cache of the look-up by name
};

}  // namespace engine
