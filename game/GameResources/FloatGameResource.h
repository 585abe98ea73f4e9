// A real-number counted resource that also offers the whole-number contract. Nothing in the game makes
// one yet; it follows the same event order as the whole-number resource.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/reactive/Event.h"
#include "framework/GameResources/EventGameResource.h"

namespace Quellar::Scripts {

/// `Add`, `Get` and `Set` change the amount, raise the float event of that action (its first listener
/// forwards to the float `AmountChanged`), then the whole-number event of that action through `AsInt()`
/// with the amounts before and after rounded to the nearest integer, halves to even (its first listener
/// forwards to the whole-number `AmountChanged`). `HasEnough(v)` is `v <= amount`. The whole-number
/// operations convert and forward to the float ones; the whole-number `Amount` is the rounded amount.
class FloatGameResource : public Corvane::EventGameResource<float> {
public:
    using IntArgs = Corvane::GameResourceEventArgs<std::int32_t>;

    FloatGameResource() : m_int(*this) {}
    explicit FloatGameResource(float amount) : EventGameResource(amount), m_int(*this) {}

    void Add(float value) override {
        const float pre = m_amount;
        EventGameResource::Add(value);
        m_int.Raise(m_int.m_added, pre, m_amount);
    }
    void Get(float value) override {
        const float pre = m_amount;
        EventGameResource::Get(value);
        m_int.Raise(m_int.m_gets, pre, m_amount);
    }
    void Set(float value) override {
        const float pre = m_amount;
        EventGameResource::Set(value);
        m_int.Raise(m_int.m_sets, pre, m_amount);
    }

    /// The whole-number contract of this resource.
    Corvane::IGameResource<std::int32_t>& AsInt() { return m_int; }

    /// `value` rounded to the nearest integer, halves to even, held within the 32-bit range.
    static std::int32_t RoundHalfToEven(float value) {
        double rounded = std::round(static_cast<double>(value));
        if (std::fabs(static_cast<double>(value) - std::trunc(static_cast<double>(value))) == 0.5) {
            rounded = 2.0 * std::round(static_cast<double>(value) / 2.0);
        }
        if (std::isnan(rounded)) {
            return 0;
        }
        if (rounded >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
            return std::numeric_limits<std::int32_t>::max();
        }
        if (rounded <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) {
            return std::numeric_limits<std::int32_t>::min();
        }
        return static_cast<std::int32_t>(rounded);
    }

private:
    class IntView final : public Corvane::IGameResource<std::int32_t> {
    public:
        explicit IntView(FloatGameResource& owner) : m_owner(owner) {
            for (engine::Event<const IntArgs&>* event : {&m_added, &m_gets, &m_sets}) {
                event->Subscribe([this](const IntArgs& args) { m_changed.Invoke(args); });
            }
        }
        IntView(const IntView&) = delete;
        IntView& operator=(const IntView&) = delete;

        std::int32_t Amount() const override { return RoundHalfToEven(m_owner.Amount()); }
        void Add(std::int32_t value) override { m_owner.Add(static_cast<float>(value)); }
        void Set(std::int32_t value) override { m_owner.Set(static_cast<float>(value)); }
        bool TryGet(std::int32_t value) override { return m_owner.TryGet(static_cast<float>(value)); }
        void Get(std::int32_t value) override { m_owner.Get(static_cast<float>(value)); }
        bool HasEnough(std::int32_t value) const override {
            return m_owner.HasEnough(static_cast<float>(value));
        }

        engine::Subscription SubscribeAmountAdded(ResourceEvent listener) override {
            return m_added.Subscribe(std::move(listener));
        }
        void UnsubscribeAmountAdded(engine::Subscription& subscription) override { subscription.Dispose(); }
        engine::Subscription SubscribeAmountSets(ResourceEvent listener) override {
            return m_sets.Subscribe(std::move(listener));
        }
        void UnsubscribeAmountSets(engine::Subscription& subscription) override { subscription.Dispose(); }
        engine::Subscription SubscribeAmountGets(ResourceEvent listener) override {
            return m_gets.Subscribe(std::move(listener));
        }
        void UnsubscribeAmountGets(engine::Subscription& subscription) override { subscription.Dispose(); }
        engine::Subscription SubscribeAmountChanged(ResourceEvent listener) override {
            return m_changed.Subscribe(std::move(listener));
        }
        void UnsubscribeAmountChanged(engine::Subscription& subscription) override { subscription.Dispose(); }

        void Raise(engine::Event<const IntArgs&>& event, float pre, float post) {
            const IntArgs args(*this, RoundHalfToEven(post), RoundHalfToEven(pre), true);
            event.Invoke(args);
        }

        FloatGameResource& m_owner;
        engine::Event<const IntArgs&> m_added;
        engine::Event<const IntArgs&> m_gets;
        engine::Event<const IntArgs&> m_sets;
        engine::Event<const IntArgs&> m_changed;
    };

    IntView m_int;
};

}  // namespace Quellar::Scripts
