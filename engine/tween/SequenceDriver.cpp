/*
 * Keeps timeline items sorted by start time and turns the owner core's progress into a playhead
 * that moves them. Building grows the end time, which `Apply` multiplies by progress to get
 * seconds; `PlayTo` then compares the new playhead with the last one to choose direction. The
 * owner must be set before anything is inserted or played.
 */
#include "engine/tween/SequenceDriver.h"

#include <algorithm>

namespace engine {

void SequenceDriver::InsertItem(Item item) {
    // `upper_bound` places a new item behind those of equal start: adding 1 to starts 0, 1, 1, 2
    // gives index 3.
    const auto at = std::upper_bound(m_items.begin(), m_items.end(), item.Start,
                                     [](double start, const Item& other) { return start < other.Start; });
    m_items.insert(at, std::move(item));
}

void SequenceDriver::Insert(double start, std::unique_ptr<TweenCore> tween) {
    start = std::max(0.0, start);
    tween->SetParent(m_owner);
    // The span covers delay and loops: start 2, delay 0.5 and three 1 s loops end at 5.5. It is
    // read before the move below empties `tween`.
    m_end = std::max(m_end, start + tween->FullDuration());
    m_lastStart = start;
    InsertItem({start, std::move(tween), {}});
}

void SequenceDriver::InsertCallback(double start, std::function<void()> callback) {
    start = std::max(0.0, start);
    m_end = std::max(m_end, start);
    InsertItem({start, nullptr, std::move(callback)});
}

void SequenceDriver::AppendInterval(double seconds) {
    m_end += std::max(0.0, seconds);
}

void SequenceDriver::Apply(double progress, int increments) {
    (void)increments;  // an incremental sequence repeats like a restarting one
    PlayTo(std::clamp(progress * m_end, 0.0, m_end));
}

void SequenceDriver::OnRestartLoop() {
    // Rewinding in reverse order writes the earliest item's start values last, so they win on a
    // shared value.
    for (auto it = m_items.rbegin(); it != m_items.rend(); ++it) {
        if (it->Tween && it->Tween->IsStarted()) {
            it->Tween->Seek(0.0, true);
        }
    }
    // A playhead below 0 lets a callback placed at 0 pass the `previous < item.Start` test again.
    m_time = -1.0;
}

void SequenceDriver::PlayTo(double time) {
    if (time == m_time) {
        return;
    }
    const double previous = m_time;
    m_time = time;
    TweenCore& root = m_owner->Root();
    if (time > previous) {
        for (Item& item : m_items) {
            if (item.Tween) {
                if (time < item.Start && !item.Tween->IsStarted()) {
                    continue;
                }
                item.Tween->Seek(std::clamp(time - item.Start, 0.0, item.Tween->FullDuration()), false);
            } else if (previous < item.Start && item.Start <= time) {
                m_owner->Invoke(item.Callback);
            }
            if (root.IsDead()) {
                return;  // a callback killed the sequence
            }
        }
        return;
    }
    for (auto it = m_items.rbegin(); it != m_items.rend(); ++it) {
        if (it->Tween && it->Tween->IsStarted()) {
            it->Tween->Seek(std::clamp(time - it->Start, 0.0, it->Tween->FullDuration()), false);
            if (root.IsDead()) {
                return;
            }
        }
    }
}

}  // namespace engine
