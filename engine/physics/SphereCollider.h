// A sphere-shaped collider.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A ball of `Radius` (local units, scaled by the largest axis of the world scale).
class SphereCollider final : public Collider {
public:
    SphereCollider() = default;
    explicit SphereCollider(float radius) { SetRadius(radius); }

    float Radius() const { return m_radius; }
    /// Must be 0 or more.
    SphereCollider& SetRadius(float radius);

    ColliderShape Shape() const override { return ColliderShape::Sphere; }
    ColliderGeometry Geometry(const glm::vec3& scale) const override;

private:
    float m_radius = 0.5f;
};

}  // namespace engine
