// The timers service.
#include "framework/Timers/TimersController.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

namespace Corvane {

// Runs each timer as a coroutine that waits, ticks the timer and tells its listeners, with
// m_timers as the record of what is still running. Countdown adds the timer there, and Take
// removes it on both ways out, the natural end and StopTimer. Membership is therefore the signal
// by which a countdown learns that a listener stopped it.
TimersController::TimerPtr TimersController::StartTimer(float time, TimerElement::Listener onUpdate,
                                                        TimerElement::Listener onComplete) {
    const TimerElement::Span length = TimerElement::FromSeconds(time, "TimersController::StartTimer");
    auto timer = std::make_shared<TimerElement>(length, std::move(onUpdate), std::move(onComplete));
    timer->SetRoutine(StartRoutine(Countdown(timer)));
    return timer;
}

void TimersController::StopTimer(TimerElement& timer, bool invokeEvents) {
    // Taken out first, so a listener that stops this timer again returns early; the pointer held
    // here keeps the timer alive while its listeners run.
    const TimerPtr running = Take(timer);
    if (!running) {
        return;
    }
    running->Routine().Stop();
    if (invokeEvents) {
        running->OnUpdate();
        running->OnComplete();
    }
}

engine::Routine TimersController::Countdown(TimerPtr timer) {
    m_timers.push_back(timer);
    // A timer of 0.5 seconds passes once, drops to -0.5, sends one update and completes after one
    // second.
    while (timer->Remain() >= TimerElement::Span::zero()) {
        co_await engine::WaitSeconds{1.0};
        timer->Tick();
        timer->OnUpdate();
        if (!IsRunning(*timer)) {
            co_return;  // an update listener stopped it
        }
    }
    Take(*timer);
    timer->OnComplete();
}

bool TimersController::IsRunning(const TimerElement& timer) const {
    return std::any_of(m_timers.begin(), m_timers.end(),
                       [&timer](const TimerPtr& t) { return t.get() == &timer; });
}

TimersController::TimerPtr TimersController::Take(const TimerElement& timer) {
    const auto found = std::find_if(m_timers.begin(), m_timers.end(),
                                    [&timer](const TimerPtr& t) { return t.get() == &timer; });
    if (found == m_timers.end()) {
        return nullptr;
    }
    TimerPtr taken = std::move(*found);
    m_timers.erase(found);
    return taken;
}

void RegisterTimerTypes(engine::TypeRegistry& types) {
    types.Register<TimersController>();
}

}  // namespace Corvane
