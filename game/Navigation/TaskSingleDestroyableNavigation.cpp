// The task-bound navigation of one sinkable object.
#include "game/Navigation/TaskSingleDestroyableNavigation.h"

#include "game/Objects/DefaultDestroyObject.h"

namespace Quellar::Scripts {

// Ends its registration on an event rather than by polling: the start subscribes to the object's
// sinking and runs the shared `Initialize`, the event unregisters, and each update keeps the sign
// in place.
TaskSingleDestroyableNavigation& TaskSingleDestroyableNavigation::SetObject(DefaultDestroyObject* object) {
    m_object.Reset(object);
    return *this;
}

void TaskSingleDestroyableNavigation::OnStarted() {
    // Without an object the navigation still initialises and then depends on its task alone.
    if (DefaultDestroyObject* object = m_object.Get()) {
        engine::Ref<TaskSingleDestroyableNavigation> self(this);
        m_sunk = object->OnSinked.Subscribe([self](DefaultDestroyObject&) {
            if (TaskSingleDestroyableNavigation* navigation = self.Get()) {
                navigation->OnSunk();
            }
        });
        // Captures the member's address, so it disposes whatever subscription `m_sunk` holds by
        // then.
        AddDisposer([subscription = &m_sunk] { subscription->Dispose(); });
    }
    Initialize();
}

void TaskSingleDestroyableNavigation::OnSunk() {
    Unregister();
    m_sunk.Dispose();
}

void TaskSingleDestroyableNavigation::OnUpdate() {
    if (m_notification) {
        PlaceNotification();
    }
}

}  // namespace Quellar::Scripts
