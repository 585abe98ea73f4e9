// A capsule-shaped collider (a cylinder with half-ball caps) along one local axis.
#pragma once

#include "engine/base/EnumNames.h"
#include "engine/physics/Collider.h"

namespace engine {

/// The local axis a capsule lies along.
enum class CapsuleDirection { X = 0, Y = 1, Z = 2 };
QUELLAR_ENUM_NAMES(CapsuleDirection, X, Y, Z)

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

    template <class V>
    void VisitFields(V& v) {
        Collider::VisitFields(v);
        v("m_radius", m_radius);
        v("m_height", m_height);
        v("m_direction", m_direction);
    }
    /// Refuses a negative radius or height (as the setters do) and a direction number other than 0, 1, 2.
    void OnFieldsRead(ReadContext& context) {
        CheckAuthoredSize(context, "m_radius", m_radius);
        CheckAuthoredSize(context, "m_height", m_height);
        if (m_direction != CapsuleDirection::X && m_direction != CapsuleDirection::Y &&
            m_direction != CapsuleDirection::Z) {
            PointerStep step(context, "m_direction");
            context.Fail("expected one of X, Y, Z (CapsuleDirection), got " +
                         std::to_string(static_cast<int>(m_direction)));
        }
    }

private:
    float m_radius = 0.5f;
    float m_height = 2.0f;
    CapsuleDirection m_direction = CapsuleDirection::Y;
};

}  // namespace engine
