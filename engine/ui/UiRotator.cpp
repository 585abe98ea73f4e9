/*
 * Turns the object by its per-second rotation scaled by the frame's time, leaving the transform
 * untouched when the rotation or the elapsed time is zero.
 */
#include "engine/ui/UiRotator.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {

void UiRotator::OnUpdate() {
    const Time& time = GetScene().GetTime();
    const float dt = m_unscaled ? time.UnscaledDeltaTime() : time.DeltaTime();
    if (m_rotation == glm::vec3(0.0f) || dt == 0.0f) {
        return;
    }
    Transform& transform = GetTransform();
    // At 90 degrees per second, a frame of 0.5 seconds turns by 45 degrees.
    transform.SetLocalRotation(transform.LocalRotation() * Transform::FromEulerDegrees(m_rotation * dt));
}

}  // namespace engine
