// The HUD panel with the level's current task.
#include "game/UI/TaskHud/TopTaskPanel.h"

#include "engine/di/Container.h"
#include "game/Tasks/TaskController.h"

namespace Quellar::Scripts {

// Feeds the authored element one task at a time. Injection resolves the task controller and the
// element, `OnInjected` then shows the first task, and from there each issued reward calls
// `ShowNextTask` again, so the panel works through the controller's list by itself.
void TopTaskPanel::InjectDependencies(engine::Container& container) {
    Corvane::UIPanel::InjectDependencies(container);
    m_taskController.Reset(container.TryResolve<TaskController>());
    // The element is injected before the panel hands it a task (the tree is injected root first).
    if (TopTaskElement* element = m_currentTask.Get()) {
        container.InjectComponent(*element);
    }
}

void TopTaskPanel::OnInjected() {
    Corvane::UIPanel::OnInjected();
    Initialize(m_taskController.Get());
}

void TopTaskPanel::OnDestroyed() {
    m_taskStateSubscription.Dispose();
    Corvane::UIPanel::OnDestroyed();
}

void TopTaskPanel::Initialize(TaskController* taskController) {
    m_taskController.Reset(taskController);
    ShowNextTask();
}

void TopTaskPanel::ShowNextTask() {
    TopTaskElement* element = m_currentTask.Get();
    if (!element) {
        return;
    }
    Task* next = nullptr;
    if (const TaskController* tasks = m_taskController.Get()) {
        for (const auto& task : tasks->Tasks()) {
            // `Complete` counts because its reward is still unclaimed: with the states
            // `RewardIssued`, `Complete`, `InProgress`, the second task is shown.
            if (task->State() == TaskState::InProgress || task->State() == TaskState::Complete) {
                next = task.get();
                break;
            }
        }
    }
    if (!next) {
        element->HideImmediately({});
        return;
    }
    // The earlier task's listener goes first, so that task can no longer move the panel on.
    m_taskStateSubscription.Dispose();
    element->Deinitialize();
    element->Initialize(*next);
    const engine::Ref<TopTaskPanel> self(this);
    m_taskStateSubscription = next->OnStateChanged().Subscribe([self](Task& task, TaskState) {
        TopTaskPanel* panel = self.Get();
        if (panel && task.State() == TaskState::RewardIssued) {
            panel->ShowNextTask();
        }
    });
    element->Show({}, 0.0f);
    // Raised last, so a listener such as `TopTaskFollower` already finds the new task through
    // `CurrentElement()`.
    m_onElementShowed.Invoke(*element);
}

}  // namespace Quellar::Scripts
