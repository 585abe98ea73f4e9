// What the two task-bound navigations share: a navigation target and an attention sign while a task
// asks for their place.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/Navigation/NavigationController.h"

namespace engine {
class Container;
}

namespace Quellar::Scripts {

class TaskController;

/// The target of a task-bound navigation: its arrow kind, the task it serves and the entity the task
/// asks for (the navigation context's `ID`).
struct TaskDestroyableContext {
    NavigationTarget Type = NavigationTarget::DestroyableContainer;
    std::int32_t TaskID = 0;
    std::int32_t EntityID = 0;

    template <class V>
    void VisitFields(V& v) {
        v("Type", Type);
        v("TaskID", TaskID);
        v("EntityID", EntityID);
    }
};

/// Registered while its task is in progress: from the activation of the task (or at `Initialize` when
/// it is already in progress) to its completion or the subclass's own drop rule. While registered it
/// holds its own navigation context in the level's `NavigationController` and an attention sign (the
/// controller's notification template, instantiated below this component) at the target. It drops that
/// very context on unregistering, so another navigation of the same transform keeps its own.
class TaskTargetNavigation : public engine::Component {
public:
    void InitializeTasks(std::int32_t taskID) { m_context.TaskID = taskID; }
    void SetEntityId(std::int32_t id) { m_context.EntityID = id; }
    /// Subscribes to the task controller's activations and completions (until destroyed), then registers
    /// when the task is already in progress.
    void Initialize();
    /// Once while unregistered: the context (target, kind, entity, range), then the sign.
    void Register();
    /// Only while registered: removes its context and destroys the sign.
    void Unregister();

    bool Registered() const { return m_registered; }
    const TaskDestroyableContext& Context() const { return m_context; }
    engine::SceneObject* Notification() const { return m_notification.Get(); }
    const NavigationContextPtr& RegisteredContext() const { return m_registeredContext; }
    engine::Transform* Target() const { return m_target.Get(); }

    // Code-built navigations.
    TaskTargetNavigation& SetTarget(engine::Transform* target);
    TaskTargetNavigation& SetContext(const TaskDestroyableContext& context);
    TaskTargetNavigation& SetNotification(const glm::vec3& additionalOffset, float range);

    void InjectDependencies(engine::Container& container) override;
    void OnDestroyed() override;

    template <class V>
    void VisitFields(V& v) {
        v("m_target", m_target);
        v("m_context", m_context);
        v("m_notificationAdditionalOffset", m_notificationAdditionalOffset);
        v("m_notificationRange", m_notificationRange);
    }

protected:
    /// Sign position = target + the controller's notification offset + the additional offset.
    void PlaceNotification();

    engine::Ref<engine::Transform> m_target;
    TaskDestroyableContext m_context;
    glm::vec3 m_notificationAdditionalOffset{0.0f};
    float m_notificationRange = NavigationContext::DefaultRange;

    engine::Ref<NavigationController> m_navigationController;
    engine::Ref<TaskController> m_taskController;
    engine::Ref<engine::Container> m_diContainer;
    bool m_registered = false;
    engine::Ref<engine::SceneObject> m_notification;
    NavigationContextPtr m_registeredContext;
};

}  // namespace Quellar::Scripts
