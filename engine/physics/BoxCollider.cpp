// Box collider: size and its scaled geometry.
#include "engine/physics/BoxCollider.h"

#include <glm/glm.hpp>

namespace engine {

// Stores the edge lengths once all three pass the check, so a refused size changes nothing, and
// derives the scaled box from them.
BoxCollider& BoxCollider::SetSize(const glm::vec3& size) {
    CheckSize("Size.x", size.x);
    CheckSize("Size.y", size.y);
    CheckSize("Size.z", size.z);
    if (m_size != size) {
        m_size = size;
        MarkShapeChanged();
    }
    return *this;
}

ColliderGeometry BoxCollider::Geometry(const glm::vec3& scale) const {
    ColliderGeometry g;
    g.Shape = ColliderShape::Box;
    g.Center = Center() * scale;
    // The absolute value keeps a mirrored object's extents positive: size 2 at scale -3 gives 3.
    g.HalfExtents = 0.5f * m_size * glm::abs(scale);
    return g;
}

}  // namespace engine
