// The read-and-subscribe view of a reactive property.
#pragma once

#include "engine/reactive/Event.h"
#include "engine/reactive/Subscription.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

namespace engine {

template <class T>
class Property;

namespace detail {

/// What a property and its views share: the value and the change event.
template <class T>
struct PropertyState {
    template <class... A>
    explicit PropertyState(A&&... args) : Value(std::forward<A>(args)...) {}

    T Value;
    Event<const T&> Changed;
};

}  // namespace detail

/// A view of a `Property<T>` that can read the value and subscribe, but not set. Cheap to copy.
/// The view shares the property's state, so it stays valid after the property is destroyed: it then
/// reads the last value, and its subscribers are never called again.
template <class T>
class ReadOnlyProperty {
public:
    /// The view of `property`; implicit, so a getter can return its property as a view.
    ReadOnlyProperty(const Property<T>& property) : m_state(property.m_state) {}

    const T& Value() const { return m_state->Value; }

    /// Calls `listener` at once with the current value, then with each new value. When the initial
    /// call throws, nothing is subscribed. See `Property` for the order of notifications.
    Subscription Subscribe(std::function<void(const T&)> listener) const {
        if (!listener) {
            throw std::invalid_argument("ReadOnlyProperty::Subscribe: the listener is an empty function");
        }
        // Kept alive through the call: the listener may destroy the property.
        const std::shared_ptr<detail::PropertyState<T>> state = m_state;
        listener(state->Value);
        return state->Changed.Subscribe(std::move(listener));
    }

    /// Number of subscribers now.
    std::size_t ListenerCount() const { return m_state->Changed.ListenerCount(); }

private:
    // Shared with the property so that a view kept across frames never dangles.
    std::shared_ptr<detail::PropertyState<T>> m_state;
};

}  // namespace engine
