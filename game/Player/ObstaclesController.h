// The saucer's hover over what lies under it, and the bump back from obstacles it may not fly through.
#pragma once

#include <vector>

#include "engine/base/Object.h"
#include "engine/core/Transform.h"
#include "framework/Animators/AnimatorElement.h"
#include "framework/Controllers/BaseController.h"
#include "game/Player/IControlable.h"
#include "game/Player/ObstacleProberModel.h"

namespace engine {
class Collider;
struct Collision;
}  // namespace engine

namespace Quellar::Scripts {

class PlayerConfig;
class PlayerController;
class PlayerMovement;

/// On the saucer's probe object (a child of the saucer with a kinematic body of its own, so that its
/// contacts reach this component and not the saucer's; the saucer's own colliders are ignored), bound in
/// the saucer's container as one of its `IControlable`s. Each physics step it takes the highest point the
/// probe touched during the last step (solid contacts and overlapped colliders, skipping objects whose
/// `IOverrideObstacleProber` says not to react), and moves every lift target's world height toward that
/// point plus `DefaultDistance` within [`MinY`, `MaxY`] at `SpeedWhenObstacle`, or back to `MinY` at
/// `SpeedOnReturn` when it touched nothing. A solid contact with an obstacle that cannot be flown through
/// bumps the body to the contact and back, with control taken away for the bump.
class ObstaclesController : public Corvane::BaseController, public IControlable {
public:
    using ContainerInterfaces = engine::AddInterfaces<Corvane::BaseController, IControlable>;

    void TakeControl() override { m_model.TakeControl(); }
    void GiveControl() override { m_model.GiveControl(); }

    const ObstacleProberModel& Model() const { return m_model; }

    // Code-built saucers (tests, tools).
    ObstacleProberModel& Model() { return m_model; }
    std::vector<engine::Ref<engine::Transform>>& LiftTargets() { return m_liftTargets; }
    void SetOnHitAnimator(Corvane::AnimatorElement* animator) { m_onHitAnimator.Reset(animator); }

    void InjectDependencies(engine::Container& container) override;
    void OnCreated() override;
    void OnFixedUpdate() override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnTriggerStay(engine::Collider& other) override;

    template <class V>
    void VisitFields(V& v) {
        BaseController::VisitFields(v);
        v("m_model", m_model);
        v("m_liftTargets", m_liftTargets);
        v("m_onHitAnimator", m_onHitAnimator);
    }

private:
    /// Not a part of the saucer, and not overridden to be ignored.
    bool ReactsOn(const engine::Collider& other) const;
    void OnHit(const engine::Collision& collision);

    ObstacleProberModel m_model;
    engine::Ref<PlayerConfig> m_playerConfig;
    std::vector<engine::Ref<engine::Transform>> m_liftTargets;
    engine::Ref<Corvane::AnimatorElement> m_onHitAnimator;
    engine::Ref<PlayerMovement> m_playerMovement;
    engine::Ref<PlayerController> m_playerController;
};

}  // namespace Quellar::Scripts
