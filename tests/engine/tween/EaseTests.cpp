// The easing set: values at chosen points, ends, parameters and names.
#include <gtest/gtest.h>

#include <string>

#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

// Pins the easing curves to fixed values, so a changed formula or name shows up here. EvaluateEase
// is tried at chosen points, at and beyond both ends, and with its optional parameters; names are
// then checked in both directions, through ParseEase and through the tables used for content. Two
// loops count from 0 to InOutFlash, so that ease has to stay the last one, with no gaps in the
// numbering before it.
struct EasePoint {
    Ease Kind;
    float T;
    float Expected;
};

TEST(Ease, ValuesAtChosenPoints) {
    // Many rows can be worked out by hand. InQuad at 0.5 is 0.5 squared, 0.25, and OutQuad is its
    // mirror, 1 - 0.25. An InOut ease plays the In curve at half height in the first half:
    // InOutQuad at 0.25 is 0.25 / 2 = 0.125. InCirc at 0.6 is 1 - sqrt(1 - 0.36) = 0.2. The Back
    // and Elastic rows leave the range 0 to 1 on purpose.
    const EasePoint table[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InSine, 0.5f, 1.0f - 0.70710678f},
        {Ease::OutSine, 0.5f, 0.70710678f},
        {Ease::InOutSine, 0.25f, 0.14644661f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutQuart, 0.25f, 0.03125f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuint, 0.75f, 0.984375f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InCirc, 0.6f, 0.2f},
        {Ease::OutCirc, 0.4f, 0.8f},
        {Ease::InOutCirc, 0.5f, 0.5f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.25f, 0.1171875f},
        {Ease::OutElastic, 0.1f, 1.25f},
        {Ease::InElastic, 0.9f, -0.25f},
        {Ease::InOutElastic, 0.5f, 0.5f},
        {Ease::Flash, 1.0f / 6.0f, 0.5f},  // two flashes: rise, fall, rise in thirds
        {Ease::Flash, 0.5f, 0.5f},
        {Ease::InFlash, 1.0f / 6.0f, 0.25f},
        {Ease::OutFlash, 1.0f / 6.0f, 0.75f},
        {Ease::InOutFlash, 1.0f / 3.0f, 1.0f},
    };
    for (const EasePoint& p : table) {
        EXPECT_NEAR(EvaluateEase(p.Kind, p.T), p.Expected, 1e-4f) << EaseName(p.Kind) << " at " << p.T;
    }
}

TEST(Ease, EveryEaseStartsAtZeroEndsAtOneAndClampsItsInput) {
    for (int i = 0; i <= static_cast<int>(Ease::InOutFlash); ++i) {
        const auto ease = static_cast<Ease>(i);
        EXPECT_NEAR(EvaluateEase(ease, 0.0f), 0.0f, 1e-5f) << EaseName(ease);
        EXPECT_NEAR(EvaluateEase(ease, 1.0f), 1.0f, 1e-5f) << EaseName(ease);
        // Input outside 0 to 1 gives the value at the nearer end; without the clamp InQuad would
        // give 9 at -3.
        EXPECT_NEAR(EvaluateEase(ease, -3.0f), 0.0f, 1e-5f) << EaseName(ease);
        EXPECT_NEAR(EvaluateEase(ease, 7.0f), 1.0f, 1e-5f) << EaseName(ease);
    }
}

TEST(Ease, ParametersChangeBackOvershootElasticPeriodAndFlashCount) {
    EXPECT_NEAR(EvaluateEase(Ease::InBack, 0.5f, 0.0f), 0.125f, 1e-5f);  // no overshoot: cubic
    // A larger overshoot dips further below zero: 0.25 * (4 * 0.5 - 3) = -0.25, against about
    // -0.088 by default.
    EXPECT_LT(EvaluateEase(Ease::InBack, 0.5f, 3.0f), EvaluateEase(Ease::InBack, 0.5f));
    EXPECT_NE(EvaluateEase(Ease::OutElastic, 0.3f, 1.0f, 0.6f), EvaluateEase(Ease::OutElastic, 0.3f));
    // A count of n makes 2n - 1 straight segments, alternately up and down: 1 for one flash, 3 for
    // two, 5 for three. The odd number is what lets the curve end at 1.
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 0.5f, 1.0f), 0.5f, 1e-5f);  // one flash: a straight rise
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 0.2f, 3.0f), 1.0f, 1e-5f);  // top of the first of 5 segments
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 0.4f, 3.0f), 0.0f, 1e-5f);  // bottom of the first fall
}

TEST(Ease, NamesRoundTripAndUnknownNamesAreRefused) {
    for (int i = 0; i <= static_cast<int>(Ease::InOutFlash); ++i) {
        const auto ease = static_cast<Ease>(i);
        EXPECT_EQ(ParseEase(EaseName(ease)), ease);
    }
    EXPECT_EQ(EaseName(Ease::OutBack), "OutBack");
    // Names are matched by case, so the lower-case spelling is refused, not mapped to OutBack.
    EXPECT_FALSE(ParseEase("outback").has_value());
    EXPECT_FALSE(ParseEase("").has_value());
}

TEST(Ease, ContentNamesTheEasesLoopTypesAndTweenModesAsTheCodeDoes) {
    EXPECT_EQ(EnumNamesOf<Ease>().ValueOf("OutBack"), static_cast<int64_t>(Ease::OutBack));
    EXPECT_EQ(*EnumNamesOf<Ease>().NameOf(static_cast<int64_t>(Ease::InOutFlash)), "InOutFlash");
    // This count has to change together with the enum when an ease is added or removed.
    EXPECT_EQ(EnumNamesOf<Ease>().Entries().size(), 36u);
    EXPECT_EQ(EnumNamesOf<LoopType>().ValueOf("Yoyo"), static_cast<int64_t>(LoopType::Yoyo));
    EXPECT_EQ(EnumNamesOf<RotateMode>().ValueOf("FastBeyond360"),
              static_cast<int64_t>(RotateMode::FastBeyond360));
    EXPECT_EQ(EnumNamesOf<ShakeRandomness>().ValueOf("Harmonic"),
              static_cast<int64_t>(ShakeRandomness::Harmonic));
    EXPECT_FALSE(EnumNamesOf<Ease>().ValueOf("outback").has_value());
}

}  // namespace
}  // namespace engine
