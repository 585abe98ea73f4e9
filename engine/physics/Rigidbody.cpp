// Rigidbody settings, velocities, gathered forces and moves.
#include "engine/physics/Rigidbody.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsSlots.h"
#include "engine/physics/PhysicsWorld.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

bool IsFinite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The path is asked for only once the body is created, so a setter that throws earlier still gives
// a readable message ("a body").
std::string Describe(const Rigidbody& body) {
    return body.IsCreated() ? "the body on '" + body.GetObject().Path() + "'" : std::string("a body");
}

void CheckFinite(const Rigidbody& body, const char* what, const glm::vec3& v) {
    if (!IsFinite(v)) {
        throw std::invalid_argument(std::string(what) + " given to " + Describe(body) + " must be finite");
    }
}

void CheckNotNegative(const Rigidbody& body, const char* what, float value) {
    // NaN compares false with everything, so `value < 0.0f` alone would let it through; the finite
    // test catches NaN and infinity.
    if (!std::isfinite(value) || value < 0.0f) {
        throw std::invalid_argument(std::string(what) + " of " + Describe(body) + " must be 0 or more, got " +
                                    std::to_string(value));
    }
}

}  // namespace

Rigidbody& Rigidbody::SetKinematic(bool kinematic) {
    if (m_kinematic != kinematic) {
        m_kinematic = kinematic;
        // Only marks the change: the Bullet body keeps its old kind, mirrored in
        // `m_slot->Kinematic`, until `ShapeBuilder::ApplyProps` runs.
        MarkPropsChanged();
    }
    return *this;
}

Rigidbody& Rigidbody::SetUseGravity(bool useGravity) {
    if (m_useGravity != useGravity) {
        m_useGravity = useGravity;
        MarkPropsChanged();
    }
    return *this;
}

Rigidbody& Rigidbody::SetMass(float mass) {
    // Zero is refused as well as negatives, because Bullet reads a mass of 0 as a body that
    // nothing can push.
    if (!std::isfinite(mass) || mass <= 0.0f) {
        throw std::invalid_argument("Mass of " + Describe(*this) + " must be above 0, got " +
                                    std::to_string(mass));
    }
    if (m_mass != mass) {
        m_mass = mass;
        MarkPropsChanged();
    }
    return *this;
}

// Marks nothing, unlike the mass: drag is never handed to Bullet, whose own damping `ApplyProps`
// sets to 0.
Rigidbody& Rigidbody::SetDrag(float drag) {
    CheckNotNegative(*this, "Drag", drag);
    m_drag = drag;
    return *this;
}

Rigidbody& Rigidbody::SetAngularDrag(float drag) {
    CheckNotNegative(*this, "Angular drag", drag);
    m_angularDrag = drag;
    return *this;
}

Rigidbody& Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    if (m_constraints != constraints) {
        m_constraints = constraints;
        MarkPropsChanged();
    }
    return *this;
}

bool Rigidbody::IsSleeping() const {
    // `InWorld` implies that `Body` exists, so the activation state can be read without another
    // null test.
    return m_slot && m_slot->InWorld && m_slot->Body->getActivationState() == ISLAND_SLEEPING;
}

// Bullet holds the live value once its body exists; `m_velocity` is then only the last value
// stored, and `CreateBody` uses it to seed a new body.
glm::vec3 Rigidbody::Velocity() const {
    if (m_slot && m_slot->Body) {
        return detail::FromBullet(m_slot->Body->getLinearVelocity());
    }
    return m_velocity;
}

Rigidbody& Rigidbody::SetVelocity(const glm::vec3& velocity) {
    CheckFinite(*this, "Velocity", velocity);
    if (m_kinematic) {
        return *this;
    }
    m_velocity = velocity;
    // `m_kinematic` is the wanted kind and `m_slot->Kinematic` the applied one. Between
    // `SetKinematic(false)` and the next update they differ, and the velocity is then only stored.
    if (m_slot && m_slot->Body && !m_slot->Kinematic) {
        m_slot->Body->setLinearVelocity(detail::ToBullet(velocity));
        // Bullet does not wake a body when its velocity is written, so a sleeping one would stay
        // put without this.
        m_slot->Body->activate();
    }
    return *this;
}

glm::vec3 Rigidbody::AngularVelocity() const {
    if (m_slot && m_slot->Body) {
        return detail::FromBullet(m_slot->Body->getAngularVelocity());
    }
    return m_angularVelocity;
}

Rigidbody& Rigidbody::SetAngularVelocity(const glm::vec3& velocity) {
    CheckFinite(*this, "Angular velocity", velocity);
    if (m_kinematic) {
        return *this;
    }
    m_angularVelocity = velocity;
    if (m_slot && m_slot->Body && !m_slot->Kinematic) {
        m_slot->Body->setAngularVelocity(detail::ToBullet(velocity));
        m_slot->Body->activate();
    }
    return *this;
}

// Calls add up: forces (1, 0, 0) and (2, 0, 0) before one step leave (3, 0, 0) in `m_force`.
// Impulses have a sum of their own, and Bullet is not touched here.
void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    CheckFinite(*this, "Force", force);
    (mode == ForceMode::Force ? m_force : m_impulse) += force;
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    CheckFinite(*this, "Torque", torque);
    (mode == ForceMode::Force ? m_torque : m_angularImpulse) += torque;
}

void Rigidbody::MovePosition(const glm::vec3& position) {
    CheckFinite(*this, "Position", position);
    // Replaces a target still pending, so the last call before a step wins.
    m_movePosition = position;
}

void Rigidbody::MoveRotation(const glm::quat& rotation) {
    // Scaling to unit length keeps the turn and drops the size: w = 2 with x, y and z at 0 becomes
    // w = 1.
    m_moveRotation = glm::normalize(rotation);
}

void Rigidbody::OnEnabled() {
    PhysicsWorld::Of(GetScene()).Register(*this);
}

void Rigidbody::OnDisabled() {
    // A body without a slot is in no world, so there is nothing to leave. Otherwise the slot
    // itself leads to the world that holds it.
    if (m_slot) {
        detail::WorldOf(*m_slot).Unregister(*this);
    }
}

// Without a slot nothing needs marking, since `CreateBody` marks a new body's properties dirty and
// the current settings are read then.
void Rigidbody::MarkPropsChanged() {
    if (m_slot) {
        detail::MarkPropsDirty(*m_slot);
    }
}

}  // namespace engine
