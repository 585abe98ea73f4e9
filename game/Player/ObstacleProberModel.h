// What the saucer's obstacle probe touched during a physics step: the highest and lowest points.
#pragma once

#include <glm/glm.hpp>

#include "engine/base/Object.h"
#include "engine/core/Transform.h"
#include "game/Player/IControlable.h"

namespace engine {
class Collider;
struct Collision;
}  // namespace engine

namespace Quellar::Scripts {

/// Authored inside `ObstaclesController`. `m_target` is the probe: its colliders are the ones switched
/// off while control is away, and its position is where a touched trigger is measured from. Between two
/// resets it keeps the highest point seen (`maxYPoint`, read by the lift) and the lowest (read by nothing).
class ObstacleProberModel : public IControlable {
public:
    ObstacleProberModel() { Reset(); }

    /// The first contact point of `collision` counts; a collision that reports no point is skipped.
    void GetCollisionExtremum(const engine::Collision& collision);
    /// The point of `collider` closest to the probe's position counts (nothing without a probe).
    void GetTriggerExtremum(const engine::Collider& collider);
    /// Forgets the points: the lowest at +∞, the highest at −∞, neither seen.
    void Reset();

    /// Stops probing and switches the probe's colliders off.
    void TakeControl() override;
    /// Probes again, with the probe's colliders back on.
    void GiveControl() override;

    bool IsAnyMinY() const { return m_isAnyMinY; }
    glm::vec3 minYPoint() const { return m_minYPoint; }
    bool IsAnyMaxY() const { return m_isAnyMaxY; }
    glm::vec3 maxYPoint() const { return m_maxYPoint; }
    bool IsActive() const { return m_isActive; }
    engine::Transform* Target() const { return m_target.Get(); }
    void SetTarget(engine::Transform* target) { m_target.Reset(target); }

    template <class V>
    void VisitFields(V& v) {
        v("m_target", m_target);
    }

private:
    void Compare(const glm::vec3& point);
    void SetCollidersEnabled(bool enabled);

    engine::Ref<engine::Transform> m_target;
    bool m_isAnyMinY = false;
    glm::vec3 m_minYPoint{0.0f};
    bool m_isAnyMaxY = false;
    glm::vec3 m_maxYPoint{0.0f};
    bool m_isActive = true;
};

}  // namespace Quellar::Scripts
