// Scatters object templates over a box by a seeded noise field.
#include "framework/Utils/NoisePrefabPlacer.h"

#include <cmath>

#include "engine/assets/Instantiate.h"
#include "engine/base/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Corvane {

namespace {

/// A fixed gradient for each lattice point, from a hash of its coordinates.
glm::vec2 Gradient(int x, int y) {
    std::uint32_t h =
        static_cast<std::uint32_t>(x) * 0x8da6b343u ^ static_cast<std::uint32_t>(y) * 0xd8163841u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    const float angle = static_cast<float>(h & 0xffffu) / 65536.0f * 6.2831853f;
    return {std::cos(angle), std::sin(angle)};
}

float Fade(float t) {
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

}  // namespace

float NoisePrefabPlacer::Noise(float x, float y) {
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(x0);
    const float fy = y - static_cast<float>(y0);
    auto corner = [&](int dx, int dy) {
        return glm::dot(Gradient(x0 + dx, y0 + dy),
                        glm::vec2(fx - static_cast<float>(dx), fy - static_cast<float>(dy)));
    };
    const float u = Fade(fx);
    const float v = Fade(fy);
    const float bottom = corner(0, 0) + u * (corner(1, 0) - corner(0, 0));
    const float top = corner(0, 1) + u * (corner(1, 1) - corner(0, 1));
    // Gradient noise lies within about ±0.71 in two dimensions; map it onto [0, 1].
    return glm::clamp((bottom + v * (top - bottom)) / 1.4142135f + 0.5f, 0.0f, 1.0f);
}

void NoisePrefabPlacer::Clear() {
    for (auto& placed : m_spawnedObjects) {
        if (engine::SceneObject* object = placed.Get()) {
            object->Destroy();
        }
    }
    m_spawnedObjects.clear();
}

void NoisePrefabPlacer::Place(engine::Container& container) {
    Clear();
    if (m_prefabs.empty() || m_objectSize.x <= 0.0f || m_objectSize.y <= 0.0f) {
        return;
    }
    engine::Random random(static_cast<std::uint64_t>(static_cast<std::int64_t>(m_noiseSeed)));
    const glm::vec3 min = m_bounds.Center - m_bounds.Size * 0.5f;
    const int columns = static_cast<int>(std::floor(m_bounds.Size.x / m_objectSize.x));
    const int rows = static_cast<int>(std::floor(m_bounds.Size.z / m_objectSize.y));
    const float shift = static_cast<float>(m_noiseSeed % 10000);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const glm::vec2 cell(min.x + (static_cast<float>(column) + 0.5f) * m_objectSize.x,
                                 min.z + (static_cast<float>(row) + 0.5f) * m_objectSize.y);
            if (Noise(cell.x * m_noiseFrequency + shift, cell.y * m_noiseFrequency + shift) <=
                m_spawnThreshold) {
                continue;
            }
            const auto& prefab =
                m_prefabs[static_cast<size_t>(random.Range(0, static_cast<int>(m_prefabs.size())))];
            const glm::vec2 offset(random.Range(-m_objectRandomOffset.x, m_objectRandomOffset.x),
                                   random.Range(-m_objectRandomOffset.y, m_objectRandomOffset.y));
            if (!prefab) {
                continue;
            }
            const glm::vec3 local(cell.x + offset.x, min.y, cell.y + offset.y);
            engine::SceneObject& placed =
                engine::Instantiate(*prefab, container, GetScene(), &GetObject(),
                                    GetTransform().TransformPoint(local), GetTransform().Rotation());
            m_spawnedObjects.emplace_back(placed);
        }
    }
}

}  // namespace Corvane
