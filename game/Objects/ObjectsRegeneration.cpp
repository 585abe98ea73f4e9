// Brings sunk objects of a container back, a package at a time.
#include "game/Objects/ObjectsRegeneration.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/Objects/DestroyableObjectsContainer.h"

namespace Quellar::Scripts {

// Accumulates time only while the container is short of objects, then revives a package in a
// single update and starts the wait again.
void ObjectsRegeneration::OnUpdate() {
    DestroyableObjectsContainer* container = m_container.Get();
    if (!container || container->TotalObjects() == container->ActiveObjects()) {
        return;
    }
    // The update that reaches the delay still returns: with a delay of 1 s and steps of 0.25 s,
    // four updates count and the fifth revives.
    if (m_currentTime < m_regenerationContext.RegenerationPerPackageDelay) {
        m_currentTime += GetScene().GetTime().DeltaTime();
        return;
    }
    const std::int32_t package =
        m_regenerationContext.MaxObjectsInPackage > 1 ? m_regenerationContext.MaxObjectsInPackage : 1;
    std::int32_t done = 0;
    // A copy of the list: showing an object may run listeners that change the container.
    const auto objects = container->ObjectsContainer().Objects();
    for (const engine::Ref<DefaultDestroyObject>& object : objects) {
        if (done >= package) {
            break;
        }
        DefaultDestroyObject* alive = object.Get();
        // Skipped objects do not use up the package.
        if (!alive || alive->IsActive() || !alive->CopyOnSink()) {
            continue;
        }
        if (DestroyableObjectsContainer* owner = m_container.Get()) {
            owner->MarkAsActive(*alive);
        }
        ++done;
    }
    // Restarts even if no object qualified, so the list is not scanned again before another full
    // delay.
    m_currentTime = 0.0f;
}

ObjectsRegeneration& ObjectsRegeneration::Set(DestroyableObjectsContainer* container,
                                              const RegenerationContext& context) {
    // The accumulated time is kept; a null container makes OnUpdate idle.
    m_container.Reset(container);
    m_regenerationContext = context;
    return *this;
}

}  // namespace Quellar::Scripts
