// Places an object template once a container is emptied.
#include "game/Objects/ContainerPrefabLoader.h"

#include "engine/assets/Instantiate.h"
#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "game/Objects/DestroyableObjectsContainer.h"

namespace Quellar::Scripts {

// Injection stores the DI container and subscribes to the watched object container; when that
// container reports `Sinked`, `Install` builds the template under this object and keeps a handle
// to the instance. The watched container has to be set before injection, since that is when the
// subscription is made. The template is looked up later, when `Install` runs.
void ContainerPrefabLoader::InjectDependencies(engine::Container& container) {
    Component::InjectDependencies(container);
    Initialize(container);
}

void ContainerPrefabLoader::Initialize(engine::Container& container) {
    // Kept before subscribing: the current state is delivered during the subscription, and one
    // that is already `Sinked` runs `Install`, which needs this handle.
    m_diContainer.Reset(&container);
    DestroyableObjectsContainer* watched = m_container.Get();
    if (!watched) {
        return;
    }
    engine::Ref<ContainerPrefabLoader> self(this);
    watched->SubscribeToState(
        [self](DestroyableObjectsContainer&, DestroyableObjectsContainer::State state) {
            ContainerPrefabLoader* loader = self.Get();
            if (loader && state == DestroyableObjectsContainer::State::Sinked) {
                loader->Install();
            }
        },
        *this);
}

void ContainerPrefabLoader::Install() {
    if (m_instantiated) {
        return;
    }
    const engine::ObjectTemplate* prefab = m_prefab ? m_prefab.Get() : m_prefabToInstall.Get();
    engine::Container* container = m_diContainer.Get();
    if (!prefab || !container) {
        engine::WriteLog(engine::LogChannel::Warning, "[ContainerPrefabLoader] '" + GetObject().Name() +
                                                          "': no template or no container to place it with");
        return;
    }
    // Set past the checks, so a failed attempt leaves the way open for another, and before the
    // build, so a nested call cannot place a second instance.
    m_instantiated = true;
    m_instance.Reset(&engine::Instantiate(*prefab, *container, GetScene(), &GetObject()));
}

ContainerPrefabLoader& ContainerPrefabLoader::SetWatched(DestroyableObjectsContainer* container) {
    m_container.Reset(container);
    return *this;
}
ContainerPrefabLoader& ContainerPrefabLoader::SetPrefab(const engine::ObjectTemplate* prefab) {
    m_prefab.Reset(const_cast<engine::ObjectTemplate*>(prefab));
    return *this;
}

}  // namespace Quellar::Scripts
