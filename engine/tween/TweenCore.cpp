/*
 * Runs the clock of a tween and hands eased progress to its driver. A root tween moves by elapsed
 * time through `Advance`, a nested one by absolute position through `Seek`; both call `Begin`
 * once, then `Render` for values and `Invoke` for callbacks. Because a callback may restart,
 * complete or kill the tween that is calling it, `Advance`, `Complete` and `FireComplete` compare
 * `m_epoch` before and after and stop when it has moved.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/base/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

// More loop ends than this in one update (a tiny loop and a long frame) are skipped over.
constexpr int MaxLoopsPerUpdate = 10000;

}  // namespace

TweenCore::TweenCore(TweenManager& manager, std::unique_ptr<ITweenDriver> driver, double duration)
    : m_manager(&manager), m_driver(std::move(driver)) {
    SetDuration(duration);
}

TweenCore::~TweenCore() = default;

TweenCore& TweenCore::Root() {
    TweenCore* core = this;
    while (core->m_parent) {
        core = core->m_parent;
    }
    return *core;
}

void TweenCore::SetEase(Ease ease, float overshoot, float period) {
    // `Unset` is resolved to the manager's default now, so a later change of that default does not
    // reach this tween.
    m_ease = ease == Ease::Unset ? m_manager->Defaults().DefaultEase : ease;
    m_overshoot = overshoot;
    m_period = period;
    // `EaseValue` prefers a curve, so an old one must go for the new ease to take effect.
    m_curve.reset();
}

void TweenCore::SetEaseCurve(const AnimationCurve& curve) {
    m_curve = std::make_unique<AnimationCurve>(curve);
}

void TweenCore::SetLoops(int loops, LoopType type) {
    // Any negative count becomes -1 and 0 becomes 1, so other code can test `m_loops < 0` for
    // endless and otherwise rely on at least one loop.
    m_loops = loops < 0 ? -1 : std::max(1, loops);
    m_loopType = type;
}

void TweenCore::SetTarget(Object* target) {
    m_target.Reset(target);
    // The flag tells a target that was deleted from one that was never set; the reference alone is
    // null in both cases.
    m_hasTarget = target != nullptr;
}

double TweenCore::FullDuration() const {
    // Delay 0.5 and three loops of 2 s give 6.5.
    return m_delay + m_duration * static_cast<double>(m_loops < 0 ? 1 : m_loops);
}

double TweenCore::EaseValue(double t) const {
    if (m_curve) {
        const float start = m_curve->StartTime();
        // Progress is stretched over the curve's own key range: with keys from 2 to 6, progress
        // 0.25 reads the curve at 3.
        return m_curve->Evaluate(start + static_cast<float>(t) * (m_curve->EndTime() - start));
    }
    if (m_ease == Ease::Linear || m_ease == Ease::Unset) {
        return t;
    }
    return EvaluateEase(m_ease, static_cast<float>(t), m_overshoot, m_period);
}

void TweenCore::Invoke(const std::function<void()>& callback) {
    if (!callback) {
        return;
    }
    // A copy, so that a callback replacing itself does not destroy what is running.
    const std::function<void()> call = callback;
    try {
        call();
    } catch (const std::exception& e) {
        WriteLog(LogChannel::Error, std::string("[Tween] Exception in a tween callback: ") + e.what());
    } catch (...) {
        WriteLog(LogChannel::Error, "[Tween] Exception in a tween callback: unknown exception");
    }
}

void TweenCore::InvokeWaypoint(int index) {
    if (WaypointCallback) {
        Invoke([this, index] { WaypointCallback(index); });
    }
}

void TweenCore::Begin() {
    m_started = true;
    // The driver must read its start values before `Distance` can be measured.
    m_driver->Start();
    if (m_speedBased) {
        // Until now the duration held the speed (units or degrees per second).
        const double speed = m_duration;
        // Distance 10 at speed 4 gives 2.5 s. A speed of zero gives a zero-length loop instead of
        // a division by zero.
        m_duration = speed > 0.0 ? static_cast<double>(m_driver->Distance()) / speed : 0.0;
    }
}

bool TweenCore::IsLastLoop() const {
    // `m_completedLoops` counts from 0, so with 3 loops the last one runs while it is 2. Using
    // `>=` also ends a tween whose count was lowered below what it has already played.
    return m_loops >= 0 && m_completedLoops + 1 >= m_loops;
}

void TweenCore::Render() {
    if (!TargetAlive()) {
        return;
    }
    // A zero-length loop has no fraction to compute and counts as being at its end.
    double t = m_duration > 0.0 ? std::clamp(m_loopTime / m_duration, 0.0, 1.0) : 1.0;
    if (m_loopType == LoopType::Yoyo && m_completedLoops % 2 == 1) {
        // Odd yoyo loops reverse the time before easing, so a quarter of the way back shows the
        // eased value of 0.75.
        t = 1.0 - t;
    }
    const int increments = m_loopType == LoopType::Incremental ? m_completedLoops : 0;
    m_driver->Apply(EaseValue(t), increments);
}

void TweenCore::FireComplete() {
    // Set before the callback, so code running in it already sees the tween as complete.
    m_complete = true;
    const uint64_t epoch = m_epoch;
    Invoke(CompleteCallback);
    if (m_dead || epoch != m_epoch || m_parent) {
        return;  // killed or restarted by its own callback, or nested (the sequence lives on)
    }
    m_dead = true;
    Invoke(KillCallback);
}

void TweenCore::Advance(double seconds) {
    if (m_dead || !m_playing || m_parent) {
        return;
    }
    if (m_delayElapsed < m_delay) {
        m_delayElapsed += seconds;
        if (m_delayElapsed < m_delay) {
            return;
        }
        // Time beyond the delay is carried into the first loop: delay 1, 0.9 already waited and a
        // 0.3 s step leave 0.2 s to play.
        seconds = m_delayElapsed - m_delay;
        m_delayElapsed = m_delay;
    }
    if (!m_started) {
        Begin();
    }
    const uint64_t epoch = m_epoch;
    m_loopTime += seconds;
    int crossed = 0;
    while (m_loopTime >= m_duration) {
        if (IsLastLoop()) {
            m_loopTime = m_duration;
            Render();
            Invoke(UpdateCallback);
            if (m_dead || epoch != m_epoch) {
                return;
            }
            Invoke(StepCompleteCallback);
            if (m_dead || epoch != m_epoch) {
                return;
            }
            FireComplete();
            return;
        }
        const double rest = m_duration > 0.0 ? m_loopTime - m_duration : 0.0;
        // The exact end is shown before moving on, so a sequence reaches its last items and
        // callbacks before `OnRestartLoop` rewinds it.
        m_loopTime = m_duration;
        Render();
        Invoke(StepCompleteCallback);
        if (m_dead || epoch != m_epoch) {
            return;
        }
        ++m_completedLoops;
        // With 1 s loops and 2.5 s on the clock, two passes leave 1.5 and then 0.5, which the
        // final `Render` shows.
        m_loopTime = rest;
        if (m_loopType != LoopType::Yoyo) {
            m_driver->OnRestartLoop();
        }
        // A zero-length loop ends once per update, so endless ones cannot hang the frame.
        if (m_duration <= 0.0) {
            break;
        }
        if (++crossed >= MaxLoopsPerUpdate) {
            m_loopTime = std::fmod(m_loopTime, m_duration);
            break;
        }
    }
    Render();
    Invoke(UpdateCallback);
}

void TweenCore::Restart() {
    if (m_dead || m_parent) {
        return;
    }
    // An `Advance` still on the stack, whose callback called this, sees the new epoch and returns
    // without touching the fresh state.
    ++m_epoch;
    m_delayElapsed = 0.0;
    m_completedLoops = 0;
    m_loopTime = 0.0;
    m_complete = false;
    m_playing = true;
    // `m_started` stays set, so the driver keeps the start values it read the first time. A tween
    // that never started has nothing to put back.
    if (m_started) {
        m_driver->OnRestartLoop();
        // A sequence is rewound by `OnRestartLoop`; drawing it at 0 now would run its first callbacks
        // before the delay is over.
        if (!m_driver->AsSequence()) {
            Render();
        }
    }
}

void TweenCore::Complete() {
    if (m_dead || m_parent) {
        return;
    }
    ++m_epoch;
    if (!m_started) {
        m_delayElapsed = m_delay;
        Begin();
    }
    if (m_loops >= 0) {
        // Yoyo direction and incremental offset depend on the loop number: two yoyo loops give 1
        // here, so the tween finishes on its start values.
        m_completedLoops = m_loops - 1;
    }
    m_loopTime = m_duration;
    Render();
    // Read after the increment above, so only a change made by the callback counts.
    const uint64_t epoch = m_epoch;
    Invoke(UpdateCallback);
    if (m_dead || epoch != m_epoch) {
        return;
    }
    FireComplete();
}

void TweenCore::Kill(bool complete) {
    if (m_dead) {
        return;
    }
    if (complete && !m_parent) {
        Complete();
        // `FireComplete` has normally run the kill callback by now, so returning avoids a second
        // call. If a callback restarted the tween instead, it is still killed below.
        if (m_dead) {
            return;
        }
    }
    m_dead = true;
    ++m_epoch;
    Invoke(KillCallback);
}

void TweenCore::Die() {
    if (m_dead) {
        return;
    }
    // Marked dead before the callback, so a kill from inside it returns at once.
    m_dead = true;
    ++m_epoch;
    Invoke(KillCallback);
}

void TweenCore::Seek(double position, bool rewinding) {
    if (m_dead) {
        return;
    }
    if (!TargetAlive()) {
        Die();
        return;
    }
    if (!m_started) {
        // `Begin` waits until the playhead is past the delay, so start values include what earlier
        // items have done by then.
        if (rewinding || position < m_delay) {
            return;
        }
        Begin();
    }
    if (position != m_seekPosition) {
        const bool forward = position > m_seekPosition;
        m_seekPosition = position;
        const int loops = m_loops < 0 ? 1 : m_loops;
        const double elapsed = std::max(0.0, position - m_delay);
        int loop = loops - 1;
        double loopTime = 0.0;
        if (m_duration > 0.0) {
            // With delay 0.5 and three 1 s loops, position 3.5 gives elapsed 3. The cap keeps loop
            // 2 with a loop time of 1, the end of the last loop rather than the start of a fourth.
            loop = std::min(loops - 1, static_cast<int>(std::floor(elapsed / m_duration)));
            loopTime = std::min(m_duration, elapsed - static_cast<double>(loop) * m_duration);
        }
        // Cross loop ends one at a time so each loop's end is shown (and counted going forward).
        while (m_completedLoops < loop) {
            m_loopTime = m_duration;
            Render();
            Invoke(StepCompleteCallback);
            ++m_completedLoops;
            if (m_loopType != LoopType::Yoyo) {
                m_driver->OnRestartLoop();
            }
        }
        while (m_completedLoops > loop) {
            // Going back, the later loop is shown at its start and the previous one at its end, so
            // neither edge is skipped. No step callback runs in this direction.
            m_loopTime = 0.0;
            Render();
            --m_completedLoops;
            m_loopTime = m_duration;
            Render();
        }
        m_loopTime = loopTime;
        Render();
        Invoke(UpdateCallback);
        // The small tolerance absorbs rounding in the sums of start times, delays and loops.
        const bool atEnd = position >= FullDuration() - 1e-9;
        if (atEnd && forward && !m_complete && !rewinding) {
            Invoke(StepCompleteCallback);
            FireComplete();
        } else if (!atEnd) {
            // Leaving the end clears the flag, so a later forward pass can complete the tween
            // again.
            m_complete = false;
        }
    }
    if (rewinding) {
        // Forget the passes, so the next forward pass starts, counts and completes it again.
        m_seekPosition = -1.0;
        m_completedLoops = 0;
        m_complete = false;
    }
}

}  // namespace engine
