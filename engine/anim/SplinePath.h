// A spline placed in the world on its scene object (vehicle routes, fly-by paths).
#pragma once

#include "engine/anim/Spline.h"
#include "engine/core/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

/// Holds a spline whose knots are in the object's local space. Local samples are the spline's own;
/// the world forms go through the object's transform as it is at the call.
class SplinePath : public Component {
public:
    /// Replaces the curve (measured again on the next query).
    void SetDescription(SplineDescription description);
    const SplineDescription& Description() const { return m_description; }
    /// The measured curve in local space.
    const Spline& GetSpline() const;

    float Length() const { return GetSpline().Length(); }
    /// In the object's local space.
    SplineSample SampleAtDistance(float distance) const { return GetSpline().SampleAtDistance(distance); }
    /// The world point at `distance`, moved by `localOffset` in the sample's own axes (x right, y up,
    /// z forward; world units).
    glm::vec3 WorldPositionAtDistance(float distance, const glm::vec3& localOffset = glm::vec3(0.0f)) const;
    glm::quat WorldRotationAtDistance(float distance) const;

    /// The authored fields, by their content names.
    template <class V>
    void VisitFields(V& v) {
        v("m_description", m_description);
    }

private:
    SplineDescription m_description;  // authored
    mutable Spline m_spline;
    mutable bool m_measured = false;
};

}  // namespace engine
