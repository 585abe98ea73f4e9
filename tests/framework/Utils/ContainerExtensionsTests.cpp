// Weighted choice: normalising weights, the clock-seeded draw, and empty or all-zero containers.
#include "framework/Utils/ContainerExtensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace Corvane {
namespace {

using Choices = ComponentsContainer<ChanceSpawnable<std::string>>;
using Clock = std::chrono::system_clock;

// Tests a weighted choice in two stages: weights are turned into sorted cumulative bounds, then
// one random draw picks the first bound that is not below it. The draw is seeded from the
// millisecond part of a clock reading, so the helpers here build such readings and repeat the same
// draw with a separate generator. Containers with no entries or only zero weights go through the
// same path and yield no value.
Choices Make(std::vector<std::pair<std::string, float>> weights) {
    Choices choices;
    for (auto& [name, weight] : weights) {
        choices.Objects().push_back({name, weight});
    }
    return choices;
}

/// A clock reading whose millisecond part is `milliseconds`.
Clock::time_point At(int64_t seconds, int64_t milliseconds) {
    return Clock::time_point(std::chrono::duration_cast<Clock::duration>(
        std::chrono::seconds(seconds) + std::chrono::milliseconds(milliseconds)));
}

/// The draw that seeding with `seed` gives first.
float FirstDraw(uint64_t seed) {
    // Uses a generator of its own, so the shared one that Random re-seeds is not disturbed.
    return engine::Random(seed).Value();
}

TEST(ContainerExtensionsTest, NormalizeSortsByWeightAndMakesCumulativeBoundsEndingAtOne) {
    Choices choices = Make({{"heavy", 3.0f}, {"light", 1.0f}});
    // The weights add up to 4, so the sorted bounds are 1/4 = 0.25 and (1 + 3)/4 = 1.
    ContainerExtensions::Normalize(choices);
    ASSERT_EQ(choices.Count(), 2u);
    EXPECT_EQ(choices.Objects()[0].Object, "light");
    EXPECT_FLOAT_EQ(choices.Objects()[0].Chance, 0.25f);
    EXPECT_EQ(choices.Objects()[1].Object, "heavy");
    EXPECT_FLOAT_EQ(choices.Objects()[1].Chance, 1.0f);

    // Equal weights keep their authored order: a, c, b with the bounds 0.25, 0.5 and 1.
    Choices ties = Make({{"a", 1.0f}, {"b", 2.0f}, {"c", 1.0f}});
    ContainerExtensions::Normalize(ties);
    EXPECT_EQ(ties.Objects()[0].Object, "a");
    EXPECT_EQ(ties.Objects()[1].Object, "c");
    EXPECT_FLOAT_EQ(ties.Objects()[1].Chance, 0.5f);
}

TEST(ContainerExtensionsTest, RandomSeedsFromTheMillisecondsAndTakesTheFirstBoundThatReachesTheDraw) {
    Choices choices = Make({{"first", 1.0f}, {"second", 3.0f}});
    ContainerExtensions::Normalize(choices);

    int64_t low = -1;
    int64_t high = -1;
    // Looks for one millisecond value whose draw falls within the first bound of 0.25 and one
    // whose draw lies above it. The conditional chooses which variable is assigned, and the loop
    // ends once both are set.
    for (int64_t ms = 0; ms < 1000 && (low < 0 || high < 0); ++ms) {
        (FirstDraw(static_cast<uint64_t>(ms)) <= 0.25f ? low : high) = ms;
    }
    ASSERT_GE(low, 0);
    ASSERT_GE(high, 0);
    EXPECT_EQ(ContainerExtensions::Random(choices, At(1700000000, low)), "first");
    EXPECT_EQ(ContainerExtensions::Random(choices, At(1700000000, high)), "second");
    // Only the millisecond part counts.
    EXPECT_EQ(ContainerExtensions::Random(choices, At(12, high)), "second");

    // The shared generator continues from the new seed.
    ContainerExtensions::Random(choices, At(5, 321));
    // Repeats the seed and discards one value, the one the choice used up. The next values agree
    // only if Random draws exactly once.
    engine::Random expected(321);
    expected.Value();
    EXPECT_EQ(engine::Random::Shared().Value(), expected.Value());

    EXPECT_TRUE(ContainerExtensions::Random(choices).has_value());
}

TEST(ContainerExtensionsTest, AnEmptyOrAllZeroContainerGivesNothing) {
    Choices empty;
    EXPECT_FALSE(ContainerExtensions::Random(empty, At(1, 500)).has_value());
    // Re-seeded even so.
    engine::Random expected(500);
    // The empty container has used up one draw as well, so the first value is skipped here too.
    expected.Value();
    EXPECT_EQ(engine::Random::Shared().Value(), expected.Value());

    Choices zeros = Make({{"a", 0.0f}, {"b", 0.0f}});
    // The total is zero, so each bound becomes 0/0, which is not a number.
    ContainerExtensions::Normalize(zeros);
    EXPECT_TRUE(std::isnan(zeros.Objects()[0].Chance));
    // A comparison with a value that is not a number is false, so no bound reaches the draw,
    // whichever millisecond seeds it.
    for (int64_t ms : {0, 250, 999}) {
        EXPECT_FALSE(ContainerExtensions::Random(zeros, At(1, ms)).has_value());
    }
}

TEST(ChanceComparerTest, OrdersByChanceWithNotANumberFirst) {
    const ChanceComparer<std::string> compare;
    const ChanceSpawnable<std::string> low{"low", 0.1f};
    const ChanceSpawnable<std::string> high{"high", 0.9f};
    const ChanceSpawnable<std::string> nan{"nan", std::nanf("")};
    EXPECT_LT(compare.Compare(low, high), 0);
    EXPECT_GT(compare.Compare(high, low), 0);
    EXPECT_EQ(compare.Compare(low, low), 0);
    // The plain operators call such a value neither less nor greater than 0.1, so the comparer
    // must give it a fixed place for sorting to be consistent.
    EXPECT_LT(compare.Compare(nan, low), 0);
    EXPECT_EQ(compare.Compare(nan, nan), 0);
}

}  // namespace
}  // namespace Corvane
