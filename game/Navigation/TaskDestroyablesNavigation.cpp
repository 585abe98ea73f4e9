// The task-bound navigation of a group of sinkable objects.
#include "game/Navigation/TaskDestroyablesNavigation.h"

#include "game/Objects/DestroyableObjectsContainer.h"

namespace Quellar::Scripts {

// Adds a progress limit to the shared task navigation: starting runs the base's `Initialize`, and
// each update moves the sign when asked to and ends the registration once the container has
// progressed far enough.
void TaskDestroyablesNavigation::InitializeContainer(DestroyableObjectsContainer& container) {
    m_container.Reset(&container);
}

void TaskDestroyablesNavigation::OnStarted() {
    Initialize();
}

void TaskDestroyablesNavigation::OnUpdate() {
    if (m_updateNotificationPosition && m_notification) {
        PlaceNotification();
    }
    const DestroyableObjectsContainer* container = m_container.Get();
    // Reaching the threshold is enough, it need not be passed. `Unregister` clears `m_registered`,
    // so later frames stop at the first test unless the task is activated again.
    if (m_registered && container && container->Progress() >= m_progressThreshold) {
        Unregister();
    }
}

TaskDestroyablesNavigation& TaskDestroyablesNavigation::SetProgressThreshold(float threshold) {
    m_progressThreshold = threshold;
    return *this;
}

TaskDestroyablesNavigation& TaskDestroyablesNavigation::SetUpdateNotificationPosition(bool update) {
    m_updateNotificationPosition = update;
    return *this;
}

}  // namespace Quellar::Scripts
