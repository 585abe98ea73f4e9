// Switches a tentacle among its poses by tweening its tail chain toward each pose's config.
#pragma once

#include <vector>

#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "game/Player/TentacleConfig.h"
#include "game/Player/TentaclePropertyTweener.h"

namespace Quellar::Scripts {

/// Enters `Idle` when created. A state change kills the tweens of the state being left, then tweens the
/// nine numbers of the tail chain toward the new pose's config and sets its waving at once.
class TentacleStateController : public engine::Component {
public:
    void SetState(TentacleState state);
    /// The config of the first setup for `state`; a state without one is an authoring error
    /// (`std::out_of_range` naming the state and the object).
    const TentacleConfig& GetTentacleConfig(TentacleState state) const;
    TentacleState GetTentacleState() const { return m_tentacleState; }
    TentaclePropertyTweener* PropertyAnimator() const { return m_propertyTweener.Get(); }

    void OnCreated() override;

    template <class V>
    void VisitFields(V& v) {
        v("m_tentacleSetups", m_tentacleSetups);
        v("m_propertyTweener", m_propertyTweener);
    }

private:
    std::vector<TentacleSetup> m_tentacleSetups;
    engine::Ref<TentaclePropertyTweener> m_propertyTweener;
    TentacleState m_tentacleState = TentacleState::Idle;
};

}  // namespace Quellar::Scripts
