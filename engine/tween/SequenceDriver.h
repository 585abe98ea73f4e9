// The timeline behind a tween sequence: nested tweens and callbacks placed at times.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

/// Plays nested tweens and callbacks placed on a timeline, for a sequence's `TweenCore`.
///
/// Items are kept in order of their start time (items of equal start in the order they were added); a
/// forward pass moves them in that order, a backward pass (yoyo) in reverse, so where two items drive the
/// same value the later one wins going forward. A nested tween reads its start values when the playhead
/// first reaches it. A callback runs when the playhead passes its time going forward, so each restart
/// loop runs it again and a yoyo loop runs it on the forward pass only.
class SequenceDriver final : public ITweenDriver {
public:
    struct Item {
        double Start = 0.0;
        std::unique_ptr<TweenCore> Tween;  // null for a callback
        std::function<void()> Callback;
    };

    /// The sequence's own core (set once, by the manager, when the core is made).
    void SetOwner(TweenCore& owner) { m_owner = &owner; }

    /// Places `tween` (already taken from its manager) at `start` seconds; the timeline grows to hold it.
    void Insert(double start, std::unique_ptr<TweenCore> tween);
    /// Places `callback` at `start` seconds.
    void InsertCallback(double start, std::function<void()> callback);
    /// Lengthens the timeline by `seconds` of nothing.
    void AppendInterval(double seconds);

    /// The end of the last item (or interval), in seconds.
    double End() const { return m_end; }
    /// Where the last tween added starts (joined tweens start there too).
    double LastStart() const { return m_lastStart; }
    const std::vector<Item>& Items() const { return m_items; }

    void Apply(double progress, int increments) override;
    void OnRestartLoop() override;
    SequenceDriver* AsSequence() override { return this; }

private:
    void PlayTo(double time);
    void InsertItem(Item item);

    TweenCore* m_owner = nullptr;
    std::vector<Item> m_items;
    double m_end = 0.0;
    double m_lastStart = 0.0;
    double m_time = -1.0;  // the playhead; -1 before the first pass of a loop
};

}  // namespace engine
