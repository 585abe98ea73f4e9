// Tests of the seedable random generator: its sequence, range draws and unit circle and sphere points.
#include "engine/base/Random.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <vector>

namespace engine {
namespace {

// Checks the random generator in two ways: exact values pin the sequence a seed gives, while many
// draws test the bounds and the spread of each kind of range and point. The statistical tests
// share this draw count, and their tolerances are chosen for it. Every generator gets a fixed
// seed, so a run that passes will pass again until the algorithm or the order of draws changes.
constexpr int kDraws = 20000;

TEST(RandomTest, SeedFixesTheSequenceOnEveryBuild) {
    // xoshiro256** seeded through SplitMix64; a change here changes every replay and authored roll.
    Random zero(0);
    // Seed 0 is a useful case because xoshiro cannot leave an all-zero state; SplitMix64 expands
    // the seed into a usable one.
    EXPECT_EQ(zero.NextUInt64(), 0x99ec5f36cb75f2b4ull);
    EXPECT_EQ(zero.NextUInt64(), 0xbf6e1f784956452aull);
    EXPECT_EQ(zero.NextUInt64(), 0x1a5f849d4933e6e0ull);
    EXPECT_EQ(zero.NextUInt64(), 0x6aa594f1262d2d2cull);
    Random other(12345);
    EXPECT_EQ(other.NextUInt64(), 0xbe6a36374160d49bull);
    EXPECT_EQ(other.NextUInt64(), 0x214aaa0637a688c6ull);
}

TEST(RandomTest, SameSeedSameDrawsAndReseedRestarts) {
    Random a(77);
    Random b(77);
    Random c(78);
    std::vector<float> first;
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const float value = a.Range(-5.0f, 5.0f);
        first.push_back(value);
        EXPECT_EQ(value, b.Range(-5.0f, 5.0f));
        // One differing draw is enough, so a chance match between seeds 77 and 78 does no harm.
        differs = differs || value != c.Range(-5.0f, 5.0f);
    }
    EXPECT_TRUE(differs);

    // Reseeding must reset the whole state, so the stored values come back from the first one on.
    a.Seed(77);
    for (const float value : first) {
        EXPECT_EQ(a.Range(-5.0f, 5.0f), value);
    }
}

TEST(RandomTest, IntRangeStaysInsideItsBoundsAndReachesEachValue) {
    Random random(1);
    std::set<int> seen;
    for (int i = 0; i < kDraws; ++i) {
        // The upper bound is excluded: the possible values are -2 to 2.
        const int value = random.Range(-2, 3);
        ASSERT_GE(value, -2);
        ASSERT_LT(value, 3);
        seen.insert(value);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));

    // Equal bounds give that bound.
    EXPECT_EQ(random.Range(7, 7), 7);

    // Reversed bounds give a value in (max, min].
    seen.clear();
    for (int i = 0; i < kDraws; ++i) {
        // The first argument stays the included one when the bounds are reversed, so this gives -1
        // to 3.
        const int value = random.Range(3, -2);
        ASSERT_GT(value, -2);
        ASSERT_LE(value, 3);
        seen.insert(value);
    }
    EXPECT_EQ(seen, (std::set<int>{-1, 0, 1, 2, 3}));

    // The whole int range does not overflow.
    bool negative = false;
    bool positive = false;
    for (int i = 0; i < 100; ++i) {
        // The width of this range is 2^32 - 1, which does not fit an int, so the draw needs wider
        // or unsigned arithmetic.
        const int value = random.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        ASSERT_LT(value, std::numeric_limits<int>::max());
        negative = negative || value < 0;
        positive = positive || value > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(RandomTest, FloatRangeAndValueStayInsideTheirBounds) {
    Random random(2);
    struct Bounds {
        float A;
        float B;
    };
    const Bounds cases[] = {
        {0.0f, 1.0f},
        {-3.5f, 2.25f},
        {10.0f, -10.0f},  // Either order.
        {-std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
    };
    for (const Bounds& bounds : cases) {
        SCOPED_TRACE(bounds.A);
        const float low = std::min(bounds.A, bounds.B);
        const float high = std::max(bounds.A, bounds.B);
        // The extremes start at the opposite ends, so they close in on the real ones as values are
        // drawn.
        float least = high;
        float most = low;
        for (int i = 0; i < kDraws; ++i) {
            const float value = random.Range(bounds.A, bounds.B);
            // For the last case max - min exceeds the largest float, so computing the width
            // directly would give infinity.
            ASSERT_TRUE(std::isfinite(value));
            ASSERT_GE(value, low);
            ASSERT_LE(value, high);
            least = std::min(least, value);
            most = std::max(most, value);
        }
        // The draws spread over the range rather than sticking to one end.
        const float span = high / 2.0f - low / 2.0f;
        EXPECT_LT(least / 2.0f - low / 2.0f, span * 0.01f);
        EXPECT_LT(high / 2.0f - most / 2.0f, span * 0.01f);
    }
    EXPECT_EQ(random.Range(4.5f, 4.5f), 4.5f);

    double sum = 0.0;
    for (int i = 0; i < kDraws; ++i) {
        const float value = random.Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        sum += value;
    }
    // The mean of 20000 uniform draws has a standard deviation of about 0.002, so 0.01 leaves wide
    // room.
    EXPECT_NEAR(sum / kDraws, 0.5, 0.01);
}

TEST(RandomTest, UnitCircleAndSpherePoints) {
    Random random(3);
    glm::vec2 circleSum(0.0f);
    glm::vec3 insideSum(0.0f);
    glm::vec3 onSum(0.0f);
    float longestInside = 0.0f;
    for (int i = 0; i < kDraws; ++i) {
        const glm::vec2 circle = random.InsideUnitCircle();
        // The small margin allows for rounding in the length of a point at the edge.
        ASSERT_LE(glm::length(circle), 1.0f + 1e-6f);
        circleSum += circle;

        const glm::vec3 inside = random.InsideUnitSphere();
        ASSERT_LE(glm::length(inside), 1.0f + 1e-6f);
        longestInside = std::max(longestInside, glm::length(inside));
        insideSum += inside;

        const glm::vec3 on = random.OnUnitSphere();
        ASSERT_NEAR(glm::length(on), 1.0f, 1e-5f);
        onSum += on;
    }
    // Uniform over the whole disc or ball: centred on the origin, reaching out to the edge.
    const float draws = static_cast<float>(kDraws);
    // Points favouring one side would pull the average away from the origin even though each
    // passes its length check.
    EXPECT_LT(glm::length(circleSum / draws), 0.02f);
    EXPECT_LT(glm::length(insideSum / draws), 0.02f);
    EXPECT_LT(glm::length(onSum / draws), 0.02f);
    // About 3% of a ball's volume lies beyond radius 0.99 (1 - 0.99^3), so hundreds of draws
    // should land there.
    EXPECT_GT(longestInside, 0.99f);
}

}  // namespace
}  // namespace engine
