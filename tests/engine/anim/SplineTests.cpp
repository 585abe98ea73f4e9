// Splines: arc length, position and rotation at a distance, offsets, ends, and the world form.
#include "engine/anim/SplinePath.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>
#include <glm/gtc/constants.hpp>

#include <cmath>
#include <limits>

namespace engine {
namespace {

// Builds a spline that passes through the points, leaving Kind at its default and both handles of
// each knot at zero. With closed set, a last segment leads from the final point back to the first,
// so the first point must not be repeated.
SplineDescription Through(std::initializer_list<glm::vec3> points, bool closed = false) {
    SplineDescription d;
    d.Closed = closed;
    for (const glm::vec3& p : points) {
        d.Knots.push_back({p, glm::vec3(0.0f), glm::vec3(0.0f)});
    }
    return d;
}

// A circle of radius r in the XZ plane from four Bezier knots (the usual 0.5523 handle length).
SplineDescription BezierCircle(float r) {
    // The handle length grows with the radius: radius 2 gives about 1.105.
    const float k = 0.5522847f * r;
    SplineDescription d;
    d.Kind = SplineKind::Bezier;
    d.Closed = true;
    // Each knot holds its position, then the incoming and the outgoing handle as offsets from that
    // position. The two handles are opposite, which keeps the direction continuous through the
    // knot. The order +X, +Z, -X, -Z sets the direction of travel that the tests below rely on.
    d.Knots = {
        {{r, 0, 0}, {0, 0, -k}, {0, 0, k}},
        {{0, 0, r}, {k, 0, 0}, {-k, 0, 0}},
        {{-r, 0, 0}, {0, 0, k}, {0, 0, -k}},
        {{0, 0, -r}, {-k, 0, 0}, {k, 0, 0}},
    };
    return d;
}

// The tolerance applies to each component by itself, so the distance between the points may be
// slightly larger. A failure is reported at these lines and not at the caller.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Spline, ArcLengthOfKnownShapes) {
    struct Case {
        const char* name;
        SplineDescription description;
        float length;
        float tolerance;
    };
    // The straight and circular shapes have exact lengths and so tight tolerances. The two shapes
    // with corners are compared with the sum of their chords, and the wide tolerance leaves room
    // for the curve bulging past them. For the closed square that sum is 16 only if the closing
    // side of 4 is counted.
    const Case cases[] = {
        {"straight two knots", Through({{0, 0, 0}, {0, 0, 10}}), 10.0f, 1e-4f},
        {"straight uneven knots", Through({{0, 0, 0}, {0, 0, 1}, {0, 0, 7}}), 7.0f, 1e-3f},
        {"L through three knots, at least its chords", Through({{0, 0, 0}, {0, 0, 4}, {3, 0, 4}}), 7.0f,
         0.4f},
        {"bezier circle", BezierCircle(2.0f), 2.0f * glm::pi<float>() * 2.0f, 0.01f},
        {"closed square", Through({{0, 0, 0}, {0, 0, 4}, {4, 0, 4}, {4, 0, 0}}, true), 16.0f, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Spline spline(c.description);
        EXPECT_NEAR(spline.Length(), c.length, c.tolerance);
    }
    // A curve through three knots is longer than its chords, never shorter.
    EXPECT_GT(Spline(Through({{0, 0, 0}, {0, 0, 4}, {3, 0, 4}})).Length(), 7.0f);
}

TEST(Spline, PositionAtDistanceIsEvenlySpacedAlongTheCurve) {
    // The knots are 1 and 6 apart on purpose. Distance 3.5 is half of the total 7 and must give z
    // = 3.5, while half of the knot sequence would be the middle knot at z = 1.
    const Spline line(Through({{0, 0, 0}, {0, 0, 1}, {0, 0, 7}}));
    ExpectNear(line.PositionAtDistance(3.5f), {0, 0, 3.5f}, 1e-3f);
    ExpectNear(line.PositionAtDistance(0.5f), {0, 0, 0.5f}, 1e-3f);

    const Spline circle(BezierCircle(2.0f));
    // A quarter of the way round from +X lies at +Z, because that is the next knot.
    const float quarter = circle.Length() / 4.0f;
    ExpectNear(circle.PositionAtDistance(0.0f), {2, 0, 0}, 1e-4f);
    ExpectNear(circle.PositionAtDistance(quarter), {0, 0, 2}, 1e-3f);
    ExpectNear(circle.PositionAtDistance(2.0f * quarter), {-2, 0, 0}, 1e-3f);

    // Equal steps of distance give equal chords, however the knots are spread.
    const Spline wavy(Through({{0, 0, 0}, {1, 0, 0.2f}, {1.5f, 0, 4}, {6, 0, 5}, {6.2f, 0, 5.1f}}));
    const int steps = 50;
    const float step = wavy.Length() / steps;
    for (int i = 0; i < steps; ++i) {
        // A chord is never longer than the arc it spans, and on a bend it is a little shorter. The
        // 2% margin covers that difference as well as the error of the distance look-up.
        const float chord = glm::length(wavy.PositionAtDistance(step * static_cast<float>(i + 1)) -
                                        wavy.PositionAtDistance(step * static_cast<float>(i)));
        EXPECT_NEAR(chord, step, step * 0.02f) << "step " << i;
    }
}

// An offset is given in the axes of the sample: x to the right, y up, z forward. At distance 4 on
// a line along +X, the offset (1, 2, 0.5) moves 0.5 forward to x = 4.5, 2 up to y = 2 and 1 to the
// right to z = -1.
TEST(Spline, RotationFacesAlongTheCurveAndOffsetsUseItsAxes) {
    const Spline line(Through({{0, 0, 0}, {10, 0, 0}}));
    const SplineSample sample = line.SampleAtDistance(4.0f);
    ExpectNear(sample.Tangent, {1, 0, 0}, 1e-4f);
    ExpectNear(sample.Rotation * glm::vec3(0, 0, 1), {1, 0, 0}, 1e-4f);
    ExpectNear(sample.Rotation * glm::vec3(0, 1, 0), {0, 1, 0}, 1e-4f);
    // Travelling along +X, the right-hand side is -Z.
    ExpectNear(line.PositionAtDistance(4.0f, {1, 2, 0.5f}), {4.5f, 2, -1}, 1e-4f);

    const Spline circle(BezierCircle(2.0f));
    // The outgoing handle of the first knot points along +Z, and so must the tangent there.
    ExpectNear(circle.SampleAtDistance(0.0f).Tangent, {0, 0, 1}, 1e-3f);
}

// An open spline pins -3 to its start and 25 to its end at 10. A closed one takes the distance
// modulo its length, also for negative values: 1.25 lengths equal 0.25, and -0.25 equals 0.75.
TEST(Spline, DistancesBeyondTheEndsClampWhenOpenAndWrapWhenClosed) {
    const Spline open(Through({{0, 0, 0}, {0, 0, 10}}));
    ExpectNear(open.PositionAtDistance(-3.0f), {0, 0, 0}, 1e-5f);
    ExpectNear(open.PositionAtDistance(25.0f), {0, 0, 10}, 1e-5f);

    const Spline closed(BezierCircle(1.0f));
    const float length = closed.Length();
    ExpectNear(closed.PositionAtDistance(length * 1.25f), closed.PositionAtDistance(length * 0.25f), 1e-3f);
    ExpectNear(closed.PositionAtDistance(-length * 0.25f), closed.PositionAtDistance(length * 0.75f), 1e-3f);
}

TEST(Spline, TooFewOrRepeatedKnotsGiveACalmCurve) {
    EXPECT_EQ(Spline().Length(), 0.0f);
    const Spline single(Through({{1, 2, 3}}));
    EXPECT_EQ(single.Length(), 0.0f);
    // A single knot has no direction or length, so its position is returned for a distance of 5,
    // with a tolerance of zero because nothing is interpolated.
    ExpectNear(single.PositionAtDistance(5.0f), {1, 2, 3}, 0.0f);

    // Equal neighbours make segments of length zero at both ends. Dividing by such a length or
    // normalising its tangent would give NaN, so the sample at the start is checked in both
    // position and rotation.
    const Spline repeated(Through({{0, 0, 0}, {0, 0, 0}, {0, 0, 5}, {0, 0, 5}}));
    EXPECT_NEAR(repeated.Length(), 5.0f, 1e-3f);
    const SplineSample start = repeated.SampleAtDistance(0.0f);
    EXPECT_FALSE(std::isnan(start.Position.x) || std::isnan(start.Rotation.w));
}

TEST(Spline, ADistanceOrParameterThatIsNotANumberGivesTheStart) {
    // A NaN reaching the table look-up would become a wild segment index.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const Spline circle(BezierCircle(2.0f));
    ExpectNear(circle.PositionAtDistance(nan), {2, 0, 0}, 1e-4f);
    // On a closed spline an infinite distance has no remainder to wrap to, so it counts as the
    // start, just like NaN.
    ExpectNear(circle.PositionAtDistance(inf), {2, 0, 0}, 1e-4f);
    ExpectNear(circle.Evaluate(nan), {2, 0, 0}, 1e-4f);

    SplineDescription open = BezierCircle(2.0f);
    // Opening the circle drops the segment from the last knot back to the first. The arc therefore
    // ends at the -Z knot, which is where positive infinity clamps to.
    open.Closed = false;
    const Spline arc(open);
    ExpectNear(arc.PositionAtDistance(nan), {2, 0, 0}, 1e-4f);
    ExpectNear(arc.Evaluate(nan), {2, 0, 0}, 1e-4f);
    // Infinities on an open spline clamp to its ends, as any distance beyond them does.
    ExpectNear(arc.PositionAtDistance(inf), {0, 0, -2}, 1e-3f);
    ExpectNear(arc.PositionAtDistance(-inf), {2, 0, 0}, 1e-4f);
}

TEST(SplinePath, WorldSamplesFollowTheObjectsPose) {
    ScopedLogCapture capture;
    Scene scene;
    SplinePath& path = scene.CreateObject("Road").AddComponent<SplinePath>();
    path.SetDescription(Through({{0, 0, 0}, {0, 0, 10}}));
    path.GetTransform().SetPosition({5, 0, 0});
    path.GetTransform().SetEulerAngles({0, 90, 0});  // local +Z becomes world +X
    EXPECT_NEAR(path.Length(), 10.0f, 1e-4f);
    // Distance 4 is local (0, 0, 4). The 90 degree yaw turns it into (4, 0, 0), and the object's
    // position adds 5, which gives x = 9.
    ExpectNear(path.WorldPositionAtDistance(4.0f), {9, 0, 0}, 1e-4f);
    ExpectNear(path.WorldRotationAtDistance(4.0f) * glm::vec3(0, 0, 1), {1, 0, 0}, 1e-4f);
    ExpectNear(path.WorldPositionAtDistance(4.0f, {0, 1, 0}), {9, 1, 0}, 1e-4f);

    // A new description must also replace whatever was measured from the old one, or the length
    // would still be 10.
    path.SetDescription(Through({{0, 0, 0}, {0, 0, 3}}));
    EXPECT_NEAR(path.Length(), 3.0f, 1e-4f);
}

}  // namespace
}  // namespace engine
