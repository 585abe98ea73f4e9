// What the two task-bound navigations share.
#include "game/Navigation/TaskTargetNavigation.h"

#include <algorithm>

#include "engine/assets/Instantiate.h"
#include "engine/di/Container.h"
#include "game/Navigation/TaskAttentionSign.h"
#include "game/Tasks/TaskController.h"

namespace Quellar::Scripts {

namespace {
// Keeps a target's arrow and sign in step with one task. `Initialize` subscribes to the activation
// and completion of tasks and also checks the task's present state. These lead to `Register`,
// which adds a context to the navigation controller and places a sign, and to `Unregister`, which
// takes both away. `m_registered` turns a repeated call of either into a no-op. The events carry
// lists of tasks, so each handler first looks for its own ID in them.
bool HasTask(const ITaskEvents::TaskContexts& contexts, std::int32_t id) {
    return std::any_of(contexts.begin(), contexts.end(),
                       [id](const TaskContext& context) { return context.ID == id; });
}
}  // namespace

void TaskTargetNavigation::InjectDependencies(engine::Container& container) {
    Component::InjectDependencies(container);
    m_diContainer.Reset(&container);
    m_navigationController.Reset(container.TryResolve<NavigationController>());
    m_taskController.Reset(container.TryResolve<TaskController>());
}

// Needs the injected task controller and the task ID, which the state check at the end uses at
// once. The handlers read the ID at each event, so a context set later still counts for them.
void TaskTargetNavigation::Initialize() {
    TaskController* tasks = m_taskController.Get();
    if (!tasks) {
        return;
    }
    engine::Ref<TaskTargetNavigation> self(this);
    tasks->OnTaskActivate()
        .Subscribe([self](const ITaskEvents::TaskContexts& contexts) {
            TaskTargetNavigation* navigation = self.Get();
            if (navigation && HasTask(contexts, navigation->m_context.TaskID)) {
                navigation->Register();
            }
        })
        .AddTo(*this);
    tasks->OnTasksComplete()
        .Subscribe([self](const ITaskEvents::TaskContexts& contexts) {
            TaskTargetNavigation* navigation = self.Get();
            if (navigation && HasTask(contexts, navigation->m_context.TaskID)) {
                navigation->Unregister();
            }
        })
        .AddTo(*this);
    // A task already in progress registers here without waiting for an event; if an event asks for
    // it as well, the guard in `Register` stops the second.
    const Task* task = tasks->TryGetTask(m_context.TaskID);
    if (task && task->State() == TaskState::InProgress) {
        Register();
    }
}

void TaskTargetNavigation::Register() {
    NavigationController* navigation = m_navigationController.Get();
    engine::Transform* target = m_target.Get();
    // The destroy test keeps a task event that arrives after the destroy request from adding a new
    // arrow and sign.
    if (m_registered || !navigation || !target || IsDestroyRequested()) {
        return;
    }
    m_registeredContext =
        std::make_shared<NavigationContext>(*target, m_context.Type, m_context.EntityID, m_notificationRange);
    navigation->RegisterTarget(m_registeredContext);
    m_registered = true;

    // The sign is optional: without a template or a container the navigation stays registered,
    // with its arrow alone.
    const engine::ObjectTemplate* prefab = navigation->NotificationPrefab();
    engine::Container* container = m_diContainer.Get();
    if (!prefab || !container) {
        return;
    }
    engine::SceneObject& sign = engine::Instantiate(*prefab, *container, GetScene(), &GetObject());
    m_notification.Reset(&sign);
    if (auto* attention = sign.GetComponent<TaskAttentionSign>()) {
        attention->SetRadius(m_notificationRange);
    }
    PlaceNotification();
}

void TaskTargetNavigation::Unregister() {
    if (!m_registered) {
        return;
    }
    // With no controller left there is nothing to call, but the navigation's own state and its
    // sign are still cleared below.
    if (NavigationController* navigation = m_navigationController.Get(); navigation && m_registeredContext) {
        // This very context: another navigation of the same transform (a second objective of the task,
        // a game event showing the place) keeps its own.
        navigation->UnregisterTarget(*m_registeredContext);
    }
    m_registeredContext.reset();
    m_registered = false;
    if (engine::SceneObject* sign = m_notification.Get()) {
        sign->Destroy();
    }
    m_notification.Reset();
}

// The position is written once per call, so a sign over a moving target needs repeated calls,
// which the derived navigations make from `OnUpdate`.
void TaskTargetNavigation::PlaceNotification() {
    engine::SceneObject* sign = m_notification.Get();
    const engine::Transform* target = m_target.Get();
    const NavigationController* navigation = m_navigationController.Get();
    if (!sign || !target) {
        return;
    }
    // The offsets add up: a target at (10, 0, 5), a controller offset of (0, 4, 0) and an
    // additional one of (1, 0, 0) put the sign at (11, 4, 5). Without a controller its share is
    // zero.
    const glm::vec3 offset = navigation ? navigation->NotificationOffset() : glm::vec3(0.0f);
    sign->GetTransform().SetPosition(target->Position() + offset + m_notificationAdditionalOffset);
}

void TaskTargetNavigation::OnDestroyed() {
    // The registry outlives the place only by chance (a level unloading takes both): a navigation whose
    // object goes takes its arrow with it.
    Unregister();
}

TaskTargetNavigation& TaskTargetNavigation::SetTarget(engine::Transform* target) {
    m_target.Reset(target);
    return *this;
}

TaskTargetNavigation& TaskTargetNavigation::SetContext(const TaskDestroyableContext& context) {
    m_context = context;
    return *this;
}

TaskTargetNavigation& TaskTargetNavigation::SetNotification(const glm::vec3& additionalOffset, float range) {
    m_notificationAdditionalOffset = additionalOffset;
    m_notificationRange = range;
    return *this;
}

}  // namespace Quellar::Scripts
