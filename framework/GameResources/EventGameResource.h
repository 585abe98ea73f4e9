// A counted resource whose every operation fires its own event and then the shared change event.
#pragma once

#include <limits>
#include <type_traits>

#include "engine/reactive/Event.h"
#include "framework/GameResources/BaseGameResource.h"

namespace Corvane {

/// The counted resource with events that `IntGameResource` (and a real-number counterpart) are made of.
///
/// Order of one operation: the amount changes first, so every listener reads the new `Amount`; then the
/// operation's own event (`AmountAdded`, `AmountGets` or `AmountSets`) calls its listeners in
/// subscription order with one shared record. The first listener of each of those three is the
/// resource's own forwarder (subscribed at creation, in that order), which fires `AmountChanged` with
/// the same record; so `AmountChanged` listeners run before the operation's other listeners.
///
/// Whole-number amounts saturate at the limits of `T` instead of wrapping round. Not copyable or
/// movable: the forwarders hold the resource's address.
template <class T>
class EventGameResource : public BaseGameResource<T> {
public:
    using Args = GameResourceEventArgs<T>;
    using typename IGameResource<T>::ResourceEvent;

    EventGameResource() { SubscribeForwarders(); }
    /// Starts at `amount`, without any event.
    explicit EventGameResource(T amount) : BaseGameResource<T>(amount) { SubscribeForwarders(); }
    EventGameResource(const EventGameResource&) = delete;
    EventGameResource& operator=(const EventGameResource&) = delete;

    /// Adds `value` (a negative one lowers the amount) and fires `AmountAdded`, even for 0.
    void Add(T value) override {
        const T pre = this->m_amount;
        this->m_amount = Sum(pre, value);
        const Args args(*this, this->m_amount, pre, true);
        m_amountAdded.Invoke(args);
    }
    /// Takes `value` without any test (the amount may go below zero) and fires `AmountGets`.
    void Get(T value) override {
        const T pre = this->m_amount;
        this->m_amount = Difference(pre, value);
        const Args args(*this, this->m_amount, pre, true);
        m_amountGets.Invoke(args);
    }
    /// Writes `value` and fires `AmountSets`.
    void Set(T value) override {
        const T pre = this->m_amount;
        this->m_amount = value;
        const Args args(*this, this->m_amount, pre, true);
        m_amountSets.Invoke(args);
    }
    bool HasEnough(T value) const override { return this->m_amount >= value; }

    engine::Subscription SubscribeAmountAdded(ResourceEvent listener) override {
        return m_amountAdded.Subscribe(std::move(listener));
    }
    void UnsubscribeAmountAdded(engine::Subscription& subscription) override { subscription.Dispose(); }
    engine::Subscription SubscribeAmountSets(ResourceEvent listener) override {
        return m_amountSets.Subscribe(std::move(listener));
    }
    void UnsubscribeAmountSets(engine::Subscription& subscription) override { subscription.Dispose(); }
    engine::Subscription SubscribeAmountGets(ResourceEvent listener) override {
        return m_amountGets.Subscribe(std::move(listener));
    }
    void UnsubscribeAmountGets(engine::Subscription& subscription) override { subscription.Dispose(); }
    engine::Subscription SubscribeAmountChanged(ResourceEvent listener) override {
        return m_amountChanged.Subscribe(std::move(listener));
    }
    void UnsubscribeAmountChanged(engine::Subscription& subscription) override { subscription.Dispose(); }

private:
    void SubscribeForwarders() {
        // The tokens are dropped on purpose: the forwarders live exactly as long as the events.
        for (engine::Event<const Args&>* event : {&m_amountAdded, &m_amountGets, &m_amountSets}) {
            event->Subscribe([this](const Args& args) { m_amountChanged.Invoke(args); });
        }
    }

    static T Sum(T a, T b) {
        if constexpr (std::is_integral_v<T>) {
            T result{};
            if (__builtin_add_overflow(a, b, &result)) {
                return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
            }
            return result;
        } else {
            return a + b;
        }
    }
    static T Difference(T a, T b) {
        if constexpr (std::is_integral_v<T>) {
            T result{};
            if (__builtin_sub_overflow(a, b, &result)) {
                return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
            }
            return result;
        } else {
            return a - b;
        }
    }

    engine::Event<const Args&> m_amountAdded;
    engine::Event<const Args&> m_amountSets;
    engine::Event<const Args&> m_amountGets;
    engine::Event<const Args&> m_amountChanged;
};

}  // namespace Corvane
