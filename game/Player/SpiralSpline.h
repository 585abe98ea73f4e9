// One helix path of the saucer's spiral.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/base/Object.h"
#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace Quellar::Scripts {

class SpiralProperties;

/// A helix of the shared `SpiralProperties`, turned about the axis by `m_rotation` (Euler degrees) and
/// running clockwise or not. Positions are world space; `t` is clamped to [0, 1].
class SpiralSpline : public engine::Component {
public:
    glm::vec3 GetPositionOnSpline(float t) const;
    /// Looks along the path at `t` (world up); the identity where the path does not move.
    glm::quat GetRotationOnSpline(float t) const;
    /// Spins `object` about its own forward axis by clamp(t, 0, 1) × the rotation speed, in degrees.
    void RotateAlongSpline(engine::Transform& object, float t) const;
    void SetRotation(const glm::vec3& degrees) { m_rotation = degrees; }
    const glm::vec3& Rotation() const { return m_rotation; }
    void SetSpiralProperties(SpiralProperties& properties) { m_spiralProperties.Reset(&properties); }
    void SetClockwise(bool clockwise) { m_clockwise = clockwise; }

    template <class V>
    void VisitFields(V& v) {
        v("m_rotation", m_rotation);
        v("m_clockwise", m_clockwise);
        v("m_spiralProperties", m_spiralProperties);
    }

private:
    glm::vec3 m_rotation{0.0f};
    bool m_clockwise = true;
    engine::Ref<SpiralProperties> m_spiralProperties;
};

}  // namespace Quellar::Scripts
