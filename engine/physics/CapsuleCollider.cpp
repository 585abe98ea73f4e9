// Capsule collider: radius, height, direction and its scaled geometry.
#include "engine/physics/CapsuleCollider.h"

#include <glm/glm.hpp>

#include <algorithm>

namespace engine {

CapsuleCollider& CapsuleCollider::SetRadius(float radius) {
    CheckSize("Radius", radius);
    if (m_radius != radius) {
        m_radius = radius;
        MarkShapeChanged();
    }
    return *this;
}

CapsuleCollider& CapsuleCollider::SetHeight(float height) {
    CheckSize("Height", height);
    if (m_height != height) {
        m_height = height;
        MarkShapeChanged();
    }
    return *this;
}

CapsuleCollider& CapsuleCollider::SetDirection(CapsuleDirection direction) {
    if (m_direction != direction) {
        m_direction = direction;
        MarkShapeChanged();
    }
    return *this;
}

ColliderGeometry CapsuleCollider::Geometry(const glm::vec3& scale) const {
    const glm::vec3 a = glm::abs(scale);
    const int axis = static_cast<int>(m_direction);
    // The radius follows the larger of the two axes across the capsule, the length the axis along it.
    const float across = std::max(a[(axis + 1) % 3], a[(axis + 2) % 3]);
    ColliderGeometry g;
    g.Shape = ColliderShape::Capsule;
    g.Center = Center() * scale;
    g.Axis = axis;
    g.Radius = m_radius * across;
    g.HalfSegment = std::max(0.0f, 0.5f * m_height * a[axis] - g.Radius);
    return g;
}

}  // namespace engine
