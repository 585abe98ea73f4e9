// Mixer groups, snapshots and transitions between them.
#include "engine/audio/AudioMixer.h"

#include "engine/base/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace engine {

// The list is indexed by group and grows on demand. Setting group 3 on an empty snapshot makes
// four entries, of which 0 to 2 stay unset, meaning the snapshot leaves those groups alone.
AudioMixerSnapshot& AudioMixerSnapshot::SetVolumeDb(const AudioMixerGroup& group, float volumeDb) {
    const auto index = static_cast<size_t>(group.Index());
    if (m_volumes.size() <= index) {
        m_volumes.resize(index + 1);
    }
    m_volumes[index] = std::clamp(volumeDb, AudioMixerGroup::SilentDb, AudioMixerGroup::MaxDb);
    return *this;
}

// An index past the end reads as unset, which covers groups added to the mixer after the snapshot
// was filled.
std::optional<float> AudioMixerSnapshot::VolumeDb(int groupIndex) const {
    const auto index = static_cast<size_t>(groupIndex);
    return index < m_volumes.size() ? m_volumes[index] : std::nullopt;
}

// Master always exists, has index 0 and is the only group made without a parent.
AudioMixer::AudioMixer(std::string name) : m_name(std::move(name)) {
    m_groups.push_back(std::make_unique<AudioMixerGroup>(*this, "Master", nullptr, 0));
}

AudioMixer::~AudioMixer() = default;

// Turns the authored lists into live groups and snapshots. Groups come first because snapshots
// look them up by name, and each parent must already exist: "Steps" under "Sfx" works only if
// "Sfx" is listed earlier. An empty parent means Master.
void AudioMixer::OnLoaded() {
    for (const AudioMixerGroupContext& context : m_groupContexts) {
        if (context.Name.empty() || FindGroup(context.Name)) {
            throw std::invalid_argument(fmt::format(
                "m_groups: group name '{}' is empty or used twice (\"Master\" is taken)", context.Name));
        }
        AudioMixerGroup* parent = context.Parent.empty() ? &Master() : FindGroup(context.Parent);
        if (!parent) {
            throw std::invalid_argument(
                fmt::format("m_groups: group '{}' has parent '{}', which is not a group "
                            "listed before it",
                            context.Name, context.Parent));
        }
        AddGroup(context.Name, parent).SetVolumeDb(context.VolumeDb);
    }
    for (const AudioMixerSnapshotContext& context : m_snapshotContexts) {
        if (context.Name.empty() || FindSnapshot(context.Name)) {
            throw std::invalid_argument(
                fmt::format("m_snapshots: snapshot name '{}' is empty or used twice", context.Name));
        }
        AudioMixerSnapshot& snapshot = AddSnapshot(context.Name);
        for (const auto& [group, volumeDb] : context.Volumes) {
            const AudioMixerGroup* target = FindGroup(group);
            if (!target) {
                throw std::invalid_argument(
                    fmt::format("m_snapshots: snapshot '{}' sets group '{}', which the mixer does not have",
                                context.Name, group));
            }
            snapshot.SetVolumeDb(*target, volumeDb);
        }
    }
}

AudioMixerGroup& AudioMixer::AddGroup(std::string name, AudioMixerGroup* parent) {
    if (parent && &parent->Mixer() != this) {
        throw std::invalid_argument(fmt::format("AudioMixer '{}': parent group '{}' belongs to mixer '{}'",
                                                Name(), parent->Name(), parent->Mixer().Name()));
    }
    // The index is the group's position in m_groups. Snapshots and transitions address groups by
    // it, so groups must not be removed or reordered.
    const int index = static_cast<int>(m_groups.size());
    m_groups.push_back(
        std::make_unique<AudioMixerGroup>(*this, std::move(name), parent ? parent : &Master(), index));
    return *m_groups.back();
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const {
    for (const auto& group : m_groups) {
        if (group->Name() == name) {
            return group.get();
        }
    }
    return nullptr;
}

AudioMixerSnapshot& AudioMixer::AddSnapshot(std::string name) {
    if (FindSnapshot(name)) {
        throw std::invalid_argument(
            fmt::format("AudioMixer '{}': snapshot '{}' already exists", Name(), name));
    }
    m_snapshots.push_back(std::make_unique<AudioMixerSnapshot>(std::move(name)));
    return *m_snapshots.back();
}

AudioMixerSnapshot* AudioMixer::FindSnapshot(std::string_view name) {
    for (const auto& snapshot : m_snapshots) {
        if (snapshot->Name() == name) {
            return snapshot.get();
        }
    }
    return nullptr;
}

// Records each group's present volume as the start and the snapshot's value as the goal. A
// transition begun during another therefore carries on from the volumes reached so far. An unknown
// name changes nothing, so a running transition continues.
bool AudioMixer::TransitionToSnapshot(std::string_view name, float seconds) {
    const AudioMixerSnapshot* snapshot = FindSnapshot(name);
    if (!snapshot) {
        WriteLog(LogChannel::Warning, fmt::format("AudioMixer '{}': no snapshot named '{}'", Name(), name));
        return false;
    }
    m_current = snapshot->Name();
    m_fromDb.clear();
    m_toDb.clear();
    for (const auto& group : m_groups) {
        m_fromDb.push_back(group->VolumeDb());
        m_toDb.push_back(snapshot->VolumeDb(group->Index()));
    }
    m_transitionElapsed = 0.0f;
    // Zero or negative seconds apply the snapshot at once, and the zero length also stops Advance
    // from going on with an earlier transition.
    if (seconds > 0.0f) {
        m_transitionLength = seconds;
    } else {
        m_transitionLength = 0.0f;
        ApplyTransition(1.0f);
    }
    return true;
}

void AudioMixer::Advance(float seconds) {
    // A length of zero means that no transition is running.
    if (m_transitionLength <= 0.0f) {
        return;
    }
    m_transitionElapsed += std::max(seconds, 0.0f);
    // The last step uses exactly 1, so a long frame cannot carry the volumes past their goal.
    if (m_transitionElapsed >= m_transitionLength) {
        m_transitionLength = 0.0f;
        ApplyTransition(1.0f);
    } else {
        ApplyTransition(m_transitionElapsed / m_transitionLength);
    }
}

void AudioMixer::ApplyTransition(float fraction) {
    // Groups added since the transition began are not part of it.
    const size_t count = std::min(m_groups.size(), m_toDb.size());
    for (size_t i = 0; i < count; ++i) {
        // Groups the snapshot does not set keep their volume. The others move in a straight line
        // in decibels: from -20 to 0 at fraction 0.25 gives -15. Each step starts from the
        // recorded volume, so rounding does not build up, but a volume set by hand during the
        // transition is overwritten.
        if (m_toDb[i]) {
            m_groups[i]->SetVolumeDb(m_fromDb[i] + (*m_toDb[i] - m_fromDb[i]) * fraction);
        }
    }
}

}  // namespace engine
