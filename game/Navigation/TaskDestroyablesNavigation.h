// The task-bound navigation of a group of sinkable objects.
#pragma once

#include "engine/base/Object.h"
#include "game/Navigation/TaskTargetNavigation.h"

namespace Quellar::Scripts {

class DestroyableObjectsContainer;

/// Beside (or below) a container: registered while its task is in progress and until the container's
/// progress reaches `m_progressThreshold` (checked every frame while registered). It initialises when
/// it starts, also after a resolver initialised it: registering is guarded, so the second run only adds
/// a second subscription. `m_initializeOnStart` is authored and not consulted.
class TaskDestroyablesNavigation : public TaskTargetNavigation {
public:
    void InitializeContainer(DestroyableObjectsContainer& container);
    DestroyableObjectsContainer* Container() const { return m_container.Get(); }

    // Code-built navigations.
    TaskDestroyablesNavigation& SetProgressThreshold(float threshold);
    TaskDestroyablesNavigation& SetUpdateNotificationPosition(bool update);

    void OnStarted() override;
    void OnUpdate() override;

    template <class V>
    void VisitFields(V& v) {
        TaskTargetNavigation::VisitFields(v);
        v("m_container", m_container);
        v("m_progressThreshold", m_progressThreshold);
        v("m_initializeOnStart", m_initializeOnStart);
        v("m_updateNotificationPosition", m_updateNotificationPosition);
    }

private:
    engine::Ref<DestroyableObjectsContainer> m_container;
    float m_progressThreshold = 0.9f;
    bool m_initializeOnStart = true;
    bool m_updateNotificationPosition = false;
};

}  // namespace Quellar::Scripts
