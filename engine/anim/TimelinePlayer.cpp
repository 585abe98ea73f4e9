/*
 * Runs a timeline against scene objects. Play checks the description, resolves the object of each
 * track into m_bound and applies time 0; OnLateUpdate then moves the time on and calls Evaluate
 * until the duration is reached, where Finish applies the post-playback states. m_bound runs
 * parallel to the description's tracks, so the description must not change while Evaluate walks
 * them. Listeners may call Stop or Play from inside an evaluation; m_playCount changes on both,
 * and a caller compares it afterwards to notice that its run is over.
 */
#include "engine/anim/TimelinePlayer.h"

#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

namespace engine {
namespace {

// Needs at least one key, in time order; Evaluate skips empty channels and Validate refuses
// unordered ones. Outside the keys the nearest end value holds. Keys of 0 at time 0 and 10 at time
// 2, sampled at 0.5, give f = 0.25 and the value 2.5.
glm::vec3 SampleVector(const std::vector<TimelineKey>& keys, float time) {
    if (time <= keys.front().Time) {
        return keys.front().Value;
    }
    if (time >= keys.back().Time) {
        return keys.back().Value;
    }
    // Finds the first key later than `time`. The two returns above rule out both ends, so `next`
    // can be read and has a key before it.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const TimelineKey& key) { return t < key.Time; });
    const TimelineKey& b = *next;
    const TimelineKey& a = *(next - 1);
    const float span = b.Time - a.Time;
    const float f = span > 0.0f ? (time - a.Time) / span : 1.0f;
    return glm::mix(a.Value, b.Value, f);
}

glm::quat SampleRotation(const std::vector<TimelineKey>& keys, float time) {
    if (time <= keys.front().Time) {
        return Transform::FromEulerDegrees(keys.front().Value);
    }
    if (time >= keys.back().Time) {
        return Transform::FromEulerDegrees(keys.back().Value);
    }
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const TimelineKey& key) { return t < key.Time; });
    const TimelineKey& b = *next;
    const TimelineKey& a = *(next - 1);
    const float span = b.Time - a.Time;
    const float f = span > 0.0f ? (time - a.Time) / span : 1.0f;
    // Blends quaternions, not the Euler angles, and slerp takes the shorter arc: keys of 0 and 350
    // degrees about one axis turn 10 degrees backwards. A longer turn needs keys in between.
    return glm::slerp(Transform::FromEulerDegrees(a.Value), Transform::FromEulerDegrees(b.Value), f);
}

}  // namespace

void TimelinePlayer::SetTimeline(Timeline timeline) {
    // Evaluate holds references into m_description while it calls out, and swapping the
    // description there would leave them dangling.
    if (m_evaluating) {
        throw std::logic_error("TimelinePlayer::SetTimeline cannot run inside a signal listener");
    }
    const std::vector<std::string> faults = Validate(timeline);
    if (!faults.empty()) {
        std::string message = "Timeline is not valid:";
        for (const std::string& fault : faults) {
            message += "\n  " + fault;
        }
        throw std::invalid_argument(message);
    }
    // Stops before the swap because Finish pairs m_bound with the old tracks. A refused timeline
    // has thrown by now and leaves the running one untouched.
    Stop();
    m_description = std::move(timeline);
    m_duration = DurationOf(m_description);
    m_checked = true;
}

void TimelinePlayer::SetBinding(std::string_view track, SceneObject* target) {
    if (target) {
        m_bindings[std::string(track)] = Ref<SceneObject>(target);
    } else if (const auto it = m_bindings.find(track); it != m_bindings.end()) {
        m_bindings.erase(it);
    }
}

void TimelinePlayer::Play() {
    if (m_playing) {
        return;
    }
    // m_checked stays false after a fault, so the next Play copies and checks the asset again;
    // after one success the copy is kept and the asset is not read again.
    if (!m_checked) {
        // The timeline comes from the asset content named: check it once, as SetTimeline would.
        if (const Timeline* authored = m_timeline.Get()) {
            m_description = *authored;
        }
        const std::vector<std::string> faults = Validate(m_description);
        for (const std::string& fault : faults) {
            WriteLog(LogChannel::Error, "[" + TypeNameOfValue(*this).Full + "] Timeline on '" +
                                            GetObject().Name() + "' is not valid: " + fault);
        }
        if (!faults.empty()) {
            return;
        }
        m_checked = true;
        m_duration = DurationOf(m_description);
    }
    m_bound.assign(m_description.Tracks.size(), Bound{});
    for (size_t i = 0; i < m_description.Tracks.size(); ++i) {
        const TimelineTrack& track = m_description.Tracks[i];
        if (track.Kind == TimelineTrackKind::Signal) {
            continue;
        }
        SceneObject* target = nullptr;
        // A binding wins even when its object is gone: the track is then skipped and Target is not
        // tried.
        if (const auto it = m_bindings.find(track.Name); it != m_bindings.end()) {
            target = it->second.GetAlive();
        } else {
            target = GetObject().Find(track.Target);
        }
        if (!target) {
            WriteLog(LogChannel::Warning, "[" + TypeNameOfValue(*this).Full + "] Track '" + track.Name +
                                              "' on '" + GetObject().Name() +
                                              "' has no object bound (path '" + track.Target +
                                              "'); it is skipped");
            continue;
        }
        // Takes the active state before the first Evaluate can change it, since Revert restores
        // this value.
        m_bound[i] = Bound{Ref<SceneObject>(target), target->ActiveSelf()};
    }
    // Set before Evaluate so that a Stop from a listener at time 0 takes effect; Stop returns
    // early when m_playing is false.
    m_playing = true;
    ++m_playCount;
    m_time = 0.0f;
    Evaluate(0.0f, 0.0f, true);
}

