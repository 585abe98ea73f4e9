// World sound objects: taken from the pool or made from a template, played, and returned after a delay.
#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "framework/Audio/AudioEntity.h"
#include "framework/Audio/AudioPool.h"

namespace engine {
class AudioClip;
class AudioMixerGroup;
class Container;
}  // namespace engine

namespace Corvane {

/// Holds the sound objects in use, under its own object. Needs the scene container (injected) to make
/// new ones, and `m_audioPool` to reuse them.
class AudioContainer : public engine::Component {
public:
    void InjectDependencies(engine::Container& container) override;

    /// A playing sound object: the first idle one of the pool (moved under this object and activated),
    /// else a new one made from `m_audioEntityPrefab` under this object through the scene container. It
    /// joins the in-use list; its source gets, in this order, clip, output group, volume, pitch, maximum
    /// distance, loop and spatial blend, then plays. When `poolable`, a routine of this component waits
    /// `destroyDelay` seconds of scaled time, then returns it to the pool and drops it from the in-use
    /// list (a looping sound too). Throws `std::logic_error` without a template, or when the template
    /// has no `AudioEntity` with a source.
    AudioEntity& InstantiateEntity(engine::AudioClip* clip, engine::AudioMixerGroup* mixerGroup, float volume,
                                   float pitch, bool loopable, float spatialBlend, float maxDistance,
                                   bool poolable, float destroyDelay);

    /// The first sound object in use whose `EntityName` is `entityName`; throws `std::out_of_range` when
    /// none is.
    AudioEntity& GetEntityByName(std::string_view entityName);

    /// The sound objects in use, oldest first.
    const std::vector<engine::Ref<AudioEntity>>& EntitiesInUse() const { return m_entitiesList; }
    AudioPool* Pool() const { return m_audioPool.Get(); }

    template <class V>
    void VisitFields(V& v) {
        v("m_audioPool", m_audioPool);
        v("m_audioEntityPrefab", m_audioEntityPrefab);
    }

private:
    AudioEntity& TakeOrCreate();
    engine::Routine ReturnAfter(engine::Ref<AudioEntity> entity, float delay);

    engine::Ref<AudioPool> m_audioPool;
    engine::AssetRef<engine::ObjectTemplate> m_audioEntityPrefab;
    std::vector<engine::Ref<AudioEntity>> m_entitiesList;
    engine::Ref<engine::Container> m_diContainer;
};

}  // namespace Corvane
