// Handles to tweens and sequences: fluent settings, control, and awaiting from a routine.
#pragma once

#include <functional>
#include <string>

#include "engine/base/AnimationCurve.h"
#include "engine/base/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"

namespace engine {

/// The part of a tween handle that does not depend on its kind. A handle is a generational reference:
/// once the tween has finished or been killed (or its target is gone) every call on it does nothing and
/// the queries answer as for a finished tween. Copy handles freely.
///
/// A routine can `co_await` a handle: it resumes in the first frame pass after the tween has completed or
/// died (tweens advance after the frame's routines, so that is the next frame). An endless tween is only
/// done once killed.
class TweenBase {
public:
    TweenBase() = default;
    explicit TweenBase(TweenCore* core) : m_core(core) {}

    /// Not finished, not killed, and its target (if any) still there.
    bool IsActive() const;
    /// Active and not paused.
    bool IsPlaying() const;
    /// Completed or gone; what an awaiting routine waits for.
    bool IsDone() const;
    /// Loops finished so far.
    int CompletedLoops() const;
    /// Seconds of one loop (known for a speed-based tween once it has started).
    float Duration() const;

    /// Stops advancing until `Play`.
    void Pause();
    void Play();
    /// Back to the start values and the start of the delay, playing.
    void Restart();
    /// Jumps to the end and completes (the end of the current loop for an endless tween).
    void Complete();
    /// Ends the tween; with `complete` it jumps to the end and completes first.
    void Kill(bool complete = false);

    /// The tween's state, or null once it is dead (for the engine's own use).
    TweenCore* Core() const;

    friend bool operator==(const TweenBase& a, const TweenBase& b) { return a.m_core == b.m_core; }

protected:
    /// The core when the handle is live; with `timing`, also refuses (logged) when it is nested.
    TweenCore* Live(const char* what, bool timing) const;
    void DoSetEase(Ease ease, float overshoot, float period);
    void DoSetEaseCurve(const AnimationCurve& curve);
    void DoSetLoops(int loops, LoopType type);
    void DoSetDelay(float seconds);
    void DoSetSpeedBased(bool speedBased);
    void DoSetUnscaled(bool unscaled);
    void DoSetTarget(Object& target);
    void DoSetId(std::string id);
    void DoSetCallback(std::function<void()> TweenCore::*slot, std::function<void()> callback);
    void DoSetWaypointCallback(std::function<void(int)> callback);

    Ref<TweenCore> m_core;
};

/// The fluent settings, returning the handle's own type.
template <class Self>
class TweenOps : public TweenBase {
public:
    using TweenBase::TweenBase;

    /// The ease; `overshoot` and `period` as `EvaluateEase` reads them. `Ease::Unset` is the default ease.
    Self& SetEase(Ease ease, float overshoot = EaseDefaultParameter, float period = EaseDefaultParameter) {
        DoSetEase(ease, overshoot, period);
        return Me();
    }
    /// An authored curve as the ease: progress 0..1 maps onto the curve from its first to its last key.
    Self& SetEase(const AnimationCurve& curve) {
        DoSetEaseCurve(curve);
        return Me();
    }
    /// Plays `loops` times (-1: forever; 0 counts as 1). Allowed while running: the count includes the
    /// loops already played.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        DoSetLoops(loops, type);
        return Me();
    }
    /// Waits `seconds` before starting (once, not before each loop).
    Self& SetDelay(float seconds) {
        DoSetDelay(seconds);
        return Me();
    }
    /// Reads the duration given at creation as a speed (units or degrees per second); the duration is
    /// worked out from the distance when the tween starts. Not for tweens put in sequences.
    Self& SetSpeedBased(bool speedBased = true) {
        DoSetSpeedBased(speedBased);
        return Me();
    }
    /// Runs on unscaled time (ignores the time scale), or on scaled time.
    Self& SetUnscaled(bool unscaled = true) {
        DoSetUnscaled(unscaled);
        return Me();
    }
    /// Ties the tween to `target`: it dies when the target is deleted and is found and killed by it.
    Self& SetTarget(Object& target) {
        DoSetTarget(target);
        return Me();
    }
    /// An id to find and kill the tween by.
    Self& SetId(std::string id) {
        DoSetId(std::move(id));
        return Me();
    }
    /// Runs when the tween reaches its end (not when it is killed without completing).
    Self& OnComplete(std::function<void()> callback) {
        DoSetCallback(&TweenCore::CompleteCallback, std::move(callback));
        return Me();
    }
    /// Runs after each change of the values.
    Self& OnUpdate(std::function<void()> callback) {
        DoSetCallback(&TweenCore::UpdateCallback, std::move(callback));
        return Me();
    }
    /// Runs at the end of each loop.
    Self& OnStepComplete(std::function<void()> callback) {
        DoSetCallback(&TweenCore::StepCompleteCallback, std::move(callback));
        return Me();
    }
    /// Runs once when the tween goes away: killed, completed, or its target deleted.
    Self& OnKill(std::function<void()> callback) {
        DoSetCallback(&TweenCore::KillCallback, std::move(callback));
        return Me();
    }
    /// Path tweens: runs with the index of the point the tween now leaves (0 is the start point).
    Self& OnWaypointChange(std::function<void(int)> callback) {
        DoSetWaypointCallback(std::move(callback));
        return Me();
    }

private:
    Self& Me() { return static_cast<Self&>(*this); }
};

/// A handle to a tween (or a sequence seen as a tween).
class Tween : public TweenOps<Tween> {
public:
    using TweenOps::TweenOps;
};

/// A handle to a sequence: tweens and callbacks placed on one timeline, played as one tween.
///
/// Build it before it first runs; once it has started (or has been put in another sequence) building is
/// refused with a logged error. A tween put in a sequence belongs to it: its delay and loops (endless
/// loops count as one) are fixed as it was put in, and control calls on its own handle are ignored.
class Sequence : public TweenOps<Sequence> {
public:
    using TweenOps::TweenOps;

    /// Adds `tween` at the end of the timeline.
    Sequence& Append(const TweenBase& tween);
    /// Adds `tween` at the start of the last tween added, to run alongside it.
    Sequence& Join(const TweenBase& tween);
    /// Adds `tween` at `seconds` from the start.
    Sequence& Insert(float seconds, const TweenBase& tween);
    /// Adds `seconds` of nothing at the end.
    Sequence& AppendInterval(float seconds);
    /// Adds a callback at the end of the timeline.
    Sequence& AppendCallback(std::function<void()> callback);
    /// Adds a callback at `seconds` from the start.
    Sequence& InsertCallback(float seconds, std::function<void()> callback);

    /// This sequence as a plain tween handle.
    operator Tween() const { return Tween(m_core.Get()); }

private:
    SequenceDriver* Building(const char* what) const;
    void Nest(SequenceDriver& driver, double start, const TweenBase& tween);
};

}  // namespace engine
