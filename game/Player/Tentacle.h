// One tentacle: its tail chain, its pose and what it holds.
#pragma once

#include <functional>

#include "engine/anim/BoneChain.h"
#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/Objects/ITriggerOnSinkZone.h"
#include "game/Player/TentacleConfig.h"
#include "game/Player/TentacleStateController.h"

namespace Quellar::Scripts {

class TentaclesController;

/// Reaches for the thing it holds (its tail chain's reach target), and pulls it to the owner's grab
/// point when the catch completes. While it pulls (`Eat`) it keeps its target: a drop is ignored.
class Tentacle : public engine::Component {
public:
    using GrabCallback = std::function<void(ITriggerOnSinkZone&)>;

    /// Holds `target` and reaches for its body.
    void SetTarget(ITriggerOnSinkZone& target);
    /// Lets go; reaches for nothing again (its end bone).
    void RemoveTarget();
    void Idle() { SetPose(TentacleState::Idle); }
    void Catch() { SetPose(TentacleState::Catch); }
    void Eat() { SetPose(TentacleState::Eat); }
    /// `Eat`, then pulls the held body to the grab point in 0.6 s; at the end calls `callback` with the
    /// target held when the pull began (unless it is gone by then), then `Idle` and lets go.
    void Grab(GrabCallback callback);

    ITriggerOnSinkZone* Target() const { return m_target.Get(); }
    bool Occupied() const { return m_target.Get() != nullptr; }
    TentacleState State() const;
    engine::BoneChain* TailChain() const { return m_tailChain.Get(); }
    TentaclesController* Owner() const { return m_tentaclesController.Get(); }
    void SetOwner(TentaclesController* owner) { m_tentaclesController.Reset(owner); }

    template <class V>
    void VisitFields(V& v) {
        v("m_tailChain", m_tailChain);
        v("m_tentacleStateController", m_tentacleStateController);
        v("m_endBone", m_endBone);
    }

    /// Seconds of the pull to the grab point.
    static constexpr float GrabDuration = 0.6f;

private:
    void SetPose(TentacleState state);
    void FinishGrab(const engine::Ref<ITriggerOnSinkZone>& target, const GrabCallback& callback,
                    bool arrived);

    engine::Ref<engine::BoneChain> m_tailChain;
    engine::Ref<TentacleStateController> m_tentacleStateController;
    engine::Ref<engine::Transform> m_endBone;
    engine::Ref<TentaclesController> m_tentaclesController;
    engine::Ref<ITriggerOnSinkZone> m_target;
    engine::Tween m_grabTween;
};

}  // namespace Quellar::Scripts
