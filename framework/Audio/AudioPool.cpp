// The idle world sound objects.
#include "framework/Audio/AudioPool.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Corvane {

// Keeps idle sound objects in a first-in, first-out list. Each query removes destroyed entries
// before it looks, so availability, count and hand-out agree on what is left.
void AudioPool::DropDead() {
    std::erase_if(m_entitiesList, [](const engine::Ref<AudioEntity>& entity) { return !entity.GetAlive(); });
}

bool AudioPool::IsEntityAvailable() {
    DropDead();
    return !m_entitiesList.empty();
}

size_t AudioPool::IdleCount() {
    DropDead();
    return m_entitiesList.size();
}

AudioEntity* AudioPool::GetEntityFromPool() {
    DropDead();
    if (m_entitiesList.empty()) {
        return nullptr;
    }
    AudioEntity* entity = m_entitiesList.front().Get();
    // The entry leaves the list before the object is handed out, so it cannot be given to two
    // callers.
    m_entitiesList.erase(m_entitiesList.begin());
    return entity;
}

void AudioPool::AddToPool(engine::Transform& entityTransform) {
    engine::SceneObject& object = entityTransform.GetObject();
    AudioEntity* entity = object.GetComponent<AudioEntity>();
    // The check comes before any change, so a refused object keeps its parent and active state.
    if (!entity) {
        throw std::invalid_argument("AudioPool::AddToPool: '" + object.Path() + "' has no AudioEntity");
    }
    object.SetParent(&GetObject());
    m_entitiesList.emplace_back(*entity);
    object.SetActive(false);
}

}  // namespace Corvane
