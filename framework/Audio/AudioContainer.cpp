// World sound objects.
#include "framework/Audio/AudioContainer.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/assets/Instantiate.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"

namespace Corvane {

// Hands out playing sound objects and tracks the ones in use. A request first takes an idle object
// from the pool, or else builds one from the template, then sets up its source and starts it. A
// timed routine later takes poolable ones off the list and gives them back. The container stored
// here is needed only for building, so injection has to come before the first request that finds
// nothing idle.
void AudioContainer::InjectDependencies(engine::Container& container) {
    Component::InjectDependencies(container);
    m_diContainer = &container;
}

AudioEntity& AudioContainer::TakeOrCreate() {
    if (AudioPool* pool = m_audioPool.Get(); pool && pool->IsEntityAvailable()) {
        // The dereference relies on the check above, which drops destroyed entries and confirms
        // that one is left.
        AudioEntity& entity = *pool->GetEntityFromPool();
        entity.GetObject().SetParent(&GetObject());
        entity.GetObject().SetActive(true);
        return entity;
    }
    const engine::ObjectTemplate* prefab = m_audioEntityPrefab.Get();
    if (!prefab) {
        throw std::logic_error("AudioContainer on '" + GetObject().Path() + "' has no audio entity template");
    }
    if (!m_diContainer) {
        throw std::logic_error("AudioContainer on '" + GetObject().Path() + "' was not injected");
    }
    engine::SceneObject& object = engine::Instantiate(*prefab, *m_diContainer, GetScene(), &GetObject());
    AudioEntity* entity = object.GetComponent<AudioEntity>();
    // The new object already sits in the scene here, so it is destroyed before the throw;
    // otherwise each failed call would leave one behind.
    if (!entity || !entity->AudioSource()) {
        object.Destroy();
        throw std::logic_error("the audio entity template '" + prefab->Address() +
                               "' has no AudioEntity with an audio source on its root");
    }
    return *entity;
}

AudioEntity& AudioContainer::InstantiateEntity(engine::AudioClip* clip, engine::AudioMixerGroup* mixerGroup,
                                               float volume, float pitch, bool loopable, float spatialBlend,
                                               float maxDistance, bool poolable, float destroyDelay) {
    AudioEntity& entity = TakeOrCreate();
    m_entitiesList.emplace_back(entity);
    engine::AudioSource& source = *entity.AudioSource();
    source.SetClip(clip);
    source.SetOutputGroup(mixerGroup);
    source.SetVolume(volume);
    source.SetPitch(pitch);
    source.SetMaxDistance(maxDistance);
    source.SetLoop(loopable);
    source.SetSpatialBlend(spatialBlend);
    source.Play();
    if (poolable) {
        // The routine gets a Ref, not the plain reference, because the object can be destroyed
        // during the wait.
        StartRoutine(ReturnAfter(engine::Ref<AudioEntity>(entity), destroyDelay));
    }
    return entity;
}

engine::Routine AudioContainer::ReturnAfter(engine::Ref<AudioEntity> entity, float delay) {
    co_await engine::WaitSeconds{delay};
    // The list is cleaned before the checks below, so the entry goes even when the object has died
    // or no pool is set. Emptied references of other sounds are swept out in the same pass.
    std::erase_if(m_entitiesList, [&](const engine::Ref<AudioEntity>& used) {
        return !used.Get() || used.Get() == entity.Get();
    });
    AudioEntity* alive = entity.GetAlive();
    AudioPool* pool = m_audioPool.Get();
    if (alive && pool) {
        pool->AddToPool(alive->GetTransform());
    }
}

AudioEntity& AudioContainer::GetEntityByName(std::string_view entityName) {
    for (const engine::Ref<AudioEntity>& used : m_entitiesList) {
        if (AudioEntity* entity = used.GetAlive(); entity && entity->EntityName() == entityName) {
            return *entity;
        }
    }
    throw std::out_of_range("no sound object in use is named '" + std::string(entityName) + "'");
}

}  // namespace Corvane
