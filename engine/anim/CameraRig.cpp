/*
 * Works out where a rig's camera stands each frame. Advance starts from the rig's transform, damps
 * the facing, then the position that depends on it, and writes both back as the next frame's
 * start. Noise goes only into a separate output pose. Enabling a rig registers it with the scene's
 * system and makes its next Advance skip damping.
 */
#include "engine/anim/CameraRig.h"

#include "engine/anim/CameraRigSystem.h"

#include "engine/core/Transform.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

namespace engine {
namespace {

// The share of a gap closed in `dt` when `damping` seconds close all but 1% of it.
float DampFraction(float damping, float dt) {
    if (damping <= 0.0f) {
        return 1.0f;
    }
    // Exponential decay keeps the result independent of frame rate for a still target: with
    // damping 2, one step of 1 s leaves 0.1 of the gap, and a second leaves 0.01.
    return 1.0f - std::exp(std::log(0.01f) * dt / damping);
}

// A smooth wave in [-1, 1] of about one cycle per unit of `t`, different on each axis: three sines of
// unrelated frequencies, so the shake never visibly repeats.
float Wave(double t, int axis) {
    constexpr double Tau = 2.0 * glm::pi<double>();
    const double phase = 1.7 * axis;
    // The weights add up to 1, which bounds the sum.
    return static_cast<float>(0.5 * std::sin(Tau * t + phase) +
                              0.3 * std::sin(Tau * 2.13 * t + 2.3 * phase + 1.1) +
                              0.2 * std::sin(Tau * 4.37 * t + 3.1 * phase + 2.9));
}

}  // namespace

void CameraRig::OnEnabled() {
    m_snap = true;
    CameraRigSystem::Of(GetScene()).Register(*this);
}

void CameraRig::Advance(float dt) {
    Transform& transform = GetTransform();
    const glm::vec3 position = transform.Position();
    const glm::quat rotation = transform.Rotation();

    glm::quat wantedRotation = rotation;
    if (const Transform* lookAt = m_lookAt.Get()) {
        const glm::vec3 toTarget = lookAt->Position() - position;
        // A target practically at the rig's position gives no direction, so the current facing
        // stays.
        if (glm::dot(toTarget, toTarget) > 1e-10f) {
            wantedRotation = Transform::LookRotation(toTarget);
        }
    }
    const glm::quat newRotation =
        m_snap ? wantedRotation : glm::slerp(rotation, wantedRotation, DampFraction(m_rotationDamping, dt));

    glm::vec3 wantedPosition = position;
    if (const Transform* follow = m_follow.Get()) {
        // Uses the damped facing, not the wanted one, so the rig swings around the target as it
        // turns.
        wantedPosition =
            follow->Position() + m_followOffset - (newRotation * glm::vec3(0, 0, 1)) * m_cameraDistance;
    }
    const glm::vec3 newPosition =
        m_snap ? wantedPosition : glm::mix(position, wantedPosition, DampFraction(m_positionDamping, dt));

    transform.SetPosition(newPosition);
    transform.SetRotation(newRotation);
    m_pose = {newPosition, glm::normalize(newRotation)};
    m_snap = false;

    // Accumulating phase lets the frequency gain change without a jump in the wave.
    m_noiseTime += static_cast<double>(dt * m_noiseFrequency * m_frequencyGain);
    const glm::vec3 shift = m_noisePositionAmplitude * m_amplitudeGain *
                            glm::vec3(Wave(m_noiseTime, 0), Wave(m_noiseTime, 1), Wave(m_noiseTime, 2));
    const glm::vec3 turn = m_noiseRotationAmplitude * m_amplitudeGain *
                           glm::vec3(Wave(m_noiseTime, 3), Wave(m_noiseTime, 4), Wave(m_noiseTime, 5));
    m_output.Position = m_pose.Position + m_pose.Rotation * shift;
    m_output.Rotation = glm::normalize(m_pose.Rotation * Transform::FromEulerDegrees(turn));
}

}  // namespace engine
