// A box-shaped collider.
#pragma once

#include "engine/physics/Collider.h"

#include <fmt/format.h>

namespace engine {

/// A box of `Size` (full edge lengths, local units) around the collider's centre.
class BoxCollider final : public Collider {
public:
    BoxCollider() = default;
    explicit BoxCollider(const glm::vec3& size) { SetSize(size); }

    glm::vec3 Size() const { return m_size; }
    /// Full edge lengths; each must be 0 or more.
    BoxCollider& SetSize(const glm::vec3& size);

    ColliderShape Shape() const override { return ColliderShape::Box; }
    ColliderGeometry Geometry(const glm::vec3& scale) const override;

    template <class V>
    void VisitFields(V& v) {
        Collider::VisitFields(v);
        v("m_size", m_size);
    }
    /// Refuses a negative edge, as `SetSize` does.
    void OnFieldsRead(ReadContext& context) {
        if (!(m_size.x >= 0.0f && m_size.y >= 0.0f && m_size.z >= 0.0f)) {
            PointerStep step(context, "m_size");
            context.Fail("expected edge lengths of 0 or more, got " +
                         fmt::format("[{}, {}, {}]", m_size.x, m_size.y, m_size.z));
        }
    }

private:
    glm::vec3 m_size{1.0f};
};

}  // namespace engine
