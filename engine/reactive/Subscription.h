// The token returned by every subscription: disposing it removes the listener.
#pragma once

#include <functional>

namespace engine {

/// A move-only token for one subscription. `Dispose` removes the listener; disposing twice, or after
/// the source is gone, does nothing. Destroying the token does NOT unsubscribe: a listener stays
/// subscribed until its token is disposed or its source dies, so a token may be dropped on purpose.
/// To end a subscription with its owner, hand the disposer to the owner (see `TakeDisposer`).
/// Main thread only.
class Subscription {
public:
    /// An empty token: disposing it does nothing.
    Subscription() = default;
    /// A token whose disposal runs `dispose` once (an empty function gives an empty token).
    explicit Subscription(std::function<void()> dispose);

    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept;
    /// Replaces the held subscription; the one held before is dropped, not disposed.
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() = default;

    /// Removes the listener; later calls do nothing.
    void Dispose();

    /// Hands the disposal over to the caller and leaves this token empty. The returned function may
    /// be copied and called any number of times; only the first call removes the listener. It is how
    /// an owner (a scene object, a routine) ends its subscriptions when it is destroyed.
    std::function<void()> TakeDisposer();

    /// Ends this subscription when `owner` (a `SceneObject` or a `Component`: anything with
    /// `AddDisposer`) is destroyed; the token is left empty.
    template <class Owner>
    void AddTo(Owner& owner) {
        if (m_dispose) {
            owner.AddDisposer(TakeDisposer());
        }
    }

    /// True until the token is disposed, moved from, or has handed its disposer over.
    bool IsHeld() const { return static_cast<bool>(m_dispose); }

private:
    std::function<void()> m_dispose;
};

}  // namespace engine
