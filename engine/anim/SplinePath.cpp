/*
 * Measures the spline lazily: SetDescription only marks the cached curve stale, and the next
 * GetSpline rebuilds it.
 */
#include "engine/anim/SplinePath.h"

#include "engine/core/Transform.h"

namespace engine {

void SplinePath::SetDescription(SplineDescription description) {
    m_description = std::move(description);
    m_measured = false;
}

const Spline& SplinePath::GetSpline() const {
    if (!m_measured) {
        m_spline = Spline(m_description);
        m_measured = true;
    }
    return m_spline;
}

glm::vec3 SplinePath::WorldPositionAtDistance(float distance, const glm::vec3& localOffset) const {
    const SplineSample sample = SampleAtDistance(distance);
    const Transform& transform = GetTransform();
    // The offset is rotated by the curve's facing, then the object's, but bypasses TransformPoint,
    // so it stays in world units.
    return transform.TransformPoint(sample.Position) + transform.Rotation() * sample.Rotation * localOffset;
}

glm::quat SplinePath::WorldRotationAtDistance(float distance) const {
    return GetTransform().Rotation() * SampleAtDistance(distance).Rotation;
}

}  // namespace engine
