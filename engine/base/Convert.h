// Checked float-to-int conversions with the saturating rule the game's authored values rely on.
#pragma once

#include <cstdint>

namespace engine {

/// The value every conversion below returns for NaN, either infinity and anything outside the int32
/// range: the game was written against a runtime where such a conversion yields the least int32
/// (so "+infinity converts to the least 32-bit integer" is behaviour, not an accident).
inline constexpr std::int32_t kUnrepresentableInt = INT32_MIN;

/// Truncates toward zero; unrepresentable values give `kUnrepresentableInt`.
std::int32_t FloatToInt(double value);
/// Truncates toward zero; unrepresentable values give `kUnrepresentableInt`.
std::int32_t FloatToInt(float value);

/// Rounds to the nearest integer, halves to even (2.5 gives 2, 3.5 gives 4, -2.5 gives -2).
std::int32_t RoundToInt(float value);
/// Rounds to the nearest integer, halves to even.
std::int32_t RoundToInt(double value);
/// The least integer not below `value`.
std::int32_t CeilToInt(float value);
std::int32_t CeilToInt(double value);
/// The greatest integer not above `value`.
std::int32_t FloorToInt(float value);
std::int32_t FloorToInt(double value);

/// Rounds to the nearest whole number, halves to even, independent of the FPU rounding mode.
/// NaN and infinities come back unchanged; a zero result keeps the sign of `value` (-0.4 gives -0).
double RoundHalfToEven(double value);

}  // namespace engine
