// Sphere collider: radius and its scaled geometry.
#include "engine/physics/SphereCollider.h"

#include <glm/glm.hpp>

#include <algorithm>

namespace engine {

// Stores a ball's radius and scales it into collision geometry; SetRadius validates first and
// marks the shape changed only when the value differs.
SphereCollider& SphereCollider::SetRadius(float radius) {
    CheckSize("Radius", radius);
    if (m_radius != radius) {
        m_radius = radius;
        MarkShapeChanged();
    }
    return *this;
}

ColliderGeometry SphereCollider::Geometry(const glm::vec3& scale) const {
    const glm::vec3 a = glm::abs(scale);
    ColliderGeometry g;
    g.Shape = ColliderShape::Sphere;
    g.Center = Center() * scale;
    // Negative scales count by size: radius 0.5 under scale (1, -3, 2) gives 1.5.
    g.Radius = m_radius * std::max({a.x, a.y, a.z});
    return g;
}

}  // namespace engine
