// The shared seedable random generator.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>

namespace engine {

/// A xoshiro256** generator with the draws the game uses. The same seed gives the same sequence on
/// every platform and build: no draw goes through the standard distributions, whose output differs
/// between standard libraries. Not thread-safe; game code draws on the main thread.
class Random {
public:
    /// A generator seeded with `seed`.
    explicit Random(std::uint64_t seed = 0);

    /// The process-wide generator; seeded from the system entropy source at first use, tests seed it.
    static Random& Shared();

    /// Restarts the sequence from `seed` (every seed, including 0, gives a usable state).
    void Seed(std::uint64_t seed);

    /// The next raw 64-bit draw.
    std::uint64_t NextUInt64();

    /// A uniform integer in [minInclusive, maxExclusive); `minInclusive` when the two are equal, and a
    /// value in (maxExclusive, minInclusive] when they come reversed.
    int Range(int minInclusive, int maxExclusive);
    /// A uniform float in [minInclusive, maxInclusive] (either order).
    float Range(float minInclusive, float maxInclusive);
    /// A uniform float in [0, 1], both ends included.
    float Value();

    /// A uniform point inside or on the unit circle.
    glm::vec2 InsideUnitCircle();
    /// A uniform point inside or on the unit sphere.
    glm::vec3 InsideUnitSphere();
    /// A uniform point on the unit sphere (length 1 within float rounding).
    glm::vec3 OnUnitSphere();

private:
    /// A uniform integer in [0, bound) without modulo bias; `bound` must be positive.
    std::uint64_t Below(std::uint64_t bound);
    /// A uniform float in [-1, 1].
    float Signed();
    /// A uniform point in the cube [-1, 1]^3.
    glm::vec3 SignedPoint();

    std::uint64_t m_state[4];
};

}  // namespace engine