void TimelinePlayer::Stop() {
    if (!m_playing) {
        return;
    }
    Finish();
}

void TimelinePlayer::Finish() {
    m_playing = false;
    ++m_playCount;
    m_time = 0.0f;
    for (size_t i = 0; i < m_bound.size() && i < m_description.Tracks.size(); ++i) {
        const TimelineTrack& track = m_description.Tracks[i];
        SceneObject* object = m_bound[i].Object.GetAlive();
        if (!object || track.Kind != TimelineTrackKind::Activation) {
            continue;
        }
        switch (track.PostPlayback) {
            case TimelinePostPlayback::LeaveAsIs:
                break;
            case TimelinePostPlayback::Active:
                object->SetActive(true);
                break;
            case TimelinePostPlayback::Inactive:
                object->SetActive(false);
                break;
            case TimelinePostPlayback::Revert:
                object->SetActive(m_bound[i].ActiveAtPlay);
                break;
        }
    }
}

void TimelinePlayer::OnLateUpdate() {
    if (!m_playing) {
        return;
    }
    const float previous = m_time;
    // Clamps to the end, so 1.99 plus 0.016 in a timeline of 2 seconds evaluates at exactly 2 and
    // a signal at 2 is still raised.
    const float time = std::min(previous + GetScene().GetTime().DeltaTime(), m_duration);
    m_time = time;
    const unsigned play = m_playCount;
    Evaluate(time, previous, false);
    // m_playing alone is not enough: a listener that calls Stop and then Play leaves it true, and
    // Finish would end the new run.
    if (m_playing && play == m_playCount && time >= m_duration) {
        Finish();
    }
}

void TimelinePlayer::Evaluate(float time, float previous, bool first) {
    const unsigned play = m_playCount;
    // Restored on the way out, also when a listener throws or a listener's Play evaluates inside this one.
    struct EvaluatingScope {
        bool& flag;
        bool before;
        ~EvaluatingScope() { flag = before; }
    } scope{m_evaluating, m_evaluating};
    m_evaluating = true;
    for (size_t i = 0; i < m_description.Tracks.size() && play == m_playCount; ++i) {
        const TimelineTrack& track = m_description.Tracks[i];
        SceneObject* object = m_bound[i].Object.GetAlive();
        if (!object) {
            continue;
        }
        if (track.Kind == TimelineTrackKind::Activation) {
            // A track without clips keeps its object inactive. A clip that ends at the duration is
            // already over in the last evaluation, so unless another clip covers that moment the
            // object is switched off before PostPlayback is applied.
            bool active = false;
            for (const TimelineClip& clip : track.Clips) {
                active = active || (time >= clip.Start && time < clip.End);
            }
            if (object->ActiveSelf() != active) {
                object->SetActive(active);
            }
        } else if (track.Kind == TimelineTrackKind::Transform) {
            Transform& transform = object->GetTransform();
            if (!track.PositionKeys.empty()) {
                transform.SetLocalPosition(SampleVector(track.PositionKeys, time));
            }
            if (!track.RotationKeys.empty()) {
                transform.SetLocalRotation(SampleRotation(track.RotationKeys, time));
            }
            if (!track.ScaleKeys.empty()) {
                transform.SetLocalScale(SampleVector(track.ScaleKeys, time));
            }
        }
    }

    // (time, track, index) of every signal passed: after `previous`, up to `time`; the first
    // evaluation also takes those exactly at its time.
    std::vector<std::tuple<float, size_t, size_t>> due;
    for (size_t i = 0; i < m_description.Tracks.size(); ++i) {
        const TimelineTrack& track = m_description.Tracks[i];
        if (track.Kind != TimelineTrackKind::Signal) {
            continue;
        }
        for (size_t s = 0; s < track.Signals.size(); ++s) {
            const float at = track.Signals[s].Time;
            // The open lower bound keeps a signal from being raised twice: one at 0.5 is raised in
            // the step from 0.4 to 0.5 and not in the step from 0.5 to 0.6. Without `first`, a
            // signal at 0 would never be raised.
            if ((at > previous || (first && at >= previous)) && at <= time) {
                due.emplace_back(at, i, s);
            }
        }
    }
    std::sort(due.begin(), due.end());
    for (const auto& [at, track, index] : due) {
        if (play != m_playCount) {
            break;  // a listener stopped or restarted the timeline
        }
        (void)at;
        const std::string name = m_description.Tracks[track].Signals[index].Name;
        m_signalRaised.Invoke(name);
    }
}

}  // namespace engine
