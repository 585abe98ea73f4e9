// Scatters object templates over a box where a seeded noise field rises above a threshold.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/data/AssetRef.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Component.h"
#include "engine/base/Object.h"

namespace engine {
class Container;
}

namespace Corvane {

/// An axis-aligned box: centre and full size, in the placer's local space.
struct PlacerBounds {
    glm::vec3 Center{0.0f};
    glm::vec3 Size{10.0f, 0.0f, 10.0f};

    template <class V>
    void VisitFields(V& v) {
        v("Center", Center);
        v("Size", Size);
    }
};

/// A tool for laying out content: `Place` fills the floor of `m_bounds` with a grid of cells of
/// `m_objectSize` (x, z) and puts a template in each cell whose noise value (2D gradient noise in
/// [0, 1] at the cell centre × `m_noiseFrequency`, shifted by `m_noiseSeed`) is above `m_spawnThreshold`.
/// The template is picked, and the object moved within ±`m_objectRandomOffset` of the centre, by a
/// generator seeded with `m_noiseSeed`, so the same settings always give the same placement.
class NoisePrefabPlacer : public engine::Component {
public:
    /// The most cells one placement may cover.
    static constexpr long MaxCells = 1'000'000;
    /// The largest noise coordinate (cell centre × frequency + seed shift) a placement may sample.
    static constexpr double MaxNoiseCoordinate = 1 << 30;

    /// Removes what an earlier `Place` made, then places anew under this object through `container`.
    /// Fields that are not finite, a grid of more than `MaxCells` cells, or a box whose noise coordinates
    /// pass `MaxNoiseCoordinate` are refused with `std::invalid_argument` naming the object, and the
    /// earlier placement stays.
    void Place(engine::Container& container);
    /// Destroys the placed objects.
    void Clear();
    const std::vector<engine::Ref<engine::SceneObject>>& Objects() const { return m_spawnedObjects; }

    /// The noise field in [0, 1] at a point of the plane.
    static float Noise(float x, float y);

    std::vector<engine::AssetRef<engine::ObjectTemplate>> m_prefabs;
    int m_noiseSeed = 1337;
    float m_noiseFrequency = 1.0f;
    float m_spawnThreshold = 0.5f;
    PlacerBounds m_bounds;
    glm::vec2 m_objectSize{1.0f, 1.0f};
    glm::vec2 m_objectRandomOffset{0.0f, 0.0f};

    template <class V>
    void VisitFields(V& v) {
        v("m_prefabs", m_prefabs);
        v("m_noiseSeed", m_noiseSeed);
        v("m_noiseFrequency", m_noiseFrequency);
        v("m_spawnThreshold", m_spawnThreshold);
        v("m_bounds", m_bounds);
        v("m_objectSize", m_objectSize);
        v("m_objectRandomOffset", m_objectRandomOffset);
    }

private:
    std::vector<engine::Ref<engine::SceneObject>> m_spawnedObjects;
};

}  // namespace Corvane
