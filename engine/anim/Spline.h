// Arc-length parameterised splines (Catmull-Rom through points, or cubic Bezier with tangents).
#pragma once

#include "engine/base/EnumNames.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <vector>

namespace engine {

/// How the knots make the curve. `CatmullRom` passes through every knot (centripetal form, so it never
/// loops or overshoots between close knots); `Bezier` passes through every knot with the knots' own
/// tangent handles.
enum class SplineKind { CatmullRom, Bezier };
QUELLAR_ENUM_NAMES(SplineKind, CatmullRom, Bezier)

/// One knot. The handles are offsets from `Position` (Bezier only): `TangentIn` shapes the segment that
/// arrives at the knot, `TangentOut` the one that leaves it.
struct SplineKnot {
    glm::vec3 Position{0.0f};
    glm::vec3 TangentIn{0.0f};
    glm::vec3 TangentOut{0.0f};

    /// The authored fields, by their content names.
    template <class V>
    void VisitFields(V& v) {
        v("Position", Position);
        v("TangentIn", TangentIn);
        v("TangentOut", TangentOut);
    }
};

/// A spline as content authors it.
struct SplineDescription {
    SplineKind Kind = SplineKind::CatmullRom;
    /// A closed spline also runs from the last knot back to the first.
    bool Closed = false;
    std::vector<SplineKnot> Knots;

    /// The authored fields, by their content names.
    template <class V>
    void VisitFields(V& v) {
        v("Kind", Kind);
        v("Closed", Closed);
        v("Knots", Knots);
    }
};

/// A point of the spline: where it is and how it faces (forward along the curve, up as close to world
/// up as the curve allows).
struct SplineSample {
    glm::vec3 Position{0.0f};
    glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
    /// Unit direction of travel (zero where the curve has none, as on a single knot).
    glm::vec3 Tangent{0.0f};
};

/// A curve sampled by distance along it. Building it measures every segment once (cost: knots ×
/// `SamplesPerSegment` evaluations); samples by distance are a binary search. Distances beyond the ends
/// clamp on an open spline and wrap on a closed one; a NaN distance (or an infinite one on a closed
/// spline) samples the start. Fewer than two knots make a curve of length 0.
class Spline {
public:
    /// Evaluations per segment used to measure the length; the length error falls with its square.
    static constexpr int SamplesPerSegment = 64;

    Spline() = default;
    explicit Spline(SplineDescription description);

    const SplineDescription& Description() const { return m_description; }
    int SegmentCount() const { return m_segments; }
    /// Total length in the knots' units.
    float Length() const { return m_distances.empty() ? 0.0f : m_distances.back(); }

    SplineSample SampleAtDistance(float distance) const;
    glm::vec3 PositionAtDistance(float distance) const { return SampleAtDistance(distance).Position; }
    glm::quat RotationAtDistance(float distance) const { return SampleAtDistance(distance).Rotation; }
    /// The point at `distance` moved by `localOffset` in the sample's own axes (x right, y up, z forward).
    glm::vec3 PositionAtDistance(float distance, const glm::vec3& localOffset) const;

    /// The point at parameter `t` in [0, 1] over the whole curve (not proportional to distance).
    glm::vec3 Evaluate(float t) const;

private:
    glm::vec3 EvaluateSegment(int segment, float u) const;
    glm::vec3 Knot(int index) const;

    SplineDescription m_description;
    int m_segments = 0;
    // Arc-length table: entry i is the distance from the start at parameter i / SamplesPerSegment.
    std::vector<float> m_distances;
};

}  // namespace engine
