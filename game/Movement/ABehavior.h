// The usual base of movement behaviours: a component holding a behaviour context.
#pragma once

#include "engine/core/Component.h"
#include "game/Movement/IBehaviour.h"

namespace Quellar::Scripts {

/// A component behaviour. `Initialize` runs when it is injected; giving and taking control set and
/// clear its context's flag.
class ABehavior : public engine::Component, public IBehaviour {
public:
    bool IsActive() const override { return m_context.IsActive(); }
    void GiveControl() override { m_context.GiveControl(); }
    void TakeControl() override { m_context.TakeControl(); }
    /// The injection method; does nothing here.
    virtual void Initialize() {}

    void OnInjected() override { Initialize(); }

    template <class V>
    void VisitFields(V& v) {
        (void)v;
    }

private:
    BehaviorContext m_context;
};

}  // namespace Quellar::Scripts
