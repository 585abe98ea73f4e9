// A body moved by the physics world: dynamic or kinematic, with mass, gravity, drag, forces and torques.
#pragma once

#include "engine/core/Component.h"
#include "engine/base/EnumNames.h"
#include "engine/data/FieldReader.h"

#include <fmt/format.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <optional>

namespace engine {

class PhysicsWorld;

namespace detail {
struct BodySlot;
struct PhysicsRegistry;
class ShapeBuilder;
class PhysicsStepper;
}  // namespace detail

/// How `AddForce` and `AddTorque` apply their argument.
enum class ForceMode {
    /// A force (newtons) or torque (newton-metres) acting through the next physics step.
    Force,
    /// An impulse (newton-seconds) that changes the velocity at the start of the next step.
    Impulse,
};

/// Rotation axes (world axes) a body may not turn about.
enum class RigidbodyConstraints : uint32_t {
    None = 0,
    FreezeRotationX = 1,
    FreezeRotationY = 2,
    FreezeRotationZ = 4,
    FreezeRotation = 7,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
QUELLAR_ENUM_NAMES(RigidbodyConstraints, None, FreezeRotationX, FreezeRotationY, FreezeRotationZ,
                   FreezeRotation)
constexpr bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<uint32_t>(set) & static_cast<uint32_t>(flag)) == static_cast<uint32_t>(flag);
}

/// Makes its object a body of the scene's `PhysicsWorld`. The solid colliders on the object and its
/// descendants (down to any descendant with its own body) form its shape; its triggers move with it.
/// The centre of mass is the object's origin.
///
/// Dynamic bodies are moved by the world: after each physics step their object's world position and
/// rotation are written. Setting the object's pose yourself teleports a dynamic body (velocity kept).
/// Kinematic bodies follow their object's pose: each step they travel to it, with the velocity that
/// move implies, so they push dynamic bodies on the way; forces and velocity writes are ignored.
///
/// Forces, torques and impulses are gathered and applied at the start of the next physics step, after
/// any change of kind (so `SetKinematic(false)` followed by `AddForce` launches the body). Drag is
/// applied at the start of each step as v' = v / (1 + drag * dt).
class Rigidbody final : public Component {
public:
    bool IsKinematic() const { return m_kinematic; }
    Rigidbody& SetKinematic(bool kinematic);
    /// Whether the world's gravity pulls this body (dynamic bodies only).
    bool UseGravity() const { return m_useGravity; }
    Rigidbody& SetUseGravity(bool useGravity);
    /// Kilograms; must be above 0.
    float Mass() const { return m_mass; }
    Rigidbody& SetMass(float mass);
    /// Linear drag per second; 0 or more.
    float Drag() const { return m_drag; }
    Rigidbody& SetDrag(float drag);
    /// Angular drag per second; 0 or more.
    float AngularDrag() const { return m_angularDrag; }
    Rigidbody& SetAngularDrag(float drag);
    RigidbodyConstraints Constraints() const { return m_constraints; }
    Rigidbody& SetConstraints(RigidbodyConstraints constraints);

    /// True while the world has put the body to sleep: it has rested for a while and is not simulated
    /// until something wakes it (see `PhysicsWorld`).
    bool IsSleeping() const;

    /// World linear velocity, units per second. A kinematic body reports the velocity of its last move.
    glm::vec3 Velocity() const;
    /// Ignored by kinematic bodies.
    Rigidbody& SetVelocity(const glm::vec3& velocity);
    /// World angular velocity, radians per second about each axis.
    glm::vec3 AngularVelocity() const;
    Rigidbody& SetAngularVelocity(const glm::vec3& velocity);

    /// Adds a force (or impulse) through the centre of mass, applied at the next step. Ignored by
    /// kinematic bodies at that step.
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    /// Adds a world torque (or angular impulse), applied at the next step.
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);

    /// Moves the body to `position` (world) at the next step: a kinematic body travels there during the
    /// step; a dynamic one is placed there.
    void MovePosition(const glm::vec3& position);
    /// Turns the body to `rotation` (world) at the next step, like `MovePosition`.
    void MoveRotation(const glm::quat& rotation);

    /// Authored fields. `m_constraints` is a name (`"FreezeRotation"`) or the number of the combined flags.
    template <class V>
    void VisitFields(V& v) {
        v("m_isKinematic", m_kinematic);
        v("m_useGravity", m_useGravity);
        v("m_mass", m_mass);
        v("m_drag", m_drag);
        v("m_angularDrag", m_angularDrag);
        v("m_constraints", m_constraints);
    }
    /// Refuses what the setters refuse: a mass not above 0, a negative drag, unknown constraint flags.
    void OnFieldsRead(ReadContext& context) {
        if (!(m_mass > 0.0f)) {
            PointerStep step(context, "m_mass");
            context.Fail("expected a mass above 0, got " + fmt::format("{}", m_mass));
        }
        if (!(m_drag >= 0.0f)) {
            PointerStep step(context, "m_drag");
            context.Fail("expected 0 or more, got " + fmt::format("{}", m_drag));
        }
        if (!(m_angularDrag >= 0.0f)) {
            PointerStep step(context, "m_angularDrag");
            context.Fail("expected 0 or more, got " + fmt::format("{}", m_angularDrag));
        }
        if ((static_cast<uint32_t>(m_constraints) &
             ~static_cast<uint32_t>(RigidbodyConstraints::FreezeRotation)) != 0) {
            PointerStep step(context, "m_constraints");
            context.Fail(
                "expected a combination of FreezeRotationX (1), FreezeRotationY (2) and FreezeRotationZ (4), "
                "got " +
                std::to_string(static_cast<uint32_t>(m_constraints)));
        }
    }

    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class PhysicsWorld;
    friend struct detail::PhysicsRegistry;
    friend class detail::ShapeBuilder;
    friend class detail::PhysicsStepper;

    void MarkPropsChanged();

    // Set while the body is in a world; owned by that world and cleared by it on removal.
    detail::BodySlot* m_slot = nullptr;
    bool m_kinematic = false;
    bool m_useGravity = true;
    float m_mass = 1.0f;
    float m_drag = 0.0f;
    float m_angularDrag = 0.05f;
    RigidbodyConstraints m_constraints = RigidbodyConstraints::None;
    // Velocities while the body is outside a world (kept across removal and re-adding).
    glm::vec3 m_velocity{0.0f};
    glm::vec3 m_angularVelocity{0.0f};
    // Gathered until the next step.
    glm::vec3 m_force{0.0f};
    glm::vec3 m_torque{0.0f};
    glm::vec3 m_impulse{0.0f};
    glm::vec3 m_angularImpulse{0.0f};
    std::optional<glm::vec3> m_movePosition;
    std::optional<glm::quat> m_moveRotation;
};

}  // namespace engine
