// The authored description of a timeline: tracks that activate objects, move them, or raise signals.
#pragma once

#include "engine/base/EnumNames.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace engine {

/// What a track does to its bound object.
enum class TimelineTrackKind {
    /// The object is active while the time is inside one of its clips, inactive otherwise.
    Activation,
    /// The object's local position, rotation and scale follow keys.
    Transform,
    /// Raises named signals on the player at set times (needs no object).
    Signal,
};
QUELLAR_ENUM_NAMES(TimelineTrackKind, Activation, Transform, Signal)

/// What an activation track leaves behind when the timeline stops or ends.
enum class TimelinePostPlayback { LeaveAsIs, Active, Inactive, Revert };
QUELLAR_ENUM_NAMES(TimelinePostPlayback, LeaveAsIs, Active, Inactive, Revert)

/// A span of time in seconds, `Start` included, `End` not.
struct TimelineClip {
    float Start = 0.0f;
    float End = 0.0f;

    /// The authored fields, by their content names.
    template <class V>
    void VisitFields(V& v) {
        v("Start", Start);
        v("End", End);
    }
};

/// A value at a time in seconds; between keys values blend linearly (rotations the short way round).
struct TimelineKey {
    float Time = 0.0f;
    glm::vec3 Value{0.0f};

    /// The authored fields, by their content names.
    template <class V>
    void VisitFields(V& v) {
        v("Time", Time);
        v("Value", Value);
    }
};

/// A named signal at a time in seconds.
struct TimelineSignal {
    float Time = 0.0f;
    std::string Name;

    /// The authored fields, by their content names.
    template <class V>
    void VisitFields(V& v) {
        v("Time", Time);
        v("Name", Name);
    }
};

/// One track. Only the fields of its kind are read.
struct TimelineTrack {
    /// Unique within the timeline; a player's bindings name tracks by it.
    std::string Name;
    TimelineTrackKind Kind = TimelineTrackKind::Activation;
    /// Path of the bound object below the player's object ("Rocket/Flame"; empty: the player's own
    /// object), used when the player has no binding for this track.
    std::string Target;

    std::vector<TimelineClip> Clips;  // Activation
    TimelinePostPlayback PostPlayback = TimelinePostPlayback::LeaveAsIs;

    // Transform, local space; a channel with no keys is not driven. Keys in time order.
    std::vector<TimelineKey> PositionKeys;
    std::vector<TimelineKey> RotationKeys;  // Euler degrees
    std::vector<TimelineKey> ScaleKeys;

    std::vector<TimelineSignal> Signals;  // Signal

    /// The authored fields, by their content names.
    template <class V>
    void VisitFields(V& v) {
        v("Name", Name);
        v("Kind", Kind);
        v("Target", Target);
        v("Clips", Clips);
        v("PostPlayback", PostPlayback);
        v("PositionKeys", PositionKeys);
        v("RotationKeys", RotationKeys);
        v("ScaleKeys", ScaleKeys);
        v("Signals", Signals);
    }
};

/// A timeline as content authors it.
struct Timeline {
    /// Seconds; 0 means "until the last clip end, key or signal".
    float Duration = 0.0f;
    std::vector<TimelineTrack> Tracks;

    /// The authored fields, by their content names.
    template <class V>
    void VisitFields(V& v) {
        v("Duration", Duration);
        v("Tracks", Tracks);
    }
};

/// `Duration` when set, else the latest clip end, key or signal time (0 for an empty timeline).
float DurationOf(const Timeline& timeline);

/// The faults of `timeline`, one message each, naming the track at fault (empty when sound): empty or
/// duplicate track names, negative times, clips that end before they start, keys out of time order.
std::vector<std::string> Validate(const Timeline& timeline);

}  // namespace engine
