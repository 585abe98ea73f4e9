// A counted resource a component listens to, held so that its death is noticed.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Component.h"
#include "framework/GameResources/IGameResource.h"

namespace Quellar::Scripts {

/// Listens to a resource's `AmountChanged` until the owner component is destroyed or the binding is
/// reset, and answers the resource only while it lives: the listener carries a token that dies with the
/// resource's events, so a resource destroyed first reads as null instead of dangling.
template <class T>
class BoundResource {
public:
    using Listener = std::function<void(const Corvane::GameResourceEventArgs<T>&)>;

    /// Drops an earlier binding, then listens to `resource` with `listener`.
    void Bind(engine::Component& owner, Corvane::IGameResource<T>& resource, Listener listener) {
        Reset();
        auto token = std::make_shared<int>(0);
        m_alive = token;
        m_resource = &resource;
        m_dispose = resource
                        .SubscribeAmountChanged(
                            [token, listener = std::move(listener)](
                                const Corvane::GameResourceEventArgs<T>& args) { listener(args); })
                        .TakeDisposer();
        owner.AddDisposer(m_dispose);
    }
    /// Stops listening; harmless to repeat.
    void Reset() {
        if (m_dispose) {
            m_dispose();
        }
        m_dispose = {};
        m_alive.reset();
        m_resource = nullptr;
    }
    /// The resource while it lives and is bound (valid within the call), else null.
    Corvane::IGameResource<T>* Get() const { return m_alive.expired() ? nullptr : m_resource; }

private:
    Corvane::IGameResource<T>* m_resource = nullptr;
    std::weak_ptr<int> m_alive;
    std::function<void()> m_dispose;
};

}  // namespace Quellar::Scripts
