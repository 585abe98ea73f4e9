// An audio mixer: a tree of groups with volumes and named snapshots that it moves between over time.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Object.h"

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

/// Owns its groups (the first is "Master") and snapshots. Advanced each frame by the `AudioSystem` that
/// made it, in unscaled time, so a paused game can still fade its sound.
class AudioMixer final : public Object {
public:
    explicit AudioMixer(std::string name);
    ~AudioMixer() override;

    const std::string& Name() const { return m_name; }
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

private:
    void ApplyTransition(float fraction);

    std::string m_name;
    std::vector<std::unique_ptr<AudioMixerGroup>> m_groups;
    std::vector<std::unique_ptr<AudioMixerSnapshot>> m_snapshots;
    std::string m_current;
    std::vector<float> m_fromDb;               // by group index, when the transition began
    std::vector<std::optional<float>> m_toDb;  // by group index; unset groups are left alone
    float m_transitionLength = 0.0f;           // 0 when no transition runs
    float m_transitionElapsed = 0.0f;
};

}  // namespace engine
