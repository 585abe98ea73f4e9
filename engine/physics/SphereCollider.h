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

    template <class V>
    void VisitFields(V& v) {
        Collider::VisitFields(v);
        v("m_radius", m_radius);
    }
    /// Refuses a negative radius, as `SetRadius` does.
    void OnFieldsRead(ReadContext& context) { CheckAuthoredSize(context, "m_radius", m_radius); }

private:
    float m_radius = 0.5f;
};

}  // namespace engine
