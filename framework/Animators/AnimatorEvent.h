// A parameterless event that an animator raises for its listeners.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Corvane {

/// The listeners of one animator event, called in the order they were added.
class AnimatorEvent {
public:
    void AddListener(std::function<void()> listener) { m_listeners.push_back(std::move(listener)); }
    void RemoveAllListeners() { m_listeners.clear(); }
    bool Empty() const { return m_listeners.empty(); }

    /// Calls every listener; one added meanwhile runs from the next call.
    void Invoke() const {
        const std::vector<std::function<void()>> listeners = m_listeners;
        for (const auto& listener : listeners) {
            if (listener) {
                listener();
            }
        }
    }

private:
    std::vector<std::function<void()>> m_listeners;
};

}  // namespace Corvane
