/*
 * Moves an object toward target values as a damped spring, with one velocity per channel carried
 * between frames. OnLateUpdate passes the frame time to Advance, which for each enabled channel
 * reads the transform, lets StepVelocity update the velocity from the gap to the target, then
 * moves by the new velocity. Rotation goes through the same step as a rotation vector, built by
 * RotationBetween and turned back by FromRotationVector.
 */
#include "engine/anim/TransformSpring.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

namespace engine {
namespace {

// One implicit-Euler step of x'' = -2ζω x' - ω² (x - target) for the velocity; the caller moves x by
// velocity × dt. `toTarget` is target − x.
glm::vec3 StepVelocity(const glm::vec3& velocity, const glm::vec3& toTarget, const SpringSettings& settings,
                       float dt) {
    const float omega = 2.0f * glm::pi<float>() * std::max(settings.Frequency, 0.0f);
    const float zeta = std::max(settings.DampingRatio, 0.0f);
    // With frequency 3, damping 0.5 and dt 1/60 the divisor is about 1.413; from rest, 1 unit
    // away, the velocity becomes about 4.19 and the step about 0.07. The clamps above keep the
    // divisor at 1 or more for a positive dt. A frequency of 0 returns the velocity unchanged, so
    // a moving channel coasts.
    const float denominator = 1.0f + 2.0f * zeta * omega * dt + omega * omega * dt * dt;
    return (velocity + dt * omega * omega * toTarget) / denominator;
}

// The rotation vector (axis × radians) that turns `from` onto `to`, the short way round.
glm::vec3 RotationBetween(const glm::quat& from, const glm::quat& to) {
    glm::quat delta = to * glm::inverse(from);
    // A quaternion and its negative are the same rotation, and w below 0 means more than half a
    // turn. 350 degrees becomes 10 degrees the other way.
    if (delta.w < 0.0f) {
        delta = -delta;
    }
    const glm::vec3 axis(delta.x, delta.y, delta.z);
    const float sinHalf = glm::length(axis);
    if (sinHalf < 1e-7f) {
        return 2.0f * axis;  // small-angle limit
    }
    return axis / sinHalf * (2.0f * std::atan2(sinHalf, delta.w));
}

glm::quat FromRotationVector(const glm::vec3& rotation) {
    const float angle = glm::length(rotation);
    if (angle < 1e-9f) {
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    }
    return glm::angleAxis(angle, rotation / angle);
}

}  // namespace

void TransformSpring::SetTargetPosition(const glm::vec3& localPosition) {
    m_targetPosition = localPosition;
    m_hasTargetPosition = true;
}

void TransformSpring::SetTargetRotation(const glm::quat& localRotation) {
    m_targetRotation = glm::normalize(localRotation);
    m_hasTargetRotation = true;
}

void TransformSpring::SetTargetEulerAngles(const glm::vec3& degrees) {
    SetTargetRotation(Transform::FromEulerDegrees(degrees));
}

void TransformSpring::SetTargetScale(const glm::vec3& localScale) {
    m_targetScale = localScale;
    m_hasTargetScale = true;
}

void TransformSpring::OnCreated() {
    const Transform& transform = GetTransform();
    // A target set before creation is kept; only the missing ones take the current pose.
    if (!m_hasTargetPosition) {
        SetTargetPosition(transform.LocalPosition());
    }
    if (!m_hasTargetRotation) {
        SetTargetRotation(transform.LocalRotation());
    }
    if (!m_hasTargetScale) {
        SetTargetScale(transform.LocalScale());
    }
}

void TransformSpring::OnEnabled() {
    m_positionVelocity = glm::vec3(0.0f);
    m_angularVelocity = glm::vec3(0.0f);
    m_scaleVelocity = glm::vec3(0.0f);
}

void TransformSpring::SnapToTargets() {
    Transform& transform = GetTransform();
    if (m_position.Enabled) {
        transform.SetLocalPosition(m_targetPosition);
    }
    if (m_rotation.Enabled) {
        transform.SetLocalRotation(m_targetRotation);
    }
    if (m_scale.Enabled) {
        transform.SetLocalScale(m_targetScale);
    }
    OnEnabled();
}

void TransformSpring::OnLateUpdate() {
    Advance(GetScene().GetTime().DeltaTime());
}

void TransformSpring::Advance(float dt) {
    // Paused time changes nothing, and the velocities stay for when time runs again.
    if (dt <= 0.0f) {
        return;
    }
    Transform& transform = GetTransform();
    if (m_position.Enabled) {
        const glm::vec3 position = transform.LocalPosition();
        m_positionVelocity = StepVelocity(m_positionVelocity, m_targetPosition - position, m_position, dt);
        transform.SetLocalPosition(position + m_positionVelocity * dt);
    }
    if (m_rotation.Enabled) {
        const glm::quat rotation = transform.LocalRotation();
        m_angularVelocity =
            StepVelocity(m_angularVelocity, RotationBetween(rotation, m_targetRotation), m_rotation, dt);
        // Multiplies on the left because RotationBetween gives the turn in the parent's space.
        transform.SetLocalRotation(FromRotationVector(m_angularVelocity * dt) * rotation);
    }
    if (m_scale.Enabled) {
        const glm::vec3 scale = transform.LocalScale();
        m_scaleVelocity = StepVelocity(m_scaleVelocity, m_targetScale - scale, m_scale, dt);
        transform.SetLocalScale(scale + m_scaleVelocity * dt);
    }
}

}  // namespace engine
