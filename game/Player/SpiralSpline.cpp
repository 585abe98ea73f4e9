// One helix path of the saucer's spiral.
#include "game/Player/SpiralSpline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/Player/SpiralProperties.h"

namespace Quellar::Scripts {

glm::vec3 SpiralSpline::GetPositionOnSpline(float t) const {
    const SpiralProperties* properties = m_spiralProperties.Get();
    if (!properties) {
        return GetTransform().Position();
    }
    const float b = std::clamp(t, 0.0f, 1.0f);
    constexpr float tau = 2.0f * std::numbers::pi_v<float>;
    float theta = tau * static_cast<float>(properties->Turns()) * b;
    if (!m_clockwise) {
        theta = -theta;
    }
    const float radius =
        properties->BottomRadius() + b * (properties->TopRadius() - properties->BottomRadius());
    glm::vec3 point(radius * std::cos(theta), 0.0f, radius * std::sin(theta));
    if (properties->UseWind()) {
        const double x = 10.0 * GetScene().GetTime().TimeSinceStart();
        const double mod = x - 20.0 * std::floor(x / 20.0);
        // A triangle wave from 0 to 10 and back over two seconds: at 0.5 seconds x is 5 and wind
        // 5, at 1 second wind is 10, at 1.5 it is 5 again.
        const float wind = static_cast<float>(10.0 - std::abs(mod - 10.0));
        const float phase = tau * properties->WindFrequency() * b;
        point.x += properties->WindStrength() * wind * std::sin(phase);
        point.z += properties->WindStrength() * wind * std::cos(phase);
    }
    // Turned before the start is added, so the path swings round its own axis and not the world
    // origin; the wind offset turns along with it.
    point = engine::Transform::FromEulerDegrees(m_rotation) * point;
    const engine::SceneObject* startPoint = properties->StartPoint();
    const engine::SceneObject* endPoint = properties->EndPoint();
    const glm::vec3 start = startPoint ? startPoint->GetTransform().Position() : GetTransform().Position();
    const glm::vec3 end = endPoint ? endPoint->GetTransform().Position() : start;
    return start + b * (end - start) + point;
}

glm::quat SpiralSpline::GetRotationOnSpline(float t) const {
    const float b = std::clamp(t, 0.0f, 1.0f);
    // At t = 1 the look-ahead is clamped back to 1, so both points coincide and the identity below
    // is returned.
    const glm::vec3 direction = GetPositionOnSpline(b + 0.01f) - GetPositionOnSpline(b);
    if (glm::dot(direction, direction) < 1e-10f) {
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    }
    // Straight up or down has no right axis against world up; the look rotation picks one, so the
    // result is a real rotation and never NaN.
    return engine::Transform::LookRotation(direction, glm::vec3(0.0f, 1.0f, 0.0f));
}

void SpiralSpline::RotateAlongSpline(engine::Transform& object, float t) const {
    const SpiralProperties* properties = m_spiralProperties.Get();
    if (!properties || !properties->RotateAlongSpline()) {
        return;
    }
    // The angle follows progress, not seconds: at a speed of 360, t = 0.25 gives 90 degrees.
    const float degrees = std::clamp(t, 0.0f, 1.0f) * properties->RotationSpeed();
    const glm::quat spin = glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f));
    object.SetRotation(object.Rotation() * spin);
}

}  // namespace Quellar::Scripts
