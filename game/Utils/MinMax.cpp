// Range helpers.
#include "game/Utils/MinMax.h"

#include "engine/base/Convert.h"
#include "engine/base/Random.h"

namespace Quellar::Scripts {

// Rounds into, measures and draws from a range. The weights use the stored value, while Random
// looks only at the bounds.
std::int32_t MinMax::ClampInt(float x) const {
    return engine::RoundToInt(Clamp(x));
}

float MinMaxExtensions::WeightedValue(const MinMax& m) {
    // An empty range would divide by zero; its only value is its start.
    if (m.Max == m.Min) {
        return 0.0f;
    }
    return (m.Value() - m.Min) / (m.Max - m.Min);
}

float MinMaxExtensions::WeightedValue(const MinMax& m, float min) {
    if (m.Max == min) {
        return 0.0f;
    }
    // Clamping keeps the result from going negative: with `min` 10, Max 20 and a value of 5, it
    // gives 0, not -0.5.
    const float clamped = MinMax::ClampTo(m.Value(), min, m.Max);
    return (clamped - min) / (m.Max - min);
}

float MinMaxExtensions::Random(const MinMax& m) {
    return m.Min + (m.Max - m.Min) * engine::Random::Shared().Value();
}

float MinMaxExtensions::RandomOrValue(const MinMax& m, bool random) {
    return random ? Random(m) : m.Value();
}

}  // namespace Quellar::Scripts
