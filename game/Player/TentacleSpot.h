// A mount point of the saucer where one tentacle grows.
#pragma once

#include <glm/glm.hpp>

#include "engine/assets/ObjectTemplate.h"
#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "engine/data/AssetRef.h"

namespace engine {
class Container;
class SceneObject;
}  // namespace engine

namespace Quellar::Scripts {

class Tentacle;

/// Builds its tentacle template as its child, turned by `m_tentacleRotation` (Euler degrees) and scaled
/// by `m_tentacleScale`. Free while it has no tentacle.
class TentacleSpot : public engine::Component {
public:
    /// The new tentacle, or null when the spot is taken, has no template or the template has no `Tentacle`.
    Tentacle* Instantiate(engine::Container& container);
    void RemoveTentacle();
    bool IsFree() const { return m_tentacle.Get() == nullptr; }
    Tentacle* GetTentacle() const { return m_tentacle.Get(); }

    template <class V>
    void VisitFields(V& v) {
        v("m_tentacleRotation", m_tentacleRotation);
        v("m_tentacleScale", m_tentacleScale);
        v("m_tentaclePrefab", m_tentaclePrefab);
    }

private:
    glm::vec3 m_tentacleRotation{0.0f};
    glm::vec3 m_tentacleScale{1.0f};
    engine::AssetRef<engine::ObjectTemplate> m_tentaclePrefab;
    engine::Ref<Tentacle> m_tentacle;
    engine::Ref<engine::SceneObject> m_instance;
};

}  // namespace Quellar::Scripts
