// The component form of an obstacle's override for the saucer's prober.
#pragma once

#include "engine/core/Component.h"
#include "engine/di/Container.h"
#include "game/Player/IOverrideObstacleProber.h"

namespace Quellar::Scripts {

/// On an obstacle: the prober ignores the object unless `ReactOnThis`, and bumps the saucer back from it
/// only when `CanMove` is false.
class MonoOverrideObstacleProber : public engine::Component, public IOverrideObstacleProber {
public:
    using ContainerInterfaces = engine::Interfaces<IOverrideObstacleProber>;

    bool ReactOnThis() const override { return m_reactOnThis; }
    bool CanMove() const override { return m_canMove; }

    MonoOverrideObstacleProber& SetReactOnThis(bool react) {
        m_reactOnThis = react;
        return *this;
    }
    MonoOverrideObstacleProber& SetCanMove(bool canMove) {
        m_canMove = canMove;
        return *this;
    }

    template <class V>
    void VisitFields(V& v) {
        v("m_reactOnThis", m_reactOnThis);
        v("m_canMove", m_canMove);
    }

private:
    bool m_reactOnThis = false;
    bool m_canMove = true;
};

}  // namespace Quellar::Scripts
