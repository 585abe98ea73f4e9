// The base of box, sphere and capsule colliders: trigger flag, centre, attached body, closest point.
#pragma once

#include "engine/core/Component.h"
#include "engine/data/FieldReader.h"

#include <fmt/format.h>
#include <glm/glm.hpp>

#include <string>

namespace engine {

class Rigidbody;
class PhysicsWorld;

namespace detail {
struct ColliderSlot;
struct PhysicsRegistry;
class ShapeBuilder;
class PhysicsStepper;
}  // namespace detail

/// The kind of shape a collider has.
enum class ColliderShape { Box, Sphere, Capsule };

/// A collider's shape in world units, in the collider object's rotated frame (its world scale applied).
struct ColliderGeometry {
    ColliderShape Shape = ColliderShape::Box;
    /// Offset of the shape's centre from the object's origin, scaled, in the object's rotated axes.
    glm::vec3 Center{0.0f};
    /// Box: half the size on each axis.
    glm::vec3 HalfExtents{0.5f};
    /// Sphere and capsule radius.
    float Radius = 0.5f;
    /// Capsule: half the length of the segment between the centres of its two caps (0 for a ball).
    float HalfSegment = 0.0f;
    /// Capsule: the axis it lies along, 0 X, 1 Y, 2 Z.
    int Axis = 1;

    bool operator==(const ColliderGeometry&) const = default;
};

/// A shape on a scene object that takes part in physics. It follows its object's transform. It is
/// attached to the nearest enabled `Rigidbody` on its object or an ancestor (a body's children move with
/// it); with none it is static. A trigger reports overlaps and pushes nothing; a solid one collides.
///
/// Layer: its object's `Layer()`. Size and centre are in the object's local units, scaled by its
/// world scale (a sphere and a capsule's radius by the largest of the relevant axes).
///
/// Life in the simulation: enabling the collider (or activating its object) adds it at the next physics
/// step or query; disabling it, deactivating its object or destroying it removes it at once, and every
/// contact it had ends at that moment with an exit event (see `PhysicsWorld` for who receives it).
/// Re-parenting an active collider keeps its contacts (no exit, no enter): it is attached to its new
/// body from the next step, whose listeners then receive its events.
class Collider : public Component {
public:
    /// True for a trigger: overlaps are reported through the trigger hooks and nothing is pushed.
    bool IsTrigger() const { return m_trigger; }
    Collider& SetIsTrigger(bool trigger);
    /// Centre of the shape in the object's local space.
    glm::vec3 Center() const { return m_center; }
    Collider& SetCenter(const glm::vec3& center);

    virtual ColliderShape Shape() const = 0;
    /// The shape in world units for an object of world scale `scale`.
    virtual ColliderGeometry Geometry(const glm::vec3& scale) const = 0;

    /// The body this collider moves with: the nearest enabled `Rigidbody` on its object or an ancestor,
    /// or null when it is static.
    Rigidbody* AttachedRigidbody() const;

    /// The point of this collider (surface or inside) nearest to `point`, in world space, from the
    /// object's current pose. A point inside the shape is returned unchanged.
    glm::vec3 ClosestPoint(const glm::vec3& point) const;

    /// Authored fields every shape has; each shape visits these first.
    template <class V>
    void VisitFields(V& v) {
        v("m_isTrigger", m_trigger);
        v("m_center", m_center);
    }

    void OnEnabled() override;
    void OnDisabled() override;

protected:
    /// Called by the shape setters: the built shape is replaced at the next physics step or query.
    void MarkShapeChanged();
    /// Throws `std::invalid_argument` naming the object when `value` is negative or not finite.
    void CheckSize(const char* what, float value) const;
    /// "the collider on 'Path/To/Object'" for messages.
    std::string Describe() const;
    /// For authored sizes: refuses a negative `value` of the field `name` with the reader's location.
    static void CheckAuthoredSize(ReadContext& context, const char* name, float value) {
        if (!(value >= 0.0f)) {
            PointerStep step(context, name);
            context.Fail("expected 0 or more, got " + fmt::format("{}", value));
        }
    }

private:
    friend class PhysicsWorld;
    friend struct detail::PhysicsRegistry;
    friend class detail::ShapeBuilder;
    friend class detail::PhysicsStepper;

    // Set while the collider is in a world; owned by that world and cleared by it on removal.
    detail::ColliderSlot* m_slot = nullptr;
    glm::vec3 m_center{0.0f};
    bool m_trigger = false;
};

}  // namespace engine
