// One countdown of the timers service: its lengths, its routine and its tick and end listeners.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/routine/Routine.h"

namespace Corvane {

/// A countdown in whole seconds, run by `TimersController`. The remaining time starts at the target
/// length and drops by one second per tick; the target length is kept as asked for.
///
/// Listener lists are ordered; a listener may be in a list more than once (each subscription has its
/// own id). An empty listener is kept and skipped when called. A notification walks the list as it was
/// when the notification started: a listener added or removed meanwhile takes effect from the next one.
class TimerElement {
public:
    /// Time spans in whole microseconds, so adding and ticking stay exact.
    using Span = std::chrono::microseconds;
    using Listener = std::function<void(TimerElement&)>;
    using ListenerId = uint64_t;

    /// One second.
    static constexpr Span SecondSpan = std::chrono::seconds(1);
    /// The longest remaining time either way (about 73,000 years): longer lengths and sums stop here, so
    /// adding and ticking never overflow.
    static constexpr Span LongestSpan = Span::max() / 4;

    /// `seconds` as a span, held to ±`LongestSpan`; a value that is not finite is refused with
    /// `std::invalid_argument`, naming `what`.
    static Span FromSeconds(double seconds, const char* what);

    /// Both spans are `targetTime` (the remaining one held to ±`LongestSpan`); the two listeners start
    /// their lists (empty ones too).
    TimerElement(Span targetTime, Listener onUpdate, Listener onComplete);
    virtual ~TimerElement() = default;
    TimerElement(const TimerElement&) = delete;
    TimerElement& operator=(const TimerElement&) = delete;

    /// The remaining time (below zero once the countdown has run out).
    Span Remain() const { return m_seconds; }
    /// The length asked for at creation.
    Span TargetTime() const { return m_targetTime; }
    /// The running countdown (empty once it has ended or was stopped).
    engine::RoutineHandle Routine() const { return m_routine; }
    /// True once the end has been announced.
    bool IsTimeout() const { return m_isTimeout; }

    /// Adds `time` seconds to the remaining time (negative shortens), held to ±`LongestSpan`; a value that
    /// is not finite is refused with `std::invalid_argument`.
    virtual void AddTime(float time);
    virtual void SetRoutine(engine::RoutineHandle routine);
    /// Calls every update listener in list order with this timer.
    virtual void OnUpdate();
    /// Marks the timer as timed out, then calls every completion listener in list order.
    virtual void OnComplete();
    /// The remaining time drops by one second.
    virtual void Tick();
    virtual ListenerId SubscribeUpdate(Listener listener);
    /// Removes that subscription; false when it is not in the list.
    virtual bool UnsubscribeUpdate(ListenerId id);
    virtual ListenerId SubscribeComplete(Listener listener);
    /// Removes that subscription; false when it is not in the list.
    virtual bool UnsubscribeComplete(ListenerId id);

private:
    struct Entry {
        ListenerId Id;
        Listener Callback;
    };

    ListenerId Append(std::vector<Entry>& list, Listener listener);
    static bool Remove(std::vector<Entry>& list, ListenerId id);
    void Notify(const std::vector<Entry>& list);

    Span m_targetTime;
    Span m_seconds;
    std::vector<Entry> m_onUpdate;
    std::vector<Entry> m_onComplete;
    engine::RoutineHandle m_routine;
    bool m_isTimeout = false;
    ListenerId m_nextId = 0;
};

}  // namespace Corvane
