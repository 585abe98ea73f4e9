// The signal bus: declared signal types, fired synchronously to their subscribers.
#pragma once

#include "engine/reactive/Event.h"
#include "engine/reactive/Subscription.h"

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>

namespace engine {

/// Routes signals (plain records, named `...Signal`) from whoever fires them to whoever subscribed,
/// by the signal's type. A signal type must be declared before it is fired or subscribed to; doing
/// either with an undeclared type is a programmer's mistake and throws `std::logic_error` naming the
/// type. Firing is synchronous: subscribers run in subscription order with the same snapshot and error
/// rules as `Event` (one added during a fire first runs on the next fire; one removed during a fire still
/// runs in it if it had not run yet; an exception reaches the caller of `Fire`). Unsubscribe by
/// disposing the returned token. Main thread only.
class SignalBus {
public:
    SignalBus() = default;
    SignalBus(const SignalBus&) = delete;
    SignalBus& operator=(const SignalBus&) = delete;
    ~SignalBus() = default;

    /// Makes `TSignal` known to the bus; declaring it again does nothing.
    template <class TSignal>
    void Declare() {
        DeclareType(typeid(TSignal));
    }

    /// True once `TSignal` was declared.
    template <class TSignal>
    bool IsDeclared() const {
        return m_channels.contains(std::type_index(typeid(TSignal)));
    }

    /// Adds `listener` for `TSignal` after the existing ones. Throws `std::logic_error` when `TSignal`
    /// is not declared and `std::invalid_argument` for an empty function.
    template <class TSignal>
    Subscription Subscribe(std::function<void(const TSignal&)> listener) {
        Channel& channel = ChannelFor(typeid(TSignal), "subscribe to");
        if (!listener) {
            throw std::invalid_argument("SignalBus::Subscribe: the listener is an empty function");
        }
        return channel.Subscribe([listener = std::move(listener)](const void* signal) {
            listener(*static_cast<const TSignal*>(signal));
        });
    }

    /// Calls every subscriber of `TSignal` with `signal`, now; with none, does nothing. Throws
    /// `std::logic_error` when `TSignal` is not declared.
    template <class TSignal>
    void Fire(const TSignal& signal) {
        ChannelFor(typeid(TSignal), "fire").Invoke(&signal);
    }

    /// Number of subscribers of `TSignal` now (0 when undeclared).
    template <class TSignal>
    std::size_t SubscriberCount() const {
        auto it = m_channels.find(std::type_index(typeid(TSignal)));
        return it == m_channels.end() ? 0 : it->second.ListenerCount();
    }

private:
    // Listeners take the signal type-erased; the key of the channel guarantees the cast back.
    using Channel = Event<const void*>;

    void DeclareType(const std::type_info& type);
    /// The channel of `type`, or a `std::logic_error` naming the type and the refused `action`.
    Channel& ChannelFor(const std::type_info& type, const char* action);

    // Node-based: a channel stays in place when a subscriber declares another signal during a fire.
    std::unordered_map<std::type_index, Channel> m_channels;
};

}  // namespace engine
