// An audio mixer: a tree of groups with volumes and named snapshots that it moves between over time.
#pragma once

#include "engine/data/Asset.h"
#include "engine/data/AssetRef.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/base/OrderedMap.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A named set of group volumes (decibels). Groups a snapshot does not name keep their volume when it is
/// entered.
class AudioMixerSnapshot {
public:
    explicit AudioMixerSnapshot(std::string name) : m_name(std::move(name)) {}

    const std::string& Name() const { return m_name; }
    /// Sets the volume `group` has in this snapshot (clamped as group volumes are); returns the snapshot.
    AudioMixerSnapshot& SetVolumeDb(const AudioMixerGroup& group, float volumeDb);
    /// The volume this snapshot gives the group at `groupIndex`, if it names it.
    std::optional<float> VolumeDb(int groupIndex) const;

private:
    std::string m_name;
    std::vector<std::optional<float>> m_volumes;  // by group index
};

/// One authored group of a mixer asset.
struct AudioMixerGroupContext {
    std::string Name;
    /// The group it feeds into; empty for the master group.
    std::string Parent;
    float VolumeDb = 0.0f;

    template <class V>
    void VisitFields(V& v) {
        v("Name", Name);
        v("Parent", Parent);
        v("VolumeDb", VolumeDb);
    }
};

/// One authored snapshot of a mixer asset: group names to volumes in decibels.
struct AudioMixerSnapshotContext {
    std::string Name;
    OrderedMap<std::string, float> Volumes;

    template <class V>
    void VisitFields(V& v) {
        v("Name", Name);
        v("Volumes", Volumes);
    }
};

/// Owns its groups (the first is "Master") and snapshots. Made in code (`AudioSystem::CreateMixer`) or
/// authored as a config asset:
///
///     {"$kind": "config", "$type": "AudioMixer",
///      "m_groups": [{"Name": "Music"}, {"Name": "Sfx"}, {"Name": "Steps", "Parent": "Sfx", "VolumeDb": -6}],
///      "m_snapshots": [{"Name": "Muted", "Volumes": {"Master": -80}}, {"Name": "Unmuted", "Volumes":
///      {"Master": 0}}]}
///
/// Snapshot transitions move on when an `AudioSystem` advances the mixer, each frame in unscaled time (a
/// paused game can still fade its sound): the mixers it made, those attached to it, and those its sources
/// are routed to. Use it from one scene at a time.
class AudioMixer final : public ConfigAsset {
public:
    /// An authored mixer is named after its address.
    AudioMixer() : AudioMixer(std::string()) {}
    explicit AudioMixer(std::string name);
    ~AudioMixer() override;

    const std::string& Name() const { return m_name.empty() ? Address() : m_name; }
    AudioMixerGroup& Master() const { return *m_groups.front(); }
    /// Adds a group under `parent` (the master group when null), which must belong to this mixer.
    AudioMixerGroup& AddGroup(std::string name, AudioMixerGroup* parent = nullptr);
    /// The first group of that name, or null.
    AudioMixerGroup* FindGroup(std::string_view name) const;
    const std::vector<std::unique_ptr<AudioMixerGroup>>& Groups() const { return m_groups; }

    /// Adds an empty snapshot (fails when the name is taken).
    AudioMixerSnapshot& AddSnapshot(std::string name);
    AudioMixerSnapshot* FindSnapshot(std::string_view name);

    /// Starts moving every group the snapshot names from its current volume to the snapshot's, linearly in
    /// decibels over `seconds`; 0 or less applies it at once. An unknown name is logged and ignored (false).
    bool TransitionToSnapshot(std::string_view name, float seconds);
    /// The snapshot last transitioned to (empty before any).
    const std::string& CurrentSnapshot() const { return m_current; }
    /// True while a transition is under way.
    bool InTransition() const { return m_transitionLength > 0.0f; }

    /// Moves a running transition on by `seconds`.
    void Advance(float seconds);

    template <class V>
    void VisitFields(V& v) {
        v("m_groups", m_groupContexts);
        v("m_snapshots", m_snapshotContexts);
    }
    /// Builds the authored groups and snapshots; refuses unknown or repeated names.
    void OnLoaded() override;

private:
    void ApplyTransition(float fraction);

    std::string m_name;
    std::vector<AudioMixerGroupContext> m_groupContexts;        // authored
    std::vector<AudioMixerSnapshotContext> m_snapshotContexts;  // authored
    std::vector<std::unique_ptr<AudioMixerGroup>> m_groups;
    std::vector<std::unique_ptr<AudioMixerSnapshot>> m_snapshots;
    std::string m_current;
    std::vector<float> m_fromDb;               // by group index, when the transition began
    std::vector<std::optional<float>> m_toDb;  // by group index; unset groups are left alone
    float m_transitionLength = 0.0f;           // 0 when no transition runs
    float m_transitionElapsed = 0.0f;
};

}  // namespace engine
