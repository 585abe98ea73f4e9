// A damped spring that pulls its object's local position, rotation and scale toward targets.
#pragma once

#include "engine/core/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

/// How one channel of a spring moves: `Frequency` is how fast it swings (cycles per second, undamped),
/// `DampingRatio` how soon it settles (1: no overshoot; below 1: it overshoots and rings; above 1: it
/// creeps in). A channel that is not `Enabled` leaves its part of the transform alone.
struct SpringSettings {
    bool Enabled = true;
    float Frequency = 3.0f;
    float DampingRatio = 0.5f;

    /// The authored fields, by their content names.
    template <class V>
    void VisitFields(V& v) {
        v("Enabled", Enabled);
        v("Frequency", Frequency);
        v("DampingRatio", DampingRatio);
    }
};

/// Springs the object's local position, rotation and scale toward their targets every frame, in its
/// `OnLateUpdate` on scaled time (so targets set in the frame's updates and tweens count at once). The
/// integration is implicit: any frame time is stable, and the motion settles on the target.
///
/// The spring reads the transform afresh each frame, so whatever else moved the object is where the
/// spring continues from. Targets start as the local pose the object has when the spring is created.
/// Disabling the spring freezes nothing and drives nothing; enabling it again starts from rest.
class TransformSpring : public Component {
public:
    void SetTargetPosition(const glm::vec3& localPosition);
    glm::vec3 TargetPosition() const { return m_targetPosition; }
    void SetTargetRotation(const glm::quat& localRotation);
    /// The rotation target as Euler degrees (the transform's convention).
    void SetTargetEulerAngles(const glm::vec3& degrees);
    glm::quat TargetRotation() const { return m_targetRotation; }
    void SetTargetScale(const glm::vec3& localScale);
    glm::vec3 TargetScale() const { return m_targetScale; }

    SpringSettings& PositionSettings() { return m_position; }
    SpringSettings& RotationSettings() { return m_rotation; }
    SpringSettings& ScaleSettings() { return m_scale; }

    /// Puts the transform on its targets now and stops all motion.
    void SnapToTargets();

    /// Units per second, in the parent's space.
    glm::vec3 PositionVelocity() const { return m_positionVelocity; }
    /// Radians per second about an axis in the parent's space.
    glm::vec3 AngularVelocity() const { return m_angularVelocity; }

    /// The authored fields, by their content names.
    template <class V>
    void VisitFields(V& v) {
        v("m_position", m_position);
        v("m_rotation", m_rotation);
        v("m_scale", m_scale);
    }

    void OnCreated() override;
    void OnEnabled() override;
    void OnLateUpdate() override;

private:
    void Advance(float deltaSeconds);

    SpringSettings m_position;  // authored
    SpringSettings m_rotation;  // authored
    SpringSettings m_scale;     // authored
    glm::vec3 m_targetPosition{0.0f};
    glm::quat m_targetRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 m_targetScale{1.0f};
    bool m_hasTargetPosition = false;
    bool m_hasTargetRotation = false;
    bool m_hasTargetScale = false;
    glm::vec3 m_positionVelocity{0.0f};
    glm::vec3 m_angularVelocity{0.0f};
    glm::vec3 m_scaleVelocity{0.0f};
};

}  // namespace engine
