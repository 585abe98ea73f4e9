// Position, rotation and scale of a scene object, relative to its parent.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

namespace engine {

/// The pose of a scene object. Every object has exactly one, added first. Axes: +X right, +Y up,
/// +Z forward; Euler angles are degrees applied Z, then X, then Y (yaw last).
///
/// The world pose (matrix, rotation, lossy scale, and the inverse matrix) is cached: writing a local
/// value, or moving the object under another parent, marks the transform and its subtree stale, and
/// the next read recomputes it from the parent's cached pose. Reading a still object costs a copy.
class Transform : public Component {
public:
    glm::vec3 LocalPosition() const { return m_localPosition; }
    void SetLocalPosition(const glm::vec3& position);
    glm::quat LocalRotation() const { return m_localRotation; }
    void SetLocalRotation(const glm::quat& rotation);
    glm::vec3 LocalScale() const { return m_localScale; }
    void SetLocalScale(const glm::vec3& scale);
    /// Local rotation as Euler degrees in [0, 360).
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    /// World position.
    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& position);
    /// World rotation.
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& rotation);
    /// World rotation as Euler degrees in [0, 360).
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    /// World scale as far as a scale can describe it (ignores skew from rotated parents).
    glm::vec3 LossyScale() const;

    glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }

    glm::mat4 LocalMatrix() const;
    glm::mat4 LocalToWorldMatrix() const;
    glm::mat4 WorldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& point) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& point) const;
    glm::vec3 TransformDirection(const glm::vec3& direction) const;
    glm::vec3 InverseTransformDirection(const glm::vec3& direction) const;

    /// Moves by `offset` in world space.
    void Translate(const glm::vec3& offset) { SetPosition(Position() + offset); }
    /// Turns so that forward points at `target`.
    void LookAt(const glm::vec3& target, const glm::vec3& up = glm::vec3(0, 1, 0));

    /// The parent object's transform, or null for a root.
    Transform* Parent() const;

    /// A rotation whose forward is `forward` and whose up is as close to `up` as it can be. A zero
    /// forward gives the identity.
    static glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = glm::vec3(0, 1, 0));
    static glm::quat FromEulerDegrees(const glm::vec3& degrees);
    static glm::vec3 ToEulerDegrees(const glm::quat& rotation);

    /// How many times this transform has recomputed its world pose (for tests of the cache).
    uint32_t WorldRecomputeCount() const { return m_worldRecomputes; }

private:
    friend class SceneObject;

    /// Marks this transform and its subtree stale. A stale transform's descendants are all stale (a
    /// read cleans the chain up to the root first), so the walk stops at a transform already stale.
    void MarkWorldDirty();
    /// Brings the cached world pose up to date, parent first.
    void UpdateWorld() const;

    glm::vec3 m_localPosition{0.0f};
    glm::quat m_localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 m_localScale{1.0f};

    mutable glm::mat4 m_world{1.0f};
    mutable glm::mat4 m_worldInverse{1.0f};
    mutable glm::quat m_worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable glm::vec3 m_lossyScale{1.0f};
    mutable uint32_t m_worldRecomputes = 0;
    mutable bool m_worldDirty = true;
    mutable bool m_inverseDirty = true;
};

}  // namespace engine
