// A reactive value: subscribers get the current value at once and then each change.
#pragma once

#include "engine/reactive/ReadOnlyProperty.h"
#include "engine/reactive/Subscription.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

/// A value that tells its subscribers when it changes.
///
/// `SetValue` notifies only when the new value differs from the old one (by `operator==`);
/// `SetValueAndForceNotify` always notifies. The value is stored before any subscriber is called.
/// Subscribers run in subscription order with the same snapshot rule as `Event`, and receive the
/// property's current value: when a subscriber changes the value, the new value is delivered to every
/// subscriber first (a nested notification), and the outer notification then goes on with the current
/// value, so the last value each subscriber sees is the value the property holds. An exception thrown
/// by a subscriber reaches the caller of the setter (the value stays set).
///
/// Neither copyable nor movable (its views share its state); main thread only.
template <class T>
class Property {
public:
    /// A property holding a value-initialised `T`.
    Property() : m_state(std::make_shared<detail::PropertyState<T>>()) {}
    explicit Property(T initial) : m_state(std::make_shared<detail::PropertyState<T>>(std::move(initial))) {}

    Property(const Property&) = delete;
    Property& operator=(const Property&) = delete;
    Property(Property&&) = delete;
    Property& operator=(Property&&) = delete;
    ~Property() = default;

    const T& Value() const { return m_state->Value; }

    /// Stores `value` and notifies, unless it equals the current value.
    void SetValue(T value) {
        if (m_state->Value == value) {
            return;
        }
        SetValueAndForceNotify(std::move(value));
    }

    /// Stores `value` and notifies, even when it equals the current value.
    void SetValueAndForceNotify(T value) {
        // Kept alive through the notification: a subscriber may destroy the property.
        const std::shared_ptr<detail::PropertyState<T>> state = m_state;
        state->Value = std::move(value);
        state->Changed.Invoke(state->Value);
    }

    /// Calls `listener` at once with the current value, then with each new value. When the initial
    /// call throws, nothing is subscribed.
    Subscription Subscribe(std::function<void(const T&)> listener) const {
        return AsReadOnly().Subscribe(std::move(listener));
    }

    /// The read-and-subscribe view of this property.
    ReadOnlyProperty<T> AsReadOnly() const { return ReadOnlyProperty<T>(*this); }

    /// Number of subscribers now.
    std::size_t ListenerCount() const { return m_state->Changed.ListenerCount(); }

private:
    friend class ReadOnlyProperty<T>;

    // Shared with the read-only views, so a view kept across frames never dangles.
    std::shared_ptr<detail::PropertyState<T>> m_state;
};

}  // namespace engine
