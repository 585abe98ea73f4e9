// Scatters object templates over a box by a seeded noise field.
#include "framework/Utils/NoisePrefabPlacer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/assets/Instantiate.h"
#include "engine/base/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Corvane {

namespace {

/// A fixed gradient for each lattice point, from a hash of its coordinates.
glm::vec2 Gradient(int x, int y) {
    // Unsigned arithmetic lets negative coordinates and large products wrap in a defined way, so a
    // lattice point has the same hash each time.
    std::uint32_t h =
        static_cast<std::uint32_t>(x) * 0x8da6b343u ^ static_cast<std::uint32_t>(y) * 0xd8163841u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    // The low 16 bits become a fraction in [0, 1) of a full turn, which gives a unit vector.
    const float angle = static_cast<float>(h & 0xffffu) / 65536.0f * 6.2831853f;
    return {std::cos(angle), std::sin(angle)};
}

template <glm::length_t N>
bool Finite(const glm::vec<N, float>& v) {
    for (glm::length_t i = 0; i < N; ++i) {
        if (!std::isfinite(v[i])) {
            return false;
        }
    }
    return true;
}

// Runs from 0 to 1 with zero slope at both ends, so neighbouring lattice cells join without a
// visible crease; 0.5 stays 0.5.
float Fade(float t) {
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

}  // namespace

float NoisePrefabPlacer::Noise(float x, float y) {
    // Floor, not a plain cast, keeps the fractions in [0, 1) below zero: -0.25 gives cell -1 and
    // fraction 0.75.
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(x0);
    const float fy = y - static_cast<float>(y0);
    auto corner = [&](int dx, int dy) {
        // The dot product is 0 at the corner itself, so the noise at a point with whole
        // coordinates is exactly 0.5.
        return glm::dot(Gradient(x0 + dx, y0 + dy),
                        glm::vec2(fx - static_cast<float>(dx), fy - static_cast<float>(dy)));
    };
    const float u = Fade(fx);
    const float v = Fade(fy);
    // Blends the two lower corners along x, then the two upper ones; the return blends both
    // results along y.
    const float bottom = corner(0, 0) + u * (corner(1, 0) - corner(0, 0));
    const float top = corner(0, 1) + u * (corner(1, 1) - corner(0, 1));
    // Gradient noise lies within about ±0.71 in two dimensions; map it onto [0, 1].
    return glm::clamp((bottom + v * (top - bottom)) / 1.4142135f + 0.5f, 0.0f, 1.0f);
}

void NoisePrefabPlacer::Clear() {
    // A handle may no longer resolve if its object went away by other means; such entries are
    // simply dropped.
    for (auto& placed : m_spawnedObjects) {
        if (engine::SceneObject* object = placed.Get()) {
            object->Destroy();
        }
    }
    m_spawnedObjects.clear();
}

void NoisePrefabPlacer::Place(engine::Container& container) {
    // Checked before anything is cleared: a typo in the fields keeps the earlier placement.
    const bool finite = Finite(m_bounds.Center) && Finite(m_bounds.Size) && Finite(m_objectSize) &&
                        std::isfinite(m_noiseFrequency);
    // Needed ahead of the limits below: a NaN makes every comparison false and would slip through
    // them.
    if (!finite) {
        throw std::invalid_argument("NoisePrefabPlacer on '" + GetObject().Path() +
                                    "': m_bounds, m_objectSize and m_noiseFrequency must be finite numbers");
    }
    const glm::vec3 min = m_bounds.Center - m_bounds.Size * 0.5f;
    // Seeds of the same sign that differ by a multiple of 10000 share one noise field, though
    // their template picks still differ in seed.
    const float shift = static_cast<float>(m_noiseSeed % 10000);
    // Decided before the divisions below, so a cell size of 0 is never a divisor.
    const bool placesNothing = m_prefabs.empty() || m_objectSize.x <= 0.0f || m_objectSize.y <= 0.0f;
    // Only whole cells count: a width of 10 with cells of 3 gives 3 columns and leaves 1 unit bare
    // on the far side.
    const double columnCount =
        placesNothing ? 0.0 : std::floor(static_cast<double>(m_bounds.Size.x) / m_objectSize.x);
    const double rowCount =
        placesNothing ? 0.0 : std::floor(static_cast<double>(m_bounds.Size.z) / m_objectSize.y);
    // Compared as doubles, before the counts are narrowed to int.
    if (columnCount * rowCount > static_cast<double>(MaxCells)) {
        throw std::invalid_argument("NoisePrefabPlacer on '" + GetObject().Path() + "': a grid of " +
                                    std::to_string(columnCount) + " by " + std::to_string(rowCount) +
                                    " cells is more than " + std::to_string(MaxCells) +
                                    "; expected a larger m_objectSize or smaller m_bounds");
    }
    // The noise lattice is indexed by int: every sampled coordinate must stay well inside that range.
    const auto reach = [&](float low, float size) {
        const double f = m_noiseFrequency;
        // Takes the farther edge of the box plus the shift: edges -5 and 5 at frequency 1 with
        // seed 1337 reach 1342.
        return std::max(std::abs(low * f), std::abs((static_cast<double>(low) + size) * f)) + std::abs(shift);
    };
    if (!placesNothing && (reach(min.x, m_bounds.Size.x) > MaxNoiseCoordinate ||
                           reach(min.z, m_bounds.Size.z) > MaxNoiseCoordinate)) {
        throw std::invalid_argument("NoisePrefabPlacer on '" + GetObject().Path() +
                                    "': m_bounds × m_noiseFrequency reaches past the noise field (at most " +
                                    std::to_string(static_cast<long>(MaxNoiseCoordinate)) + " either way)");
    }
    // Every refusal lies above this point, which is what lets the earlier placement survive one.
    Clear();
    // Settings that place nothing are valid, so they still remove the earlier placement.
    if (placesNothing) {
        return;
    }
    // A generator of its own keeps the layout independent of the shared one and leaves that one
    // undisturbed.
    engine::Random random(static_cast<std::uint64_t>(static_cast<std::int64_t>(m_noiseSeed)));
    const int columns = static_cast<int>(columnCount);
    const int rows = static_cast<int>(rowCount);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const glm::vec2 cell(min.x + (static_cast<float>(column) + 0.5f) * m_objectSize.x,
                                 min.z + (static_cast<float>(row) + 0.5f) * m_objectSize.y);
            // A value equal to the threshold is skipped, so a threshold of 1 places nothing.
            // Skipped cells draw nothing, hence changing the threshold can alter the picks in
            // later cells.
            if (Noise(cell.x * m_noiseFrequency + shift, cell.y * m_noiseFrequency + shift) <=
                m_spawnThreshold) {
                continue;
            }
            const auto& prefab =
                m_prefabs[static_cast<size_t>(random.Range(0, static_cast<int>(m_prefabs.size())))];
            const glm::vec2 offset(random.Range(-m_objectRandomOffset.x, m_objectRandomOffset.x),
                                   random.Range(-m_objectRandomOffset.y, m_objectRandomOffset.y));
            // Tested after the draws, so an empty slot uses up as many as a filled one and the
            // other cells keep their results.
            if (!prefab) {
                continue;
            }
            // Built in local space on the floor of the box, then turned into a world position
            // below, so the layout follows this object's transform.
            const glm::vec3 local(cell.x + offset.x, min.y, cell.y + offset.y);
            engine::SceneObject& placed =
                engine::Instantiate(*prefab, container, GetScene(), &GetObject(),
                                    GetTransform().TransformPoint(local), GetTransform().Rotation());
            // Recorded so that `Clear` can find and destroy it.
            m_spawnedObjects.emplace_back(placed);
        }
    }
}

}  // namespace Corvane
