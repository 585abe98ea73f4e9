// A silent audio device that records what was played, for tests and headless runs.
#pragma once

#include "engine/audio/IAudioDevice.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Plays nothing; keeps a list of every voice it was given, in the order they started.
class NullAudioDevice final : public IAudioDevice {
public:
    /// One voice as it was when it started, and when it stopped.
    struct PlayedSound {
        std::string ClipName;
        std::string GroupName;
        float Volume = 1.0f;
        float Gain = 1.0f;
        float Pitch = 1.0f;
        bool Loop = false;
        /// Scene time (unscaled seconds) of the first submission that held it.
        double StartTime = 0.0;
        /// Scene time of the first submission that no longer held it; unset while it plays.
        std::optional<double> EndTime;
    };

    void Submit(std::span<const AudioVoice> voices, double timeSeconds) override;

    /// Every voice ever started, in start order (within one submission, in submission order).
    const std::vector<PlayedSound>& Played() const { return m_played; }
    /// The voices of the last submission, with their current gains.
    const std::vector<AudioVoice>& Current() const { return m_current; }
    /// The current voice playing `clipName`, if any (the first one).
    const AudioVoice* FindCurrent(std::string_view clipName) const;
    void Clear();

private:
    std::vector<PlayedSound> m_played;
    std::vector<uint64_t> m_playedIds;  // parallel to m_played
    std::vector<AudioVoice> m_current;
};

}  // namespace engine
