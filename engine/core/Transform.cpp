/*
 * Keeps each transform's local position, rotation and scale as the source and caches the world
 * values derived from them. A changed local value marks the transform and its descendants dirty; a
 * world read then rebuilds the stale part of the chain from the topmost ancestor down. World
 * setters convert their argument into the parent's space and go through the local setters, so
 * invalidation has one path. The caching depends on one rule: below a dirty transform everything
 * is dirty too.
 */
#include "engine/core/Transform.h"

#include <cmath>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/SceneObject.h"

namespace engine {
namespace {

float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    // fmod keeps the sign of its input, so -90 stays -90 and becomes 270 here, while 725 is
    // already 5.
    if (wrapped < 0.0f) {
        wrapped += 360.0f;
    }
    // Values a hair below 360 after rounding print as 360; fold them to 0.
    return wrapped >= 359.9999f ? 0.0f : wrapped;
}

}  // namespace

// The product applies from right to left: roll about z first, then pitch about x, then yaw about
// y. ToEulerDegrees assumes this same order.
glm::quat Transform::FromEulerDegrees(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 Transform::ToEulerDegrees(const glm::quat& rotation) {
    // The rotation is Ry * Rx * Rz; read the angles back from its matrix (m[column][row]).
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // Rounding can push the element slightly past 1, where asin gives NaN. Pitch comes back within
    // 90 degrees of level, so angles need not survive a round trip: (100, 0, 0) reads as about
    // (80, 180, 180), the same rotation.
    const float sinX = glm::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y;
    float z;
    if (std::abs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold the roll into the yaw.
        y = std::atan2(-m[0][2], m[0][0]);
        // At a pitch of 90 only yaw minus roll can be told apart, so (90, 50, 20) reads back as
        // (90, 30, 0).
        z = 0.0f;
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

glm::quat Transform::LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    const float length = glm::length(forward);
    // A forward too short to have a direction gives the identity rotation instead of a division by
    // almost zero.
    if (length < 1e-6f) {
        return glm::quat(1, 0, 0, 0);
    }
    const glm::vec3 f = forward / length;
    glm::vec3 r = glm::cross(up, f);
    if (glm::length(r) < 1e-6f) {
        // Forward parallel to up: pick any right axis.
        r = glm::cross(std::abs(f.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0), f);
    }
    r = glm::normalize(r);
    // Up is rebuilt from the other two axes, so the caller's up need be neither unit length nor
    // perpendicular to forward.
    const glm::vec3 u = glm::cross(f, r);
    glm::mat3 basis(r, u, f);  // columns: right, up, forward
    return glm::normalize(glm::quat_cast(basis));
}

glm::vec3 Transform::LocalEulerAngles() const {
    return ToEulerDegrees(m_localRotation);
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    SetLocalRotation(FromEulerDegrees(degrees));
}

void Transform::SetLocalPosition(const glm::vec3& position) {
    if (position != m_localPosition) {
        m_localPosition = position;
        MarkWorldDirty();
    }
}

void Transform::SetLocalRotation(const glm::quat& rotation) {
    if (rotation == m_localRotation) {
        return;  // the stored value is normalized already
    }
    const glm::quat normalized = glm::normalize(rotation);
    // Catches input that differs only in length: (2, 0, 0, 0) normalizes to a stored (1, 0, 0, 0)
    // and dirties nothing.
    if (normalized != m_localRotation) {
        m_localRotation = normalized;
        MarkWorldDirty();
    }
}

void Transform::SetLocalScale(const glm::vec3& scale) {
    if (scale != m_localScale) {
        m_localScale = scale;
        MarkWorldDirty();
    }
}

void Transform::MarkWorldDirty() {
    // Stopping here is correct only because the descendants are dirty already: UpdateWorld never
    // cleans a child before its parent. Repeated moves between reads thus cost one test.
    if (m_worldDirty) {
        return;
    }
    m_worldDirty = true;
    m_inverseDirty = true;
    if (!m_object) {
        return;
    }
    for (const auto& child : m_object->Children()) {
        // A child has no transform until its first component is attached.
        if (Transform* transform = child->m_transform) {
            transform->MarkWorldDirty();
        }
    }
}

void Transform::UpdateWorld() const {
    if (!m_worldDirty) {
        return;
    }
    const Transform* parent = m_object ? Parent() : nullptr;
    if (parent) {
        parent->UpdateWorld();
        m_world = parent->m_world * LocalMatrix();
        m_worldRotation = parent->m_worldRotation * m_localRotation;
        // Multiplied per axis, ignoring rotation: under a parent scaled (2, 1, 1), an unscaled
        // child turned 90 degrees about z still reports (2, 1, 1), though its matrix stretches its
        // own y axis.
        m_lossyScale = parent->m_lossyScale * m_localScale;
    } else {
        m_world = LocalMatrix();
        m_worldRotation = m_localRotation;
        m_lossyScale = m_localScale;
    }
    m_worldDirty = false;
    // The inverse is only flagged, so transforms that never convert into local space skip that
    // cost.
    m_inverseDirty = true;
    ++m_worldRecomputes;
}

Transform* Transform::Parent() const {
    SceneObject* parent = GetObject().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

// Scale acts first, then rotation, then translation: with scale 2, yaw 90 and position (5, 0, 0),
// the point (1, 0, 0) lands at (5, 0, -2).
glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), m_localPosition);
    m *= glm::mat4_cast(m_localRotation);
    return glm::scale(m, m_localScale);
}

glm::mat4 Transform::LocalToWorldMatrix() const {
    UpdateWorld();
    return m_world;
}

glm::mat4 Transform::WorldToLocalMatrix() const {
    UpdateWorld();
    if (m_inverseDirty) {
        m_worldInverse = glm::inverse(m_world);
        m_inverseDirty = false;
    }
    return m_worldInverse;
}

glm::vec3 Transform::Position() const {
    UpdateWorld();
    return glm::vec3(m_world[3]);
}

void Transform::SetPosition(const glm::vec3& position) {
    const Transform* parent = m_object ? Parent() : nullptr;
    // With an unrotated parent at (10, 0, 0) scaled by 2, the world position (14, 0, 0) is stored
    // as local (2, 0, 0).
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

glm::quat Transform::Rotation() const {
    UpdateWorld();
    return m_worldRotation;
}

void Transform::SetRotation(const glm::quat& rotation) {
    const Transform* parent = m_object ? Parent() : nullptr;
    // Undoes the parent's rotation first: a world yaw of 120 under a parent yaw of 90 stores 30.
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
}

glm::vec3 Transform::EulerAngles() const {
    return ToEulerDegrees(Rotation());
}

void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(FromEulerDegrees(degrees));
}

glm::vec3 Transform::LossyScale() const {
    UpdateWorld();
    return m_lossyScale;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& point) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& point) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(point, 1.0f));
}

// Uses the rotation alone, so scale and position have no effect and the length is kept.
glm::vec3 Transform::TransformDirection(const glm::vec3& direction) const {
    return Rotation() * direction;
}

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& direction) const {
    return glm::inverse(Rotation()) * direction;
}

// A target at the transform's own position resets the world rotation to identity, as LookRotation
// finds no direction.
void Transform::LookAt(const glm::vec3& target, const glm::vec3& up) {
    SetRotation(LookRotation(target - Position(), up));
}

}  // namespace engine
