// The game's formulas: stepped angles and ray fans, ranges, curve lerps, masks, and the saved vector.
#include "game/Utils/MathUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/base/Random.h"
#include "engine/data/Fields.h"
#include "game/Utils/MinMax.h"
#include "game/Utils/SerializableVector3.h"

namespace Quellar::Scripts {
namespace {

// Compares the game's formulas with values worked out by hand. ToVector drains a range into a
// vector, so a whole fan of angles or rays can be matched against a literal list. The loops that
// draw random numbers seed the shared generator first, which makes their draws repeatable, and
// then check bounds instead of exact values.
template <class R>
auto ToVector(R&& range) {
    std::vector<std::ranges::range_value_t<R>> out;
    for (auto value : range) {
        out.push_back(value);
    }
    return out;
}

TEST(GameMathUtils, SteppedAnglesAreCentredOnZeroAndNeverEmpty) {
    struct Case {
        int count;
        float step;
        std::vector<float> angles;
    };
    // For a count of one or more the first angle lies (count - 1) / 2 steps below zero: four at 10
    // degrees start at -1.5 * 10 = -15 and end at 15. Odd counts include zero itself, even counts
    // straddle it.
    const Case cases[] = {
        {4, 10.0f, {-15.0f, -5.0f, 5.0f, 15.0f}},
        {3, 10.0f, {-10.0f, 0.0f, 10.0f}},
        {1, 10.0f, {0.0f}},
        {2, 30.0f, {-15.0f, 15.0f}},
        {0, 10.0f, {-5.0f}},  // at least one value, from the same formula
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToVector(MathUtils::GetSteppedAngles(c.count, c.step)), c.angles) << c.count;
    }
}

TEST(GameMathUtils, TheRadiusFanRisesToTheMiddleRayAndFallsAgain) {
    using Polar = MathUtils::Polar;
    // The radius climbs by equal amounts from the edge to the middle ray. Five rays have two
    // rises, (3 - 1) / 2 = 1 each, giving 1, 2, 3, 2, 1; three rays have one rise of 4 - 2 = 2.
    EXPECT_EQ(ToVector(MathUtils::GetSteppedAngles(5, 10.0f, 1.0f, 3.0f)),
              (std::vector<Polar>{{1, -20}, {2, -10}, {3, 0}, {2, 10}, {1, 20}}));
    EXPECT_EQ(ToVector(MathUtils::GetSteppedAngles(3, 45.0f, 2.0f, 4.0f)),
              (std::vector<Polar>{{2, -45}, {4, 0}, {2, 45}}));
    // Fans of fewer than three rays have no rise to divide by: every ray is as long as the shortest.
    for (int count : {0, 1, 2}) {
        for (const Polar& ray : MathUtils::GetSteppedAngles(count, 10.0f, 1.0f, 3.0f)) {
            EXPECT_EQ(ray.Radius, 1.0f) << count;
        }
    }
}

TEST(GameMathUtils, MinMaxClampsRoundsHalvesToEvenAndWeighsWithoutNaN) {
    const MinMax range(2.5f, 7.0f);
    // Clamping comes before rounding: 2.0 is first raised to 2.5 and then rounded, and 100 is cut
    // to 7.
    EXPECT_EQ(range.ClampInt(2.0f), 2);  // 2.5 rounds to even
    EXPECT_EQ(range.ClampInt(3.5f), 4);
    EXPECT_EQ(range.ClampInt(100.0f), 7);
    EXPECT_EQ(range.Clamp(-1.0f), 2.5f);

    MinMax m(0.0f, 10.0f);
    m.SetValue(12.0f);
    EXPECT_EQ(m.Value(), 10.0f);
    m.SetValue(2.5f);
    // The weight is (value - min) / (max - min), here 2.5 / 10. A second argument replaces the
    // minimum: with 5, a value of 7.5 weighs (7.5 - 5) / (10 - 5) = 0.5.
    EXPECT_FLOAT_EQ(MinMaxExtensions::WeightedValue(m), 0.25f);
    EXPECT_FLOAT_EQ(MinMaxExtensions::WeightedValue(m, 5.0f), 0.0f);  // value clamped up to the given min
    EXPECT_FLOAT_EQ(MinMaxExtensions::WeightedValue(MinMax(0.0f, 10.0f, 7.5f), 5.0f), 0.5f);
    EXPECT_EQ(MinMaxExtensions::RandomOrValue(m, false), 2.5f);

    // A range of zero width would divide zero by zero; the weight is defined as 0 instead. Passing
    // the maximum as the minimum, as with m below, leads to the same case.
    const MinMax empty(3.0f, 3.0f, 3.0f);
    EXPECT_EQ(MinMaxExtensions::WeightedValue(empty), 0.0f);
    EXPECT_EQ(MinMaxExtensions::WeightedValue(m, 10.0f), 0.0f);
    EXPECT_EQ(MinMaxExtensions::Random(empty), 3.0f);

    engine::Random::Shared().Seed(5);
    for (int i = 0; i < 100; ++i) {
        const float drawn = MinMaxExtensions::RandomOrValue(MinMax(-2.0f, 4.0f), true);
        EXPECT_GE(drawn, -2.0f);
        EXPECT_LE(drawn, 4.0f);
    }
}

TEST(GameMathUtils, CurveLerpsClampTheCurveAndLinearInterpolationWraps) {
    const engine::AnimationCurve linear = MathUtils::LinearCurve();
    EXPECT_FLOAT_EQ(MathUtils::LerpFloatWithCurve(10.0f, 20.0f, linear, 0.25f), 12.5f);
    // The curve's value is clamped to [0, 1], not the time.
    const engine::AnimationCurve overshoot = engine::AnimationCurve::Linear(0.0f, -1.0f, 1.0f, 2.0f);
    // This curve runs from -1 to 2, so without the clamp the two results would be 0 and 30 instead
    // of the end values.
    EXPECT_FLOAT_EQ(MathUtils::LerpFloatWithCurve(10.0f, 20.0f, overshoot, 0.0f), 10.0f);
    EXPECT_FLOAT_EQ(MathUtils::LerpFloatWithCurve(10.0f, 20.0f, overshoot, 1.0f), 20.0f);
    EXPECT_EQ(MathUtils::LerpVectorWithCurve(glm::vec3(0.0f), glm::vec3(2.0f, 4.0f, -8.0f), linear, 0.5f),
              glm::vec3(1.0f, 2.0f, -4.0f));
    EXPECT_FLOAT_EQ(MathUtils::LerpRangeWithCurve(MinMax(1.0f, 3.0f), linear, 0.5f), 2.0f);
    // Only the fraction of the time counts: 1.25 wraps to 0.25, and 0.25 * 8 = 2. Clamping the
    // time would have given 8.
    EXPECT_FLOAT_EQ(MathUtils::LinearInterpolation(1.25f, 0.0f, 8.0f), 2.0f);
    // A new copy each time: changing one leaves the next untouched.
    engine::AnimationCurve changed = MathUtils::LinearCurve();
    changed.AddKey({0.5f, 1.0f, 0.0f, 0.0f});
    EXPECT_EQ(MathUtils::LinearCurve().KeyCount(), 2u);
}

TEST(GameMathUtils, MasksTouchOnlyTheFlaggedComponents) {
    glm::vec3 v(1.0f, 2.0f, 3.0f);
    // Flagged components are multiplied by the other vector's and the rest are kept, so y stays 2.
    MathUtils::MaskVector(v, glm::vec3(10.0f, 10.0f, 10.0f), MathUtils::X | MathUtils::Z);
    EXPECT_EQ(v, glm::vec3(10.0f, 2.0f, 30.0f));
    EXPECT_EQ(MathUtils::MaskFloat(glm::vec3(1.0f, 2.0f, 3.0f), -1.0f, MathUtils::Y),
              glm::vec3(1.0f, -2.0f, 3.0f));
    glm::vec3 p(1.0f, 2.0f, 3.0f);
    MathUtils::Product(p, glm::vec3(2.0f, 0.5f, -1.0f));
    EXPECT_EQ(p, glm::vec3(2.0f, 1.0f, -3.0f));
    // One component at or below its limit is enough, and equality counts: y is 1 against 1.
    EXPECT_TRUE(MathUtils::IsAnyLessOrEq(glm::vec3(5.0f, 1.0f, 5.0f), glm::vec3(1.0f)));
    EXPECT_FALSE(MathUtils::IsAnyLessOrEq(glm::vec3(2.0f), glm::vec3(1.0f)));
}

TEST(GameMathUtils, RandomDirectionsStayInTheirCone) {
    engine::Random::Shared().Seed(11);
    for (int i = 0; i < 200; ++i) {
        // A turn about the up axis leaves y at 0 and the length at 1, so z is the cosine of the
        // turn. Keeping z at or above cos 30 degrees therefore bounds the turn on both sides.
        const glm::vec3 turned =
            MathUtils::GetRandomRotatedWithin(glm::vec3(0.0f, 0.0f, 1.0f), 30.0f, MathUtils::Up);
        EXPECT_NEAR(turned.y, 0.0f, 1e-6f);
        EXPECT_NEAR(glm::length(turned), 1.0f, 1e-5f);
        EXPECT_GE(turned.z, std::cos(glm::radians(30.0f)) - 1e-5f);
        const glm::vec3 around = MathUtils::RandomInsideUnitCircleXZ(glm::vec3(5.0f, 2.0f, 5.0f), 2.0f);
        EXPECT_EQ(around.y, 2.0f);
        // The distance is taken in the XZ plane only, since the height is passed through from the
        // centre.
        EXPECT_LE(glm::length(glm::vec2(around.x - 5.0f, around.z - 5.0f)), 2.0f + 1e-5f);
    }
}

TEST(SerializableVector3, SavesItsThreeFieldsAndReadsThemBack) {
    // These three numbers are exact in binary, so the floats equal the JSON doubles without a
    // tolerance.
    const SerializableVector3 saved(glm::vec3(1.5f, -2.0f, 30.0f));
    const engine::Json json = engine::WriteRecord(saved);
    EXPECT_EQ(json, (engine::Json{{"x", 1.5}, {"y", -2.0}, {"z", 30.0}}));
    SerializableVector3 loaded;
    engine::ReadRecord(json, loaded, "spawn.save");
    EXPECT_EQ(loaded.To(), glm::vec3(1.5f, -2.0f, 30.0f));
}

}  // namespace
}  // namespace Quellar::Scripts
