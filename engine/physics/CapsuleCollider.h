// A capsule-shaped collider (a cylinder with half-ball caps) along one local axis.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// The local axis a capsule lies along.
enum class CapsuleDirection { X = 0, Y = 1, Z = 2 };

/// A capsule of `Radius` and total `Height` (cap to cap, local units) along `Direction`. A height below
/// twice the radius gives a ball. The radius may change at run time (the beam's catch zone does).
class CapsuleCollider final : public Collider {
public:
    CapsuleCollider() = default;
    CapsuleCollider(float radius, float height, CapsuleDirection direction = CapsuleDirection::Y) {
        SetRadius(radius).SetHeight(height).SetDirection(direction);
    }

    float Radius() const { return m_radius; }
    /// Must be 0 or more.
    CapsuleCollider& SetRadius(float radius);
    float Height() const { return m_height; }
    /// Total length including both caps; must be 0 or more.
    CapsuleCollider& SetHeight(float height);
    CapsuleDirection Direction() const { return m_direction; }
    CapsuleCollider& SetDirection(CapsuleDirection direction);

    ColliderShape Shape() const override { return ColliderShape::Capsule; }
    ColliderGeometry Geometry(const glm::vec3& scale) const override;

private:
    float m_radius = 0.5f;
    float m_height = 2.0f;
    CapsuleDirection m_direction = CapsuleDirection::Y;
};

}  // namespace engine
