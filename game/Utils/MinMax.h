// A range with a value kept inside it, and the range helpers.
#pragma once

#include <cstdint>

namespace Quellar::Scripts {

/// An authored range [`Min`, `Max`] and a value that setting keeps inside it.
struct MinMax {
    float Min = 0.0f;
    float Max = 0.0f;

    MinMax() = default;
    MinMax(float min, float max) : Min(min), Max(max) {}
    MinMax(float min, float max, float initial) : Min(min), Max(max) { SetValue(initial); }

    float Value() const { return value; }
    /// Stores `x` clamped into [`Min`, `Max`].
    void SetValue(float x) { value = Clamp(x); }

    /// `Min` below it, `Max` above it (checked in that order, so a reversed range gives `Min` first).
    float Clamp(float x) const { return ClampTo(x, Min, Max); }
    static float ClampTo(float x, float min, float max) { return x < min ? min : (x > max ? max : x); }
    /// Clamps and rounds to the nearest whole number, halves to even (2.5 gives 2).
    std::int32_t ClampInt(float x) const;

    template <class V>
    void VisitFields(V& v) {
        v("Min", Min);
        v("Max", Max);
        v("value", value);
    }

private:
    float value = 0.0f;
};

class MinMaxExtensions {
public:
    /// Where `Value` lies in the range, 0 at `Min` and 1 at `Max`; 0 for an empty range (`Min` = `Max`).
    static float WeightedValue(const MinMax& m);
    /// Where `Value` clamped into [`min`, `Max`] lies from `min` to `Max`; 0 when `min` = `Max`.
    static float WeightedValue(const MinMax& m, float min);
    /// `Min` + (`Max` − `Min`) × a uniform draw in [0, 1] of the shared generator.
    static float Random(const MinMax& m);
    /// `Random(m)` when `random`, else `Value`.
    static float RandomOrValue(const MinMax& m, bool random);
};

}  // namespace Quellar::Scripts
