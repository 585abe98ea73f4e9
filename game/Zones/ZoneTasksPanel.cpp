// The short list of running tasks of a zone.
#include "game/Zones/ZoneTasksPanel.h"

#include <string>

#include "engine/assets/Instantiate.h"
#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/tween/Tweens.h"
#include "game/Tasks/TaskController.h"
#include "game/UI/Tasks/TaskObjectiveText.h"

namespace Quellar::Scripts {

// Shows a short-lived list with one line for each task in progress. Injection gathers the
// services, `Initialize` starts the timer that hides the panel, and `InstantiateTasks`, called by
// whoever opened the panel, fills it. Filling therefore needs the task controller and container
// that injection stored.
void ZoneTasksPanel::InjectDependencies(engine::Container& container) {
    Corvane::UIPanel::InjectDependencies(container);
    TaskController* tasks = container.TryResolve<TaskController>();
    if (!tasks) {
        tasks = dynamic_cast<TaskController*>(container.TryResolve<ITaskEvents>());
    }
    m_taskController.Reset(tasks);
    m_uiController.Reset(container.TryResolve<Corvane::UIController>());
    m_container.Reset(&container);
}

void ZoneTasksPanel::OnInjected() {
    Initialize(m_taskController.Get(), m_uiController.Get(), m_container.Get());
}

void ZoneTasksPanel::Initialize(TaskController* taskController, Corvane::UIController* uiController,
                                engine::Container* container) {
    m_taskController.Reset(taskController);
    m_uiController.Reset(uiController);
    m_container.Reset(container);
    engine::Ref<ZoneTasksPanel> self(this);
    // The time runs from initialization, not from when the lines are added. Hiding goes through
    // the UI controller, so without one the panel stays open.
    engine::Tweens::DelayedCall(
        GetScene(), m_hideAfter,
        [self] {
            ZoneTasksPanel* panel = self.Get();
            if (!panel) {
                return;
            }
            if (Corvane::UIController* ui = panel->m_uiController.Get()) {
                ui->HideInstantiatedPanel(*panel, true);
            }
        },
        this);
}

// The zone does not filter the list, and null is accepted. With tasks in progress, complete and in
// progress, two lines appear, in the task controller's order.
void ZoneTasksPanel::InstantiateTasks(const Zone* zone) {
    (void)zone;
    const TaskController* tasks = m_taskController.Get();
    const engine::ObjectTemplate* prefab = m_taskPrefab.Get();
    Corvane::SetAnimator* parent = m_tasksParent.Get();
    engine::Container* container = m_container.Get();
    // Checked together before anything is created, so a missing part leaves the list empty.
    if (!tasks || !prefab || !parent || !container) {
        engine::WriteLog(engine::LogChannel::Error,
                         "ZoneTasksPanel on '" + GetObject().Name() +
                             "' needs a task controller, a line template, a parent and a container");
        return;
    }
    for (const std::unique_ptr<Task>& task : tasks->Tasks()) {
        if (task->State() != TaskState::InProgress) {
            continue;
        }
        engine::SceneObject& object =
            engine::Instantiate(*prefab, *container, GetScene(), &parent->GetObject());
        TaskObjectiveText* line = object.GetComponent<TaskObjectiveText>();
        if (!line) {
            engine::WriteLog(engine::LogChannel::Error, "ZoneTasksPanel: the line template '" +
                                                            prefab->Address() + "' has no TaskObjectiveText");
            // The line just created is removed again, and the loop ends because the remaining
            // tasks would use the same template and fail alike.
            object.Destroy();
            return;
        }
        // The line joins the parent's animated set and gets its task's text before it is shown.
        parent->AddChild(*line);
        line->Initialize(task->Context());
        line->Show({}, 0.0f);
    }
}

}  // namespace Quellar::Scripts
