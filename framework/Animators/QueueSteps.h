// The steps of one pass of a queue of animated elements: each advance starts the next one.
#pragma once

#include <cstddef>
#include <functional>
#include <utility>

namespace Corvane {

/// The steps of one pass of a queue: each `Advance` starts the next child. An `Advance` asked for while a
/// step runs (a child that finishes within its own `Show`) takes effect as soon as that step returns.
class QueueSteps {
public:
    /// `step(i)` starts child i; the first `Advance` runs `first` before child 0.
    QueueSteps(std::size_t count, std::function<void()> first, std::function<void(std::size_t)> step)
        : m_count(count), m_first(std::move(first)), m_step(std::move(step)) {}

    void Advance();

private:
    std::size_t m_count;
    std::function<void()> m_first;
    std::function<void(std::size_t)> m_step;
    std::size_t m_next = 0;
    bool m_started = false;
    bool m_running = false;
    int m_pending = 0;
};

}  // namespace Corvane
