// A curve used as a tween's ease, and curves and gradients read from content.
#include <gtest/gtest.h>

#include "engine/data/Fields.h"

#include <cmath>
#include <limits>

#include "engine/base/AnimationCurve.h"
#include "engine/base/Gradient.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

// The tween runs from 0 to 10 in one second. Used as an ease, the curve is read across its whole
// key span, so progress 0 to 1 maps onto curve time 0 to 2.
TEST(AnimationCurve, AuthoredCurveEasesATweenOverItsKeySpan) {
    ScopedLogCapture logs;
    Scene scene;
    float value = 0.0f;
    // A curve over [0, 2] that rises to 1 and comes back to 0: the tween ends where it began.
    const AnimationCurve curve(
        {{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f, 0.0f}});
    TweenManager::Of(scene)
        .To<float>(
            nullptr, [&] { return value; }, [&](const float& v) { value = v; }, 10.0f, 1.0f)
        .SetEase(curve);
    // Progress 0.5 reads the curve at time 1, where its value 1 gives the full 10. Without the
    // scaling it would be read at 0.5, still on the way up.
    scene.Step(0.5);
    EXPECT_FLOAT_EQ(value, 10.0f);
    // The end of the tween reads the last key, whose value 0 wins over the target of 10.
    scene.Step(0.5);
    EXPECT_FLOAT_EQ(value, 0.0f);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(CurveContent, CurvesAndGradientsReadFromContentWithTheirKeysSorted) {
    AnimationCurve curve;
    ReadRecord(
        Json::parse(R"({"Keys": [{"Time": 1, "Value": 2}, {"Time": 0, "Value": 0}], "PostWrap": "Loop"})"),
        curve, "curves/test.json");
    // A fatal check, because the next one takes the front key and needs the list not to be empty.
    ASSERT_EQ(curve.KeyCount(), 2u);
    EXPECT_FLOAT_EQ(curve.Keys().front().Time, 0.0f);
    EXPECT_EQ(curve.PostWrap(), CurveWrap::Loop);
    // Time 1 is the last key itself. Even with a looping wrap it gives that key's value 2, not the
    // value 0 at the start of the next round.
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 2.0f);

    Gradient gradient;
    ReadRecord(
        Json::parse(R"({"ColorKeys": [{"Color": [0, 0, 1, 1], "Time": 1}, {"Color": [1, 0, 0, 1], "Time": 0}],
                              "Mode": "Fixed"})"),
        gradient, "gradients/test.json");
    EXPECT_EQ(gradient.Mode(), GradientMode::Fixed);
    // Red is listed second but has time 0, so a red component of 1 here shows that the colour keys
    // were sorted too.
    EXPECT_FLOAT_EQ(gradient.Evaluate(0.0f).x, 1.0f);

    EXPECT_THROW(ReadRecord(Json::parse(R"({"Keys": [{"Time": "soon"}]})"), curve, "curves/bad.json"),
                 ContentError);
}

}  // namespace
}  // namespace engine
