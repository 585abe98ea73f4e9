/*
 * Works out how long an authored timeline runs and lists what is wrong with it. Both functions
 * only read the timeline and keep no state. Validate gathers the faults it meets instead of
 * stopping at the first, and hands the three key channels of a track to CheckKeys, which appends
 * to the same list. TimelinePlayer refuses a timeline while that list is not empty, so its
 * sampling can count on ordered keys.
 */
#include "engine/anim/Timeline.h"

#include <algorithm>
#include <set>

namespace engine {
namespace {

void CheckKeys(const std::vector<TimelineKey>& keys, const std::string& where, const char* channel,
               std::vector<std::string>& faults) {
    for (size_t i = 0; i < keys.size(); ++i) {
        if (keys[i].Time < 0.0f) {
            faults.push_back(where + ": " + channel + " key " + std::to_string(i) + " has a negative time");
        }
        // Compares with the direct neighbour only, so times 0, 2, 1, 1.5 give one fault, for key
        // 2. Equal times pass: two keys at one time make a jump.
        if (i > 0 && keys[i].Time < keys[i - 1].Time) {
            faults.push_back(where + ": " + channel + " key " + std::to_string(i) +
                             " comes before the key ahead of it");
        }
    }
}

}  // namespace

float DurationOf(const Timeline& timeline) {
    if (timeline.Duration > 0.0f) {
        return timeline.Duration;
    }
    // Tracks count whatever their Kind. With a clip ending at 2, a key at 3.5 and a signal at 3
    // the result is 3.5.
    float end = 0.0f;
    for (const TimelineTrack& track : timeline.Tracks) {
        for (const TimelineClip& clip : track.Clips) {
            end = std::max(end, clip.End);
        }
        for (const auto* keys : {&track.PositionKeys, &track.RotationKeys, &track.ScaleKeys}) {
            for (const TimelineKey& key : *keys) {
                end = std::max(end, key.Time);
            }
        }
        for (const TimelineSignal& signal : track.Signals) {
            end = std::max(end, signal.Time);
        }
    }
    return end;
}

std::vector<std::string> Validate(const Timeline& timeline) {
    std::vector<std::string> faults;
    if (timeline.Duration < 0.0f) {
        faults.push_back("the duration is negative");
    }
    std::set<std::string> names;
    for (size_t i = 0; i < timeline.Tracks.size(); ++i) {
        const TimelineTrack& track = timeline.Tracks[i];
        const std::string where = "track " + std::to_string(i) + " '" + track.Name + "'";
        // An empty name is never put in the set, so two unnamed tracks are each reported as empty
        // and not as duplicates.
        if (track.Name.empty()) {
            faults.push_back("track " + std::to_string(i) + ": the name is empty");
        } else if (!names.insert(track.Name).second) {
            faults.push_back(where + ": the name is used twice");
        }
        for (size_t c = 0; c < track.Clips.size(); ++c) {
            const TimelineClip& clip = track.Clips[c];
            if (clip.Start < 0.0f) {
                faults.push_back(where + ": clip " + std::to_string(c) + " starts at a negative time");
            }
            if (clip.End < clip.Start) {
                faults.push_back(where + ": clip " + std::to_string(c) + " ends before it starts");
            }
        }
        CheckKeys(track.PositionKeys, where, "position", faults);
        CheckKeys(track.RotationKeys, where, "rotation", faults);
        CheckKeys(track.ScaleKeys, where, "scale", faults);
        for (size_t s = 0; s < track.Signals.size(); ++s) {
            if (track.Signals[s].Time < 0.0f) {
                faults.push_back(where + ": signal " + std::to_string(s) + " has a negative time");
            }
        }
    }
    return faults;
}

}  // namespace engine
