// Checked float-to-int conversions.
#include "engine/base/Convert.h"

#include <cmath>

namespace engine {

namespace {

// Exclusive bounds of the doubles whose truncation fits int32. Every float widens exactly to double,
// so one check serves both widths.
constexpr double kTruncateLow = -2147483649.0;
constexpr double kTruncateHigh = 2147483648.0;

}  // namespace

std::int32_t FloatToInt(double value) {
    // Written so that NaN fails the test too; only in-range values ever reach the cast.
    if (!(value > kTruncateLow && value < kTruncateHigh)) {
        return kUnrepresentableInt;
    }
    return static_cast<std::int32_t>(value);
}

std::int32_t FloatToInt(float value) {
    return FloatToInt(static_cast<double>(value));
}

double RoundHalfToEven(double value) {
    if (!std::isfinite(value)) {
        return value;
    }
    const double floor = std::floor(value);
    // Exact: a double and its floor share the binade or the value is already whole.
    const double fraction = value - floor;
    double result = floor;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0.0)) {
        result = floor + 1.0;
    }
    return result == 0.0 ? std::copysign(0.0, value) : result;
}

std::int32_t RoundToInt(double value) {
    return FloatToInt(RoundHalfToEven(value));
}

std::int32_t RoundToInt(float value) {
    return RoundToInt(static_cast<double>(value));
}

std::int32_t CeilToInt(double value) {
    return FloatToInt(std::ceil(value));
}

std::int32_t CeilToInt(float value) {
    return CeilToInt(static_cast<double>(value));
}

std::int32_t FloorToInt(double value) {
    return FloatToInt(std::floor(value));
}

std::int32_t FloorToInt(float value) {
    return FloorToInt(static_cast<double>(value));
}

}  // namespace engine
