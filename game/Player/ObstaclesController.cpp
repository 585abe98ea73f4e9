// The saucer's hover over what lies under it, and the bump back from obstacles it may not fly through.
#include "game/Player/ObstaclesController.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/tween/Tweens.h"
#include "game/Player/IOverrideObstacleProber.h"
#include "game/Player/PlayerConfig.h"
#include "game/Player/PlayerController.h"
#include "game/Player/PlayerMovement.h"

namespace Quellar::Scripts {

// Steers the height of the lift targets and plays the bump against an obstacle that cannot be
// flown through. Collision and trigger callbacks first pass through ReactsOn and then leave their
// points in m_model. OnFixedUpdate turns the highest point into a goal height, eases every live
// lift target toward it and empties the model for the next round. A solid contact also goes on to
// OnHit, which takes control through the PlayerController, runs two chained moves on the
// movement's target and gives control back after the second.
void ObstaclesController::InjectDependencies(engine::Container& container) {
    BaseController::InjectDependencies(container);
    m_playerConfig.Reset(container.TryResolve<PlayerConfig>());
    m_playerMovement.Reset(container.TryResolve<PlayerMovement>());
    m_playerController.Reset(container.TryResolve<PlayerController>());
}

void ObstaclesController::OnCreated() {
    // Unless the probe is authored elsewhere, it is this object with its colliders.
    if (!m_model.Target()) {
        m_model.SetTarget(&GetTransform());
    }
}

// Climbs from the touched object through its parents and rejects the collider if the saucer is met
// on the way. Without a player the climb is skipped and nothing is rejected as the saucer's own.
// The override is looked up on the collider's own object alone, so one placed on a parent has no
// effect.
bool ObstaclesController::ReactsOn(const engine::Collider& other) const {
    // The saucer's own colliders ride along with the probe: they are never under it.
    const PlayerController* player = m_playerController.Get();
    const engine::SceneObject* saucer = player ? &player->GetObject() : nullptr;
    for (const engine::SceneObject* object = &other.GetObject(); saucer && object;
         object = object->Parent()) {
        if (object == saucer) {
            return false;
        }
    }
    const auto* override = other.GetObject().GetComponent<IOverrideObstacleProber>();
    return !override || override->ReactOnThis();
}

// ReactsOn gates the bump as well as the height: an obstacle whose override says not to react
// never reaches OnHit, whatever its CanMove says.
void ObstaclesController::OnCollisionStay(const engine::Collision& collision) {
    if (!m_model.IsActive() || !collision.OtherCollider || !ReactsOn(*collision.OtherCollider)) {
        return;
    }
    m_model.GetCollisionExtremum(collision);
    OnHit(collision);
}

void ObstaclesController::OnTriggerStay(engine::Collider& other) {
    if (!m_model.IsActive() || !ReactsOn(other)) {
        return;
    }
    m_model.GetTriggerExtremum(other);
}

void ObstaclesController::OnFixedUpdate() {
    const PlayerConfig* config = m_playerConfig.Get();
    if (!m_model.IsActive() || !config) {
        return;
    }
    const ObstacleProberContext& context = config->ObstacleProberCtx();
    float height = 0.0f;
    float rate = 0.0f;
    // With MinY 4, MaxY 10 and DefaultDistance 2, a point at y 3 gives height 5, one at y 1 is
    // raised to 4 and one at y 12 is held at 10.
    if (m_model.IsAnyMaxY()) {
        // Into [MinY, MaxY]; should the two be authored the wrong way round, the lower one wins, as it
        // does over open ground.
        height =
            std::min(std::max(m_model.maxYPoint().y + context.DefaultDistance, context.MinY), context.MaxY);
        rate = context.SpeedWhenObstacle;
    } else {
        height = std::min(context.MinY, context.MaxY);
        rate = context.SpeedOnReturn;
    }
    // The rate is a share of the remaining gap per second, not a speed in units. Rate 5 with a
    // 0.02 s step gives 0.1, so a gap of 2 closes by 0.2, then by 0.18. The clamp keeps a large
    // rate from overshooting.
    const float fraction = std::clamp(rate * GetScene().GetTime().FixedDeltaTime(), 0.0f, 1.0f);
    for (const engine::Ref<engine::Transform>& ref : m_liftTargets) {
        engine::Transform* target = ref.Get();
        if (!target) {
            continue;
        }
        glm::vec3 position = target->Position();
        // A whole step lands exactly on the height.
        position.y = fraction >= 1.0f ? height : position.y + (height - position.y) * fraction;
        target->SetPosition(position);
    }
    // Without this the highest point ever touched would hold the targets up after the obstacle is
    // gone.
    m_model.Reset();
}

// Relies on OnCollisionStay having checked OtherCollider. An obstacle without an override never
// bumps.
void ObstaclesController::OnHit(const engine::Collision& collision) {
    const auto* override = collision.OtherCollider->GetObject().GetComponent<IOverrideObstacleProber>();
    if (!override || override->CanMove() || collision.Contacts.empty()) {
        return;
    }
    PlayerController* player = m_playerController.Get();
    PlayerMovement* movement = m_playerMovement.Get();
    engine::Transform* body = movement ? movement->Target() : nullptr;
    const PlayerConfig* config = m_playerConfig.Get();
    // The bump hands control back through the saucer's controller; without one it would never return.
    if (!player || !body || !config) {
        return;
    }
    // Comes before the moves: while this component is among the saucer's controls, its model goes
    // inactive too, so further contacts cannot start a second bump.
    player->SetControlState(false);

    const HitProberContext hit = config->HitProberCtx();
    const glm::vec3 start = body->Position();
    const glm::vec3 contact = collision.Contacts.front().Point;
    // Points toward the contact, flattened. From start (0, 5, 0) and contact (3, 6, 4) it becomes
    // (0.6, 0, 0.8), and Magnitude 2 ends the bump at (-1.2, 5, -1.6). A contact straight above or
    // below gives zero, so the body returns to its start.
    glm::vec3 away = contact - start;
    away.y = 0.0f;
    const float length = glm::length(away);
    away = length > 1e-5f ? away / length : glm::vec3(0.0f);
    const glm::vec3 end = start - away * hit.Magnitude;

    // The callbacks run later, so they hold Refs and check them again rather than keep raw
    // pointers.
    engine::Ref<ObstaclesController> self(this);
    engine::Ref<engine::Transform> bodyRef(body);
    engine::Tweens::Move(*body, contact, hit.m_moveTime)
        .SetEase(hit.HitEase)
        .OnComplete([self, bodyRef, end, hit] {
            ObstaclesController* controller = self.Get();
            engine::Transform* moved = bodyRef.Get();
            if (!controller || !moved) {
                return;
            }
            if (Corvane::AnimatorElement* animator = controller->m_onHitAnimator.Get()) {
                animator->Show({}, 0.0f);
            }
            engine::Tweens::Move(*moved, end, hit.m_moveTime).SetEase(hit.HitEase).OnComplete([self] {
                ObstaclesController* back = self.Get();
                if (PlayerController* saucer = back ? back->m_playerController.Get() : nullptr) {
                    saucer->SetControlState(true);
                }
            });
        });
}

}  // namespace Quellar::Scripts
