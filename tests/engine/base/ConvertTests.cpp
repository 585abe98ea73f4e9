// Tests of the checked float-to-int conversions and half-to-even rounding.
#include "engine/base/Convert.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

/// One input and what each conversion gives for it, as a double and (where the float is the same
/// value) as a float.
struct ConvertCase {
    double Value;
    std::int32_t Truncated;
    std::int32_t Rounded;
    std::int32_t Ceiling;
    std::int32_t Floor;
};

TEST(ConvertTest, EachConversionOnDoublesAndFloats) {
    const ConvertCase cases[] = {
        {0.0, 0, 0, 0, 0},
        {2.7, 2, 3, 3, 2},
        {-2.7, -2, -3, -2, -3},
        {0.5, 0, 0, 1, 0},
        {1.5, 1, 2, 2, 1},
        {2.5, 2, 2, 3, 2},
        {3.5, 3, 4, 4, 3},
        {-0.5, 0, 0, 0, -1},
        {-2.5, -2, -2, -2, -3},
        {-3.5, -3, -4, -3, -4},
        {-0.4, 0, 0, 0, -1},
        {1e9, 1000000000, 1000000000, 1000000000, 1000000000},
        // Unrepresentable: NaN, both infinities and anything past the int32 range.
        {kNaN, kMin, kMin, kMin, kMin},
        {kInfinity, kMin, kMin, kMin, kMin},
        {-kInfinity, kMin, kMin, kMin, kMin},
        {3e9, kMin, kMin, kMin, kMin},
        {-3e9, kMin, kMin, kMin, kMin},
        {1e30, kMin, kMin, kMin, kMin},
    };
    for (const ConvertCase& c : cases) {
        SCOPED_TRACE(c.Value);
        EXPECT_EQ(FloatToInt(c.Value), c.Truncated);
        EXPECT_EQ(RoundToInt(c.Value), c.Rounded);
        EXPECT_EQ(CeilToInt(c.Value), c.Ceiling);
        EXPECT_EQ(FloorToInt(c.Value), c.Floor);
        const auto single = static_cast<float>(c.Value);
        if (std::isnan(c.Value) || static_cast<double>(single) == c.Value) {
            EXPECT_EQ(FloatToInt(single), c.Truncated);
            EXPECT_EQ(RoundToInt(single), c.Rounded);
            EXPECT_EQ(CeilToInt(single), c.Ceiling);
            EXPECT_EQ(FloorToInt(single), c.Floor);
        }
    }
}

TEST(ConvertTest, EdgesOfTheInt32Range) {
    // Truncation keeps anything whose whole part fits.
    EXPECT_EQ(FloatToInt(2147483647.9), kMax);
    EXPECT_EQ(FloatToInt(-2147483648.9), kMin);
    EXPECT_EQ(FloatToInt(2147483648.0), kUnrepresentableInt);
    EXPECT_EQ(FloatToInt(-2147483649.0), kUnrepresentableInt);
    // The largest float below 2^31 fits; 2^31 itself does not.
    EXPECT_EQ(FloatToInt(2147483520.0f), 2147483520);
    EXPECT_EQ(FloatToInt(2147483648.0f), kUnrepresentableInt);
    EXPECT_EQ(FloatToInt(-2147483648.0f), kMin);

    // Rounding, ceiling and floor check the whole number they reach, not the input.
    EXPECT_EQ(RoundToInt(2147483646.5), 2147483646);
    EXPECT_EQ(RoundToInt(2147483647.5), kUnrepresentableInt);
    EXPECT_EQ(RoundToInt(-2147483648.5), kMin);
    EXPECT_EQ(CeilToInt(2147483646.5), kMax);
    EXPECT_EQ(CeilToInt(2147483647.5), kUnrepresentableInt);
    EXPECT_EQ(FloorToInt(-2147483647.5), kMin);
    EXPECT_EQ(FloorToInt(-2147483648.5), kUnrepresentableInt);
}

TEST(ConvertTest, RoundHalfToEvenKeepsDoubles) {
    EXPECT_EQ(RoundHalfToEven(2.5), 2.0);
    EXPECT_EQ(RoundHalfToEven(-3.5), -4.0);
    // Just below one half: rounding by adding 0.5 and flooring would give 1.
    EXPECT_EQ(RoundHalfToEven(0.49999999999999994), 0.0);
    // Past 2^52 every double is whole already.
    EXPECT_EQ(RoundHalfToEven(4503599627370497.0), 4503599627370497.0);
    EXPECT_EQ(RoundHalfToEven(1e300), 1e300);
    // A zero result keeps the sign of its input.
    EXPECT_TRUE(std::signbit(RoundHalfToEven(-0.4)));
    EXPECT_FALSE(std::signbit(RoundHalfToEven(0.4)));
    EXPECT_TRUE(std::isnan(RoundHalfToEven(kNaN)));
    EXPECT_EQ(RoundHalfToEven(-kInfinity), -kInfinity);
}

}  // namespace
}  // namespace engine
