// The component that plays a timeline on the objects bound to its tracks.
#pragma once

#include "engine/anim/Timeline.h"
#include "engine/data/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/reactive/Event.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneObject;

/// Plays one `Timeline` once from the start to its end.
///
/// Order (decided here, tested in the anim tests):
/// - `Play` starts at time 0 and applies that moment at once (objects whose clips start at 0 become
///   active, transforms take their first keys, signals at 0 are raised) before it returns.
/// - The player advances in its `OnLateUpdate` on scaled time. Each evaluation first applies every
///   activation and transform track, in track order, then raises the signals whose time was passed since
///   the previous evaluation (the time reached included), in time order, ties in track order.
/// - Reaching the end applies the last moment, stops, and applies each activation track's post-playback
///   state; `IsPlaying` is then false and the time back at 0. `Stop` does the same without the last
///   moment and without raising the signals still ahead.
/// - A track is bound, when `Play` is called, to the object given by `SetBinding` for its name, else to
///   the object at its `Target` path below the player's object. A track with nothing bound is logged and
///   skipped; a bound object destroyed meanwhile is skipped.
/// The player does not advance while its object is inactive.
class TimelinePlayer : public Component {
public:
    /// Replaces the timeline (stopping a running one first). Throws `std::invalid_argument` listing the
    /// faults of a malformed timeline, and `std::logic_error` when called from a signal listener.
    void SetTimeline(Timeline timeline);
    const Timeline& GetTimeline() const { return m_description; }

    /// Binds the track named `track` to `target` (null clears the binding); taken up by the next `Play`.
    void SetBinding(std::string_view track, SceneObject* target);

    /// Starts from the beginning; does nothing while already playing. The first `Play` without a
    /// `SetTimeline` takes the timeline asset named by content; a malformed one is logged and not played.
    void Play();
    /// Stops now; does nothing when not playing.
    void Stop();
    bool IsPlaying() const { return m_playing; }
    /// Seconds since `Play`.
    float Time() const { return m_time; }
    /// Seconds from start to end (see `DurationOf`).
    float Duration() const { return m_duration; }

    /// Raised with the signal's name as playback passes it.
    Event<const std::string&>& SignalRaised() { return m_signalRaised; }

    /// The authored fields, by their content names.
    template <class V>
    void VisitFields(V& v) {
        v("m_timeline", m_timeline);
    }

    void OnLateUpdate() override;

private:
    struct Bound {
        Ref<SceneObject> Object;
        bool ActiveAtPlay = false;
    };

    void Evaluate(float time, float previous, bool first);
    void Finish();

    AssetRef<Timeline> m_timeline;  // authored: the timeline asset, copied by the first Play
    Timeline m_description;         // the timeline this player plays
    std::map<std::string, Ref<SceneObject>, std::less<>> m_bindings;
    std::vector<Bound> m_bound;  // per track, filled by Play
    Event<const std::string&> m_signalRaised;
    float m_duration = 0.0f;
    float m_time = 0.0f;
    bool m_playing = false;
    bool m_evaluating = false;
    bool m_checked = false;    // the timeline passed Validate (content may fill it without SetTimeline)
    unsigned m_playCount = 0;  // changes on every Play and stop, so a listener's Stop ends the evaluation
};

}  // namespace engine
