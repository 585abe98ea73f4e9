// The state of one running tween (timing, loops, callbacks) and the driver interface that applies it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/AnimationCurve.h"
#include "engine/base/Object.h"
#include "engine/base/EnumNames.h"
#include "engine/tween/Ease.h"

namespace engine {

class TweenManager;
class SequenceDriver;

/// How a looping tween starts its next loop.
enum class LoopType {
    /// From the start again.
    Restart,
    /// Backwards, then forwards again.
    Yoyo,
    /// From where the last loop ended, by the same change again.
    Incremental,
};
QUELLAR_ENUM_NAMES(LoopType, Restart, Yoyo, Incremental)

/// What a tween animates. The core decides the progress; the driver turns it into values.
class ITweenDriver {
public:
    virtual ~ITweenDriver() = default;
    /// Reads the start values. Called once, when the tween first runs after its delay.
    virtual void Start() {}
    /// How far the tween travels (world units, degrees), for speed-based durations; valid after `Start`.
    virtual float Distance() const { return 0.0f; }
    /// Applies eased progress (0 the start, 1 the end; some eases leave [0, 1] on the way). `increments`
    /// is how many whole changes incremental loops have added so far (0 otherwise).
    virtual void Apply(double progress, int increments) = 0;
    /// Called when a loop starts again from the beginning (restart loops, `Restart`).
    virtual void OnRestartLoop() {}
    /// The sequence behind this driver, or null.
    virtual SequenceDriver* AsSequence() { return nullptr; }
};

/// One tween: its timing, loops, ease, target and callbacks. Owned by its `TweenManager` (or by the
/// sequence it was put in); handles refer to it through `Ref<TweenCore>`. Main thread only.
///
/// A root tween is advanced by its manager: first its delay, then its loops. A nested tween is moved to a
/// place on its sequence's timeline by the sequence (`Seek`). Callbacks: `OnUpdate` after each change of
/// values, `OnStepComplete` at the end of each loop, `OnComplete` at the end, `OnKill` when a root tween
/// goes away for any reason (after `OnComplete` when it completed). A callback that throws is logged and
/// the tween goes on.
class TweenCore final : public Object {
public:
    TweenCore(TweenManager& manager, std::unique_ptr<ITweenDriver> driver, double duration);
    ~TweenCore() override;

    TweenManager& Manager() const { return *m_manager; }
    ITweenDriver& Driver() const { return *m_driver; }

    // State.
    /// Killed, completed (as a root tween) or its target gone.
    bool IsDead() const { return m_dead; }
    bool IsComplete() const { return m_complete; }
    bool IsPlaying() const { return m_playing && !m_dead; }
    bool IsStarted() const { return m_started; }
    bool IsNested() const { return m_parent != nullptr; }
    /// False once a target was set and it has been deleted.
    bool TargetAlive() const { return !m_hasTarget || m_target.Get() != nullptr; }
    /// The root tween this one is nested in, or itself.
    TweenCore& Root();

    // Settings.
    void SetEase(Ease ease, float overshoot, float period);
    void SetEaseCurve(const AnimationCurve& curve);
    void SetLoops(int loops, LoopType type);
    void SetDelay(double seconds) { m_delay = seconds < 0.0 ? 0.0 : seconds; }
    void SetSpeedBased(bool speedBased) { m_speedBased = speedBased; }
    void SetUnscaled(bool unscaled) { m_unscaled = unscaled; }
    void SetTarget(Object* target);
    void SetId(std::string id) { m_id = std::move(id); }
    void SetDuration(double seconds) { m_duration = seconds < 0.0 ? 0.0 : seconds; }

    double Delay() const { return m_delay; }
    /// Seconds of one loop (for a speed-based tween: the speed until it starts).
    double Duration() const { return m_duration; }
    int Loops() const { return m_loops; }
    LoopType GetLoopType() const { return m_loopType; }
    bool Unscaled() const { return m_unscaled; }
    bool SpeedBased() const { return m_speedBased; }
    int CompletedLoops() const { return m_completedLoops; }
    /// Seconds into the current loop.
    double LoopTime() const { return m_loopTime; }
    /// Delay plus every loop; infinite loops count as one.
    double FullDuration() const;
    const std::string& Id() const { return m_id; }
    /// The target object, or null (never set, or deleted).
    Object* Target() const { return m_hasTarget ? m_target.Get() : nullptr; }
    bool HasTarget() const { return m_hasTarget; }

    // Callbacks.
    std::function<void()> CompleteCallback;
    std::function<void()> UpdateCallback;
    std::function<void()> StepCompleteCallback;
    std::function<void()> KillCallback;
    std::function<void(int)> WaypointCallback;

    // Control of a root tween (the manager's update and the handles).
    /// Moves on by `seconds` of its clock.
    void Advance(double seconds);
    void Pause() { m_playing = false; }
    void Play() { m_playing = true; }
    /// Back to the start, delay included, playing.
    void Restart();
    /// Jumps to the end (of the current loop for endless loops) and completes.
    void Complete();
    /// Ends the tween, completing it first when asked. Harmless on a dead tween.
    void Kill(bool complete);
    /// Ends the tween because its target is gone (no completion).
    void Die();

    // Nested tweens, driven by their sequence.
    /// Moves to `position` seconds of its own timeline (delay and loops), clamped by the sequence.
    /// While `rewinding` a tween that has not started stays untouched.
    void Seek(double position, bool rewinding);
    void SetParent(TweenCore* parent) { m_parent = parent; }
    TweenCore* Parent() const { return m_parent; }

    /// The ease applied to `t` in [0, 1] (exact for a linear ease).
    double EaseValue(double t) const;
    /// Calls a callback, logging what escapes it.
    void Invoke(const std::function<void()>& callback);
    void InvokeWaypoint(int index);

    /// Place in the manager's list of root tweens.
    size_t ManagerIndex = 0;

private:
    void Begin();
    void Render();
    void FireComplete();
    bool IsLastLoop() const;

    TweenManager* m_manager;
    std::unique_ptr<ITweenDriver> m_driver;
    TweenCore* m_parent = nullptr;
    Ref<Object> m_target;
    bool m_hasTarget = false;
    std::string m_id;

    Ease m_ease = Ease::Linear;
    float m_overshoot = EaseDefaultParameter;
    float m_period = EaseDefaultParameter;
    std::unique_ptr<AnimationCurve> m_curve;

    double m_duration = 0.0;
    double m_delay = 0.0;
    double m_delayElapsed = 0.0;
    int m_loops = 1;
    LoopType m_loopType = LoopType::Restart;
    int m_completedLoops = 0;
    double m_loopTime = 0.0;
    uint64_t m_epoch = 0;  // moves on at each restart, completion or kill, so callers see a state change
    double m_seekPosition = -1.0;  // nested: last position on its own timeline; -1 before it is reached

    bool m_speedBased = false;
    bool m_unscaled = false;
    bool m_playing = true;
    bool m_started = false;
    bool m_complete = false;
    bool m_dead = false;
};

}  // namespace engine
