// A group of subscriptions disposed together.
#pragma once

#include "engine/reactive/Subscription.h"

#include <cstddef>
#include <vector>

namespace engine {

/// Holds many subscriptions and disposes them all at once, in the order they were added. Disposing
/// twice does nothing; a subscription added after disposal is disposed at once. Like `Subscription`,
/// destroying the group does not unsubscribe. Move-only; main thread only.
class CompositeSubscription {
public:
    CompositeSubscription() = default;
    CompositeSubscription(const CompositeSubscription&) = delete;
    CompositeSubscription& operator=(const CompositeSubscription&) = delete;
    CompositeSubscription(CompositeSubscription&&) noexcept = default;
    CompositeSubscription& operator=(CompositeSubscription&&) noexcept = default;
    ~CompositeSubscription() = default;

    /// Takes `subscription` into the group (disposes it at once if the group is already disposed).
    CompositeSubscription& Add(Subscription subscription);

    /// Disposes every held subscription and empties the group; later calls do nothing.
    void Dispose();

    bool IsDisposed() const { return m_disposed; }
    /// Number of subscriptions held (and not yet disposed).
    std::size_t Size() const { return m_subscriptions.size(); }

private:
    std::vector<Subscription> m_subscriptions;
    bool m_disposed = false;
};

}  // namespace engine
