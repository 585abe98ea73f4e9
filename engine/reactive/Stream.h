// A stream of values pushed to subscribers, with no current value.
#pragma once

#include "engine/reactive/Event.h"
#include "engine/reactive/Subscription.h"

#include <cstddef>
#include <functional>
#include <utility>

namespace engine {

/// A subject: `OnNext` hands a value to every subscriber; a late subscriber sees only later values.
/// Same order, snapshot and error rules as `Event`. Move-only; main thread only.
template <class T>
class Stream {
public:
    /// Adds `listener` after the existing ones. Throws `std::invalid_argument` for an empty function.
    Subscription Subscribe(std::function<void(const T&)> listener) {
        return m_event.Subscribe(std::move(listener));
    }

    /// Hands `value` to every current subscriber, in subscription order.
    void OnNext(const T& value) { m_event.Invoke(value); }

    /// Number of subscribers now.
    std::size_t ListenerCount() const { return m_event.ListenerCount(); }

private:
    Event<const T&> m_event;
};

}  // namespace engine
