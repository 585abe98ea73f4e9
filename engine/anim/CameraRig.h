// A follow-camera rig: where a camera would stand to follow and look at targets, with damping and noise.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <vector>

namespace engine {

/// Where a camera stands and how it faces, in world space.
struct CameraPose {
    glm::vec3 Position{0.0f};
    glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

/// One candidate view. It computes its pose every frame while it is active and enabled; the scene's
/// `CameraRigSystem` picks the rig with the highest priority and blends the camera over to it. The
/// rig writes its pose (without noise) to its own transform, so a rig with no follow target stays
/// where its object is placed, facing as it faces.
///
/// - Follow: the rig stands `CameraDistance` behind the follow target (plus `FollowOffset`), along its
///   own facing, and closes the gap with `PositionDamping`.
/// - Look-at: the rig turns to face the look-at target, with `RotationDamping`. Without one it keeps
///   its transform's rotation.
/// - Noise: a smooth deterministic shake on top of the pose, in the rig's own axes, scaled by
///   `AmplitudeGain` (0: none) and sped up by `FrequencyGain`.
/// A rig that becomes live takes its pose at once, without damping. Logic only: the renderer's camera
/// reads the system's resulting pose.
class CameraRig : public Component {
public:
    /// Higher wins; among equals, the rig that became live last.
    int Priority() const { return m_priority; }
    void SetPriority(int priority) { m_priority = priority; }

    Transform* Follow() const { return m_follow.Get(); }
    void SetFollow(Transform* target) { m_follow = target; }
    Transform* LookAt() const { return m_lookAt.Get(); }
    void SetLookAt(Transform* target) { m_lookAt = target; }

    /// World units between the follow target and the camera.
    float CameraDistance() const { return m_cameraDistance; }
    void SetCameraDistance(float distance) { m_cameraDistance = distance; }
    /// World-space offset added to the follow target's position.
    glm::vec3 FollowOffset() const { return m_followOffset; }
    void SetFollowOffset(const glm::vec3& offset) { m_followOffset = offset; }
    /// Seconds to close all but 1% of the gap to the wanted position (0: at once).
    float PositionDamping() const { return m_positionDamping; }
    void SetPositionDamping(float seconds) { m_positionDamping = seconds; }
    /// Seconds to turn all but 1% of the way to the wanted facing (0: at once).
    float RotationDamping() const { return m_rotationDamping; }
    void SetRotationDamping(float seconds) { m_rotationDamping = seconds; }

    /// Largest shake offset along the rig's right, up and forward axes at gain 1 (world units).
    void SetNoisePositionAmplitude(const glm::vec3& amplitude) { m_noisePositionAmplitude = amplitude; }
    /// Largest shake angle about the rig's X, Y and Z axes at gain 1 (degrees).
    void SetNoiseRotationAmplitude(const glm::vec3& degrees) { m_noiseRotationAmplitude = degrees; }
    /// Shake cycles per second at gain 1.
    void SetNoiseFrequency(float hertz) { m_noiseFrequency = hertz; }
    float AmplitudeGain() const { return m_amplitudeGain; }
    void SetAmplitudeGain(float gain) { m_amplitudeGain = gain; }
    float FrequencyGain() const { return m_frequencyGain; }
    void SetFrequencyGain(float gain) { m_frequencyGain = gain; }

    /// The damped pose without noise, as of the last update.
    const CameraPose& Pose() const { return m_pose; }
    /// The pose with noise: what a camera on this rig shows.
    const CameraPose& OutputPose() const { return m_output; }
    /// Grows each time the rig becomes live; the system breaks priority ties with it.
    uint64_t LiveOrder() const { return m_liveOrder; }

    /// The authored fields, by their content names.
    template <class V>
    void VisitFields(V& v) {
        v("m_priority", m_priority);
        v("m_follow", m_follow);
        v("m_lookAt", m_lookAt);
        v("m_cameraDistance", m_cameraDistance);
        v("m_followOffset", m_followOffset);
        v("m_positionDamping", m_positionDamping);
        v("m_rotationDamping", m_rotationDamping);
        v("m_noisePositionAmplitude", m_noisePositionAmplitude);
        v("m_noiseRotationAmplitude", m_noiseRotationAmplitude);
        v("m_noiseFrequency", m_noiseFrequency);
        v("m_amplitudeGain", m_amplitudeGain);
        v("m_frequencyGain", m_frequencyGain);
    }

    void OnEnabled() override;

private:
    friend class CameraRigSystem;

    /// Moves the rig by one frame of `deltaSeconds`; called by the system in its late update.
    void Advance(float deltaSeconds);

    int m_priority = 10;  // authored fields from here
    Ref<Transform> m_follow;
    Ref<Transform> m_lookAt;
    float m_cameraDistance = 10.0f;
    glm::vec3 m_followOffset{0.0f};
    float m_positionDamping = 0.0f;
    float m_rotationDamping = 0.0f;
    glm::vec3 m_noisePositionAmplitude{0.0f};
    glm::vec3 m_noiseRotationAmplitude{0.0f};
    float m_noiseFrequency = 1.0f;
    float m_amplitudeGain = 1.0f;
    float m_frequencyGain = 1.0f;

    CameraPose m_pose;
    CameraPose m_output;
    double m_noiseTime = 0.0;
    uint64_t m_liveOrder = 0;
    bool m_snap = true;
};

}  // namespace engine
