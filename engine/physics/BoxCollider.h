// A box-shaped collider.
#pragma once

#include "engine/physics/Collider.h"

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

private:
    glm::vec3 m_size{1.0f};
};

}  // namespace engine
