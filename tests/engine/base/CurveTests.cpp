// Animation curves (Hermite segments, steps, wrap modes) and gradients.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/base/AnimationCurve.h"
#include "engine/base/Gradient.h"

namespace engine {
namespace {

// Checks animation curves and gradients by evaluating them at chosen times and comparing against
// hand-worked values. Curves are built from factory functions, key lists or AddKey, then sampled
// inside a segment, on a key and outside the keys, where the wrap modes decide. Gradients keep
// colour and alpha in separate key lists, so the two are sampled independently at the same time.
// Each test builds its own objects and shares no state.
TEST(AnimationCurve, LinearAndFlatCurvesMatchTheirFormulas) {
    const AnimationCurve line = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 3.0f);
    const AnimationCurve smooth = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // At t = 0.25 this is 3/16 - 2/64 = 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.25f), 0.15625f);  // 3t^2 - 2t^3
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(AnimationCurve::Constant(0.0f, 1.0f, 7.0f).Evaluate(0.3f), 7.0f);
}

TEST(AnimationCurve, HermiteSegmentUsesTheOutAndInTangentsScaledByTheSpan) {
    // Over [1, 3], from 1 to 2 with slopes 2 leaving and -1 arriving.
    const AnimationCurve curve({{1.0f, 1.0f, 0.0f, 2.0f}, {3.0f, 2.0f, -1.0f, 0.0f}});
    for (float s : {0.0f, 0.25f, 0.5f, 0.8f, 1.0f}) {
        const float h00 = 2 * s * s * s - 3 * s * s + 1;
        const float h10 = s * s * s - 2 * s * s + s;
        const float h01 = -2 * s * s * s + 3 * s * s;
        const float h11 = s * s * s - s * s;
        // Tangents are slopes per unit of time, so each is multiplied by the span of 2 before
        // weighting. At s = 0.5 the sum is 0.5 + 0.5 + 1 + 0.25 = 2.25.
        const float expected = h00 * 1.0f + h10 * 2.0f * 2.0f + h01 * 2.0f + h11 * 2.0f * -1.0f;
        EXPECT_NEAR(curve.Evaluate(1.0f + 2.0f * s), expected, 1e-5f) << s;
    }
    // The slope leaving the first key is the out-tangent.
    EXPECT_NEAR((curve.Evaluate(1.001f) - curve.Evaluate(1.0f)) / 0.001f, 2.0f, 0.01f);
}

TEST(AnimationCurve, InfiniteTangentMakesAStepAndKeysAreSortedOnInsertion) {
    const float inf = std::numeric_limits<float>::infinity();
    AnimationCurve curve;
    curve.AddKey({1.0f, 5.0f, 0.0f, 0.0f});
    // The infinite out-tangent holds the value 1 right up to the next key, which takes over
    // exactly at its own time. Adding this key second, with the earlier time, exercises the
    // sorting.
    curve.AddKey({0.0f, 1.0f, 0.0f, inf});
    curve.AddKey({2.0f, 9.0f, 0.0f, 0.0f});
    ASSERT_EQ(curve.KeyCount(), 3u);
    EXPECT_FLOAT_EQ(curve.Keys().front().Time, 0.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.99f), 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 5.0f);
    EXPECT_GT(curve.Evaluate(1.5f), 5.0f);
}

TEST(AnimationCurve, EmptyAndSingleKeyCurves) {
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(3.0f), 0.0f);
    // With one key there is no segment, so its slopes of 1 are not extended to either side.
    const AnimationCurve one({{2.0f, 4.0f, 1.0f, 1.0f}});
    EXPECT_FLOAT_EQ(one.Evaluate(-10.0f), 4.0f);
    EXPECT_FLOAT_EQ(one.Evaluate(10.0f), 4.0f);
}

TEST(AnimationCurve, WrapModesOutsideTheKeys) {
    AnimationCurve curve = AnimationCurve::Linear(1.0f, 0.0f, 3.0f, 2.0f);
    struct Case {
        CurveWrap Pre, Post;
        float Time, Expected;
    };
    // The line's value is time - 1 over [1, 3]. Looping takes 3.5 to 1.5 and 0.5 to 2.5; ping-pong
    // mirrors 3.5 to 2.5, and 5.5 comes back to 1.5 after a period of 4. The last row has
    // different modes on each side: looping before the keys would give 1, not 0.
    const Case table[] = {
        {CurveWrap::Clamp, CurveWrap::Clamp, -5.0f, 0.0f},
        {CurveWrap::Clamp, CurveWrap::Clamp, 9.0f, 2.0f},
        {CurveWrap::Loop, CurveWrap::Loop, 3.5f, 0.5f},
        {CurveWrap::Loop, CurveWrap::Loop, 0.5f, 1.5f},
        {CurveWrap::PingPong, CurveWrap::PingPong, 3.5f, 1.5f},
        {CurveWrap::PingPong, CurveWrap::PingPong, 5.5f, 0.5f},
        {CurveWrap::PingPong, CurveWrap::PingPong, 0.5f, 0.5f},
        {CurveWrap::Clamp, CurveWrap::Loop, 0.0f, 0.0f},
    };
    for (const Case& c : table) {
        curve.SetPreWrap(c.Pre);
        curve.SetPostWrap(c.Post);
        EXPECT_NEAR(curve.Evaluate(c.Time), c.Expected, 1e-5f) << "at " << c.Time;
    }
}

TEST(Gradient, BlendsColourAndAlphaKeysSeparately) {
    // The alpha keys end at 0.5, so at 0.25 alpha is halfway while colour is only a quarter of the
    // way, and at 1.0 alpha still holds 0.
    const Gradient gradient({{{1, 1, 1, 1}, 0.0f}, {{1, 0, 0, 1}, 1.0f}}, {{1.0f, 0.0f}, {0.0f, 0.5f}});
    EXPECT_EQ(gradient.Evaluate(0.0f), glm::vec4(1, 1, 1, 1));
    EXPECT_EQ(gradient.Evaluate(0.25f), glm::vec4(1, 0.75f, 0.75f, 0.5f));
    EXPECT_EQ(gradient.Evaluate(1.0f), glm::vec4(1, 0, 0, 0));
    EXPECT_EQ(gradient.Evaluate(-1.0f), glm::vec4(1, 1, 1, 1));  // holds the nearest key outside
}

TEST(Gradient, FixedModeStepsAndMissingKeysFallBackToOpaqueWhite) {
    // In fixed mode a key's colour covers the times up to and including its own, so 0.25 is still
    // red and 0.26 already green. The empty alpha list gives alpha 1.
    const Gradient fixed({{{1, 0, 0, 1}, 0.25f}, {{0, 1, 0, 1}, 0.75f}}, {}, GradientMode::Fixed);
    EXPECT_EQ(fixed.Evaluate(0.1f), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(fixed.Evaluate(0.25f), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(fixed.Evaluate(0.26f), glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(fixed.Evaluate(0.9f), glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(Gradient().Evaluate(0.5f), glm::vec4(1.0f));
}

}  // namespace
}  // namespace engine
