// A mount point of the saucer where one tentacle grows.
#include "game/Player/TentacleSpot.h"

#include "engine/assets/Instantiate.h"
#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/Player/Tentacle.h"
#include "game/Player/TentaclesController.h"

namespace Quellar::Scripts {

// Builds a tentacle from a template under this spot and later tears it down. Instantiate refuses a
// taken spot, places the instance by the authored rotation and scale, and stores references to
// both the Tentacle and the instance's root. Being free is read from the tentacle reference, so a
// tentacle destroyed elsewhere frees the spot too.
Tentacle* TentacleSpot::Instantiate(engine::Container& container) {
    if (!IsFree()) {
        return nullptr;
    }
    const engine::ObjectTemplate* prefab = m_tentaclePrefab.Get();
    if (!prefab) {
        engine::WriteLog(engine::LogChannel::Warning,
                         "[TentacleSpot] '" + GetObject().Name() + "': no tentacle template");
        return nullptr;
    }
    engine::SceneObject& instance = engine::Instantiate(*prefab, container, GetScene(), &GetObject());
    engine::Transform& transform = instance.GetTransform();
    transform.SetLocalPosition(glm::vec3(0.0f));
    transform.SetLocalEulerAngles(m_tentacleRotation);
    transform.SetLocalScale(m_tentacleScale);
    Tentacle* tentacle = instance.GetComponentInChildren<Tentacle>(true);
    if (!tentacle) {
        engine::WriteLog(engine::LogChannel::Warning, "[TentacleSpot] '" + GetObject().Name() +
                                                          "': the tentacle template has no Tentacle");
        // The instance already hangs under the spot, so it is destroyed here to keep a failed
        // build from leaving an object behind.
        instance.Destroy();
        return nullptr;
    }
    m_tentacle.Reset(tentacle);
    // Kept apart from the tentacle, which may sit on a child: removal has to destroy the whole
    // instance.
    m_instance.Reset(&instance);
    return tentacle;
}

void TentacleSpot::RemoveTentacle() {
    if (engine::SceneObject* instance = m_instance.Get()) {
        instance->Destroy();
    }
    // Cleared by hand so that the spot counts as free as soon as this returns.
    m_tentacle.Reset();
    m_instance.Reset();
}

}  // namespace Quellar::Scripts
