// One task counter shared by a staged set of containers.
#pragma once

#include <cstdint>
#include <map>

#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "framework/Utils/ComponentsContainer.h"
#include "game/Objects/DestroyableObjectContext.h"
#include "game/Objects/DestroyableObjectsContainer.h"

namespace Quellar::Scripts {

class SignalController;

/// Containers that point to it send their sinks here instead of feeding the tasks themselves: one
/// counter over `TotalObjects` (the objects of all its containers, authored) that stops at 1.
class AutofillStaged : public engine::Component {
public:
    /// One `Collect` step of 1 / (`TaskPercent` × `TotalObjects`) for `context`, while the sum is below 1.
    void OnObjectSunk(const DestroyableObjectContext& context);

    Corvane::ComponentsContainer<DestroyableObjectsContainer>& Containers() { return m_containers; }
    std::int32_t TotalObjects() const { return m_totalObjects; }
    float SinkProgress() const { return m_sinkProgress; }

    AutofillStaged& SetTotals(std::int32_t totalObjects, float taskPercent) {
        m_totalObjects = totalObjects;
        m_taskPercent = taskPercent;
        return *this;
    }

    void InjectDependencies(engine::Container& container) override;

    template <class V>
    void VisitFields(V& v) {
        v("m_context", m_context);
        v("m_hierarchy", m_hierarchy);
        v("m_queueWait", m_queueWait);
        v("m_containers", m_containers);
        v("m_totalObjects", m_totalObjects);
        v("m_taskPercent", m_taskPercent);
    }

private:
    // Set-up data for authoring tools; nothing reads it at run time.
    DestroyableEditorContext m_context;
    std::map<std::int32_t, engine::Ref<engine::SceneObject>> m_hierarchy;
    bool m_queueWait = false;

    Corvane::ComponentsContainer<DestroyableObjectsContainer> m_containers;
    std::int32_t m_totalObjects = 0;
    float m_taskPercent = 0.9f;
    engine::Ref<SignalController> m_signalBus;
    float m_sinkProgress = 0.0f;
};

}  // namespace Quellar::Scripts
