// One tentacle.
#include "game/Player/Tentacle.h"

#include <memory>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/Player/TentaclesController.h"

namespace Quellar::Scripts {

// Moves one tentacle through holding, pulling in and letting go. SetTarget aims the tail chain at
// a thing's transform, Grab parents that thing to the grab point and tweens it there, and
// FinishGrab reports it and returns the tentacle to rest. The pose itself lives in the state
// controller; without one, State reads Idle and pose changes do nothing.
TentacleState Tentacle::State() const {
    const TentacleStateController* states = m_tentacleStateController.Get();
    return states ? states->GetTentacleState() : TentacleState::Idle;
}

void Tentacle::SetPose(TentacleState state) {
    if (TentacleStateController* states = m_tentacleStateController.Get()) {
        states->SetState(state);
    }
}

void Tentacle::SetTarget(ITriggerOnSinkZone& target) {
    m_target.Reset(&target);
    if (engine::BoneChain* chain = m_tailChain.Get()) {
        chain->SetReachTarget(target.Target());
    }
}

void Tentacle::RemoveTarget() {
    m_target.Reset();
    if (engine::BoneChain* chain = m_tailChain.Get()) {
        chain->SetReachTarget(m_endBone.Get());
    }
}

void Tentacle::Grab(GrabCallback callback) {
    Eat();
    // The target of this grab: whatever happens to the tentacle's hold meanwhile, this one is sunk.
    const engine::Ref<ITriggerOnSinkZone> target = m_target;
    ITriggerOnSinkZone* held = target.Get();
    engine::Transform* body = held ? held->Target() : nullptr;
    if (!body) {
        // Nothing to pull: the callback is skipped, but the tentacle still goes back to Idle and
        // releases its target.
        FinishGrab(target, callback, false);
        return;
    }
    TentaclesController* owner = m_tentaclesController.Get();
    engine::Transform* grabPoint = owner ? owner->GrabPoint() : nullptr;
    // Once parented, local zero is the grab point itself, so the tween below keeps heading for it
    // while the saucer moves. With no owner or grab point, the tentacle's own object stands in.
    body->GetObject().SetParent(grabPoint ? &grabPoint->GetObject() : &GetObject(), true);
    engine::Ref<Tentacle> self(this);
    // Shared by the two callbacks: whichever runs first (completion, or the body's death) finishes.
    auto finished = std::make_shared<bool>(false);
    m_grabTween = engine::Tweens::LocalMove(*body, glm::vec3(0.0f), GrabDuration);
    m_grabTween.OnComplete([self, target, callback, finished]() {
        if (*finished) {
            return;
        }
        *finished = true;
        if (Tentacle* tentacle = self.Get()) {
            tentacle->FinishGrab(target, callback, true);
        }
    });
    m_grabTween.OnKill([self, target, callback, finished]() {
        if (*finished) {
            return;
        }
        *finished = true;
        if (Tentacle* tentacle = self.Get()) {
            tentacle->FinishGrab(target, callback, false);
        }
    });
}

void Tentacle::FinishGrab(const engine::Ref<ITriggerOnSinkZone>& target, const GrabCallback& callback,
                          bool arrived) {
    // The callback can run code that destroys this tentacle, so it is looked up again through the
    // reference before it is touched.
    engine::Ref<Tentacle> self(this);
    // Runs before Idle: while the pose is still Eat, the owner's Drop leaves this tentacle alone.
    if (ITriggerOnSinkZone* alive = target.Get(); alive && arrived && callback) {
        callback(*alive);
    }
    if (Tentacle* tentacle = self.Get()) {
        tentacle->Idle();
        tentacle->RemoveTarget();
    }
}

}  // namespace Quellar::Scripts
