// One countdown of the timers service.
#include "framework/Timers/TimerElement.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

namespace Corvane {

// Keeps a countdown's remaining time and its two listener lists, while the waiting is left to
// whoever drives it. The driver calls Tick and then OnUpdate for each step, and OnComplete at the
// end. Lengths in seconds pass through FromSeconds, which bounds them so that later sums stay in
// range. Both lists share one id counter and one notification walk.
TimerElement::TimerElement(Span targetTime, Listener onUpdate, Listener onComplete)
    : m_targetTime(targetTime), m_seconds(std::clamp(targetTime, -LongestSpan, LongestSpan)) {
    Append(m_onUpdate, std::move(onUpdate));
    Append(m_onComplete, std::move(onComplete));
}

TimerElement::Span TimerElement::FromSeconds(double seconds, const char* what) {
    if (!std::isfinite(seconds)) {
        throw std::invalid_argument(std::string(what) + ": " + std::to_string(seconds) +
                                    " is not a number of seconds");
    }
    // Held before the conversion: a count past the 64-bit range has no defined rounding.
    const double longest = static_cast<double>(LongestSpan.count());
    // 1.5 seconds becomes 1,500,000 microseconds here, and a half microsecond rounds away from
    // zero.
    const Span span(std::llround(std::clamp(seconds * 1e6, -longest, longest)));
    // Clamped again as a span because the double bound may be inexact: with a 64-bit count the
    // limit is 2^61 - 1, which a double rounds up to 2^61.
    return std::clamp(span, -LongestSpan, LongestSpan);
}

void TimerElement::AddTime(float time) {
    const Span added = FromSeconds(static_cast<double>(time), "TimerElement::AddTime");
    // Both lie within ±LongestSpan, so the sum cannot overflow before it is held.
    m_seconds = std::clamp(m_seconds + added, -LongestSpan, LongestSpan);
}

void TimerElement::SetRoutine(engine::RoutineHandle routine) {
    m_routine = routine;
}

void TimerElement::OnUpdate() {
    Notify(m_onUpdate);
}

void TimerElement::OnComplete() {
    // Set before the walk, so completion listeners already see IsTimeout() as true.
    m_isTimeout = true;
    Notify(m_onComplete);
}

void TimerElement::Tick() {
    m_seconds -= SecondSpan;
}

TimerElement::ListenerId TimerElement::SubscribeUpdate(Listener listener) {
    return Append(m_onUpdate, std::move(listener));
}

bool TimerElement::UnsubscribeUpdate(ListenerId id) {
    return Remove(m_onUpdate, id);
}

TimerElement::ListenerId TimerElement::SubscribeComplete(Listener listener) {
    return Append(m_onComplete, std::move(listener));
}

bool TimerElement::UnsubscribeComplete(ListenerId id) {
    return Remove(m_onComplete, id);
}

TimerElement::ListenerId TimerElement::Append(std::vector<Entry>& list, Listener listener) {
    // One counter serves both lists, so an id from one list is not found in the other. The
    // constructor's listeners take 0 and 1, and the first later subscription gets 2.
    const ListenerId id = m_nextId++;
    list.push_back(Entry{id, std::move(listener)});
    return id;
}

bool TimerElement::Remove(std::vector<Entry>& list, ListenerId id) {
    const auto found =
        std::find_if(list.begin(), list.end(), [id](const Entry& entry) { return entry.Id == id; });
    if (found == list.end()) {
        return false;
    }
    list.erase(found);
    return true;
}

void TimerElement::Notify(const std::vector<Entry>& list) {
    // A copy: listeners may change the list they are called from.
    const std::vector<Entry> snapshot = list;
    for (const Entry& entry : snapshot) {
        // Calling an empty std::function would throw and cut off the listeners after it.
        if (entry.Callback) {
            entry.Callback(*this);
        }
    }
}

}  // namespace Corvane
