// Places an object template once a container is emptied.
#pragma once

#include "engine/assets/ObjectTemplate.h"
#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "engine/data/AssetRef.h"

namespace engine {
class Container;
class SceneObject;
}  // namespace engine

namespace Quellar::Scripts {

class DestroyableObjectsContainer;

/// Watches a container from its injection on; the first time the container is `Sinked` (at once when it
/// already is, a restored level) it builds `m_prefabToInstall` under its own object, with injection.
/// The instance stays.
class ContainerPrefabLoader : public engine::Component {
public:
    /// The container's state arrives at once through the subscription.
    void Initialize(engine::Container& container);
    bool Instantiated() const { return m_instantiated; }
    engine::SceneObject* Instance() const { return m_instance.Get(); }

    ContainerPrefabLoader& SetWatched(DestroyableObjectsContainer* container);
    ContainerPrefabLoader& SetPrefab(const engine::ObjectTemplate* prefab);

    void InjectDependencies(engine::Container& container) override;

    template <class V>
    void VisitFields(V& v) {
        v("m_container", m_container);
        v("m_prefabToInstall", m_prefabToInstall);
    }

private:
    void Install();

    engine::Ref<DestroyableObjectsContainer> m_container;
    engine::AssetRef<engine::ObjectTemplate> m_prefabToInstall;
    engine::Ref<engine::ObjectTemplate> m_prefab;  // a code-set template; the authored one otherwise
    engine::Ref<engine::Container> m_diContainer;
    engine::Ref<engine::SceneObject> m_instance;
    bool m_instantiated = false;
};

}  // namespace Quellar::Scripts
