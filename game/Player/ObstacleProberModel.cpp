// What the saucer's obstacle probe touched during a physics step: the highest and lowest points.
#include "game/Player/ObstacleProberModel.h"

#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace Quellar::Scripts {

void ObstacleProberModel::GetCollisionExtremum(const engine::Collision& collision) {
    // An exit, or a contact the narrow phase has already dropped, carries no point to read.
    if (collision.Contacts.empty()) {
        return;
    }
    Compare(collision.Contacts.front().Point);
}

void ObstacleProberModel::GetTriggerExtremum(const engine::Collider& collider) {
    const engine::Transform* probe = m_target.Get();
    if (!probe) {
        return;
    }
    Compare(collider.ClosestPoint(probe->Position()));
}

void ObstacleProberModel::Compare(const glm::vec3& point) {
    if (point.y > m_maxYPoint.y) {
        m_maxYPoint = point;
        m_isAnyMaxY = true;
    }
    if (point.y < m_minYPoint.y) {
        m_minYPoint = point;
        m_isAnyMinY = true;
    }
}

void ObstacleProberModel::Reset() {
    constexpr float inf = std::numeric_limits<float>::infinity();
    m_minYPoint = glm::vec3(inf);
    m_maxYPoint = glm::vec3(-inf);
    m_isAnyMinY = false;
    m_isAnyMaxY = false;
}

void ObstacleProberModel::TakeControl() {
    m_isActive = false;
    SetCollidersEnabled(false);
}

void ObstacleProberModel::GiveControl() {
    m_isActive = true;
    SetCollidersEnabled(true);
}

void ObstacleProberModel::SetCollidersEnabled(bool enabled) {
    engine::Transform* probe = m_target.Get();
    if (!probe) {
        return;
    }
    for (engine::Collider* collider : probe->GetObject().GetComponents<engine::Collider>()) {
        collider->SetEnabled(enabled);
    }
}

}  // namespace Quellar::Scripts
