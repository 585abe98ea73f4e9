// Collider base: trigger flag, centre, attached body, closest point, joining and leaving the world.
#include "engine/physics/Collider.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsSlots.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WorldPose.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace engine {

// Holds what all collider shapes share: the change notices, the search for the attached body, the
// nearest point, and joining and leaving the physics world. The slot pointer links a collider to
// its world; while it is null, a setter just stores its value and there is no built shape to mark.
Collider& Collider::SetIsTrigger(bool trigger) {
    if (m_trigger != trigger) {
        m_trigger = trigger;
        MarkShapeChanged();
    }
    return *this;
}

Collider& Collider::SetCenter(const glm::vec3& center) {
    if (!std::isfinite(center.x) || !std::isfinite(center.y) || !std::isfinite(center.z)) {
        throw std::invalid_argument("The centre of " + Describe() + " must be finite");
    }
    if (m_center != center) {
        m_center = center;
        MarkShapeChanged();
    }
    return *this;
}

// Searches afresh on each call, from the collider's own object upwards. A body that is disabled or
// about to be destroyed is passed over, and the search goes on to the next ancestor.
Rigidbody* Collider::AttachedRigidbody() const {
    if (!IsCreated()) {
        return nullptr;
    }
    for (const SceneObject* o = &GetObject(); o; o = o->Parent()) {
        for (const auto& component : o->Components()) {
            auto* body = dynamic_cast<Rigidbody*>(component.get());
            if (body && body->IsActiveAndEnabled() && !body->IsDestroyRequested()) {
                return body;
            }
        }
    }
    return nullptr;
}

glm::vec3 Collider::ClosestPoint(const glm::vec3& point) const {
    uint64_t chain = 0;
    const WorldPose pose = DecomposeWorldMatrix(WorldMatrixWithChain(GetObject(), chain));
    const ColliderGeometry g = Geometry(pose.Scale);
    const glm::vec3 centre = pose.Position + pose.Rotation * g.Center;
    // Work in the shape's own frame: origin at its centre, axes of the object.
    const glm::vec3 local = glm::inverse(pose.Rotation) * (point - centre);
    glm::vec3 nearest = local;
    switch (g.Shape) {
        case ColliderShape::Box:
            // With half extents (1, 1, 1), the local point (3, 0.5, 0) becomes (1, 0.5, 0).
            nearest = glm::clamp(local, -g.HalfExtents, g.HalfExtents);
            break;
        case ColliderShape::Sphere:
        case ColliderShape::Capsule: {
            // The core is the centre of a sphere, or the nearest point on a capsule's inner
            // segment. For a capsule along Y with half segment 1 and radius 0.5, the local point
            // (0, 3, 0) has core (0, 1, 0) and nearest point (0, 1.5, 0).
            glm::vec3 core(0.0f);
            if (g.Shape == ColliderShape::Capsule) {
                core[g.Axis] = std::clamp(local[g.Axis], -g.HalfSegment, g.HalfSegment);
            }
            const glm::vec3 offset = local - core;
            const float distance = glm::length(offset);
            // A point on the core has distance 0 and does not reach the division.
            if (distance > g.Radius) {
                nearest = core + offset * (g.Radius / distance);
            }
            break;
        }
    }
    // Turning an inside point into the local frame and back would add rounding errors.
    if (nearest == local) {
        return point;  // inside: the point itself, exactly
    }
    return centre + pose.Rotation * nearest;
}

void Collider::OnEnabled() {
    PhysicsWorld::Of(GetScene()).Register(*this);
}

void Collider::OnDisabled() {
    // The slot is null when the collider is in no world, and then there is nothing to remove.
    if (m_slot) {
        detail::WorldOf(*m_slot).Unregister(*this);
    }
}

void Collider::MarkShapeChanged() {
    if (m_slot) {
        detail::MarkShapeDirty(*m_slot);
    }
}

std::string Collider::Describe() const {
    // Before its first activation a component may not be attached yet, so its object is not named.
    return IsCreated() ? "the collider on '" + GetObject().Path() + "'" : std::string("a collider");
}

void Collider::CheckSize(const char* what, float value) const {
    // NaN is not below zero, so the comparison alone would let it through.
    if (!std::isfinite(value) || value < 0.0f) {
        throw std::invalid_argument(std::string(what) + " of " + Describe() + " must be 0 or more, got " +
                                    std::to_string(value));
    }
}

}  // namespace engine
