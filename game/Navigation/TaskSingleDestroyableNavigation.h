// The task-bound navigation of one sinkable object.
#pragma once

#include "engine/base/Object.h"
#include "engine/reactive/Subscription.h"
#include "game/Navigation/TaskTargetNavigation.h"

namespace Quellar::Scripts {

class DefaultDestroyObject;

/// Beside one sinkable object: registered while its task is in progress and until the object is sunk
/// (then it also stops listening to the object). Its sign follows the target every frame.
class TaskSingleDestroyableNavigation : public TaskTargetNavigation {
public:
    DefaultDestroyObject* Object() const { return m_object.Get(); }
    TaskSingleDestroyableNavigation& SetObject(DefaultDestroyObject* object);

    /// Subscribes to the object's sunk event, then `Initialize`.
    void OnStarted() override;
    void OnUpdate() override;

    template <class V>
    void VisitFields(V& v) {
        TaskTargetNavigation::VisitFields(v);
        v("m_object", m_object);
    }

private:
    void OnSunk();

    engine::Ref<DefaultDestroyObject> m_object;
    engine::Subscription m_sunk;
};

}  // namespace Quellar::Scripts
