// The timers service: countdowns in whole seconds of scaled game time.
#pragma once

#include <memory>
#include <vector>

#include "engine/data/TypeRegistry.h"
#include "framework/Controllers/BaseController.h"
#include "framework/Timers/TimerElement.h"

namespace Corvane {

/// Runs each timer as a routine of this component: the timer ticks once per second of scaled game time
/// (a time scale of 0 pauses it) and calls its update listeners after each tick. The test is strictly
/// below zero: a timer of N seconds reports N-1, N-2, ..., 0, -1 and completes right after the update
/// that reports -1, N+1 seconds after its start; one started with a negative length completes inside
/// `StartTimer` without an update. A timer leaves the running set before its end is announced, so a
/// listener that stops it again does nothing. The routines stop when this object is deactivated or
/// destroyed; such timers stay in the running set until stopped.
class TimersController : public BaseController {
public:
    using ContainerInterfaces = engine::AddInterfaces<BaseController>;

    // Shared: the service keeps a timer while it runs and callers keep it to read it or stop it, often
    // after it has ended and left the service.
    using TimerPtr = std::shared_ptr<TimerElement>;

    /// Makes a timer of `time` seconds (refused with `std::invalid_argument` when not finite, held to
    /// ±`TimerElement::LongestSpan`) and starts
    /// its countdown at once. The timer never runs when this object is not active (the routine start is
    /// refused and logged).
    virtual TimerPtr StartTimer(float time, TimerElement::Listener onUpdate,
                                TimerElement::Listener onComplete);
    /// Does nothing unless `timer` is running here. Else stops its countdown, takes it out of the running
    /// set and, if `invokeEvents`, calls its update listeners and then its completion listeners.
    virtual void StopTimer(TimerElement& timer, bool invokeEvents);

    /// The running timers, in the order they started.
    const std::vector<TimerPtr>& Timers() const { return m_timers; }

    template <class V>
    void VisitFields(V& v) {
        BaseController::VisitFields(v);
    }

private:
    engine::Routine Countdown(TimerPtr timer);
    bool IsRunning(const TimerElement& timer) const;
    /// Takes `timer` out of the running set; null when it was not there.
    TimerPtr Take(const TimerElement& timer);

    std::vector<TimerPtr> m_timers;
};

/// Registers the timers folder's types that content names (`TimersController`).
void RegisterTimerTypes(engine::TypeRegistry& types);

}  // namespace Corvane
