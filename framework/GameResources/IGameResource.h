// The counted-resource contract: an amount of one value type, its operations and its change events.
#pragma once

#include <functional>

#include "engine/reactive/Subscription.h"

namespace Corvane {

template <class T>
class IGameResource;

/// What one operation on a counted resource did. Read-only once made.
template <class T>
struct GameResourceEventArgs {
    /// Note the order: the amount after the operation comes before the amount before it.
    GameResourceEventArgs(IGameResource<T>& resource, T postActionAmount, T preActionAmount,
                          bool successTransaction)
        : Resource(resource),
          PreActionAmount(preActionAmount),
          PostActionAmount(postActionAmount),
          SuccessTransaction(successTransaction) {}
    /// Before and after are both the resource's current amount; success is true.
    explicit GameResourceEventArgs(IGameResource<T>& resource)
        : GameResourceEventArgs(resource, resource.Amount(), resource.Amount(), true) {}

    /// The resource that changed.
    IGameResource<T>& Resource;
    const T PreActionAmount;
    const T PostActionAmount;
    const bool SuccessTransaction;
};

/// An amount of `T` (the game uses a 32-bit integer and a float) with add, take, set and test, and four
/// events. Subscribing returns a token; disposing it (or passing it to the matching `Unsubscribe`)
/// removes the listener. A listener added or removed during a notification takes effect from the next.
template <class T>
class IGameResource {
public:
    /// The listener type of all four events.
    using ResourceEvent = std::function<void(const GameResourceEventArgs<T>&)>;

    virtual ~IGameResource() = default;

    virtual T Amount() const = 0;
    virtual void Add(T value) = 0;
    virtual void Set(T value) = 0;
    /// Takes `value` when there is enough; false, with nothing changed and no event, otherwise.
    virtual bool TryGet(T value) = 0;
    /// Takes `value` without any test.
    virtual void Get(T value) = 0;
    virtual bool HasEnough(T value) const = 0;

    virtual engine::Subscription SubscribeAmountAdded(ResourceEvent listener) = 0;
    virtual void UnsubscribeAmountAdded(engine::Subscription& subscription) = 0;
    virtual engine::Subscription SubscribeAmountSets(ResourceEvent listener) = 0;
    virtual void UnsubscribeAmountSets(engine::Subscription& subscription) = 0;
    virtual engine::Subscription SubscribeAmountGets(ResourceEvent listener) = 0;
    virtual void UnsubscribeAmountGets(engine::Subscription& subscription) = 0;
    /// Hears every `Add`, `Get`, `Set` and successful `TryGet`, before the operation's own listeners.
    virtual engine::Subscription SubscribeAmountChanged(ResourceEvent listener) = 0;
    virtual void UnsubscribeAmountChanged(engine::Subscription& subscription) = 0;
};

}  // namespace Corvane
