// The shared seedable random generator.
#include "engine/base/Random.h"

#include <cmath>
#include <random>

namespace engine {

namespace {

std::uint64_t SplitMix64(std::uint64_t& state) {
    state += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t RotateLeft(std::uint64_t value, int count) {
    return (value << count) | (value >> (64 - count));
}

// 2^24 - 1: a float draw takes the top 24 bits, so [0, 1] is hit in steps of 1 / kFloatSteps.
constexpr double kFloatSteps = 16777215.0;

}  // namespace

Random::Random(std::uint64_t seed) : m_state{} {
    Seed(seed);
}

Random& Random::Shared() {
    static Random shared(std::random_device{}() | (static_cast<std::uint64_t>(std::random_device{}()) << 32));
    return shared;
}

void Random::Seed(std::uint64_t seed) {
    // SplitMix64 spreads any seed over the whole state and never yields the all-zero state.
    std::uint64_t mix = seed;
    for (std::uint64_t& word : m_state) {
        word = SplitMix64(mix);
    }
}

std::uint64_t Random::NextUInt64() {
    const std::uint64_t result = RotateLeft(m_state[1] * 5, 7) * 9;
    const std::uint64_t shifted = m_state[1] << 17;
    m_state[2] ^= m_state[0];
    m_state[3] ^= m_state[1];
    m_state[1] ^= m_state[2];
    m_state[0] ^= m_state[3];
    m_state[2] ^= shifted;
    m_state[3] = RotateLeft(m_state[3], 45);
    return result;
}

std::uint64_t Random::Below(std::uint64_t bound) {
    // Rejects the short top slice of the 64-bit range that would favour small results.
    const std::uint64_t limit = -bound % bound;
    for (;;) {
        const std::uint64_t draw = NextUInt64();
        if (draw >= limit) {
            return draw % bound;
        }
    }
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (minInclusive == maxExclusive) {
        return minInclusive;
    }
    // Widened so the span of the whole int range does not overflow.
    const std::int64_t low =
        minInclusive < maxExclusive ? std::int64_t{minInclusive} : std::int64_t{maxExclusive} + 1;
    const std::int64_t high =
        minInclusive < maxExclusive ? std::int64_t{maxExclusive} : std::int64_t{minInclusive} + 1;
    const auto offset = static_cast<std::int64_t>(Below(static_cast<std::uint64_t>(high - low)));
    return static_cast<int>(low + offset);
}

float Random::Value() {
    return static_cast<float>(static_cast<double>(NextUInt64() >> 40) / kFloatSteps);
}

float Random::Range(float minInclusive, float maxInclusive) {
    const double t = static_cast<double>(NextUInt64() >> 40) / kFloatSteps;
    // In double the span of any two floats is finite, and rounding back to float cannot leave the ends.
    const double value = static_cast<double>(minInclusive) +
                         (static_cast<double>(maxInclusive) - static_cast<double>(minInclusive)) * t;
    return static_cast<float>(value);
}

float Random::Signed() {
    return static_cast<float>(static_cast<double>(NextUInt64() >> 40) / kFloatSteps * 2.0 - 1.0);
}

glm::vec3 Random::SignedPoint() {
    // One statement per draw: the order of evaluation of constructor arguments is unspecified.
    const float x = Signed();
    const float y = Signed();
    const float z = Signed();
    return {x, y, z};
}

glm::vec2 Random::InsideUnitCircle() {
    for (;;) {
        // One statement per draw: the order of evaluation of constructor arguments is unspecified.
        const float x = Signed();
        const float y = Signed();
        const glm::vec2 point(x, y);
        if (glm::dot(point, point) <= 1.0f) {
            return point;
        }
    }
}

glm::vec3 Random::InsideUnitSphere() {
    for (;;) {
        const glm::vec3 point = SignedPoint();
        if (glm::dot(point, point) <= 1.0f) {
            return point;
        }
    }
}

glm::vec3 Random::OnUnitSphere() {
    for (;;) {
        const glm::vec3 point = SignedPoint();
        const float lengthSquared = glm::dot(point, point);
        // Points very near the centre are dropped: their direction is dominated by rounding.
        if (lengthSquared <= 1.0f && lengthSquared > 1e-4f) {
            return point / std::sqrt(lengthSquared);
        }
    }
}

}  // namespace engine
