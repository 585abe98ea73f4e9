// The task list of an expedition.
#include "game/UI/Tasks/SublevelTaskPanel.h"

#include <algorithm>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "game/Levels/LevelsConfig.h"
#include "game/Tasks/TaskController.h"

namespace Quellar::Scripts {

// Lists the tasks an expedition requires, as rows built by the embedded BaseTaskPanel. Injection
// stores the task controller, container and expedition context, and OnInjected then passes them to
// Initialize, so injection has to run first. Initialize filters the controller's live tasks by the
// required ids and hands the matches over in one go.
void SublevelTaskPanel::InjectDependencies(engine::Container& container) {
    Corvane::UIPanel::InjectDependencies(container);
    TaskController* tasks = container.TryResolve<TaskController>();
    if (!tasks) {
        // The controller may be bound only under its ITaskEvents interface. The cast gives null
        // when nothing is bound there or when the object is of another class, and Initialize
        // reports that.
        tasks = dynamic_cast<TaskController*>(container.TryResolve<ITaskEvents>());
    }
    m_taskController.Reset(tasks);
    m_container.Reset(&container);
    // Bound by the expedition's installer for as long as the expedition's container lives.
    m_sublevelContext = container.TryResolve<SublevelContext>();
}

void SublevelTaskPanel::OnInjected() {
    Corvane::UIPanel::OnInjected();
    if (engine::Container* container = m_container.Get()) {
        Initialize(m_taskController.Get(), *container, m_sublevelContext);
    }
}

void SublevelTaskPanel::Initialize(TaskController* taskController, engine::Container& container,
                                   const SublevelContext* sublevelContext) {
    m_baseTaskPanel.InitializeContainer(container);
    // When both are missing, the message names the task controller only.
    if (!taskController || !sublevelContext) {
        engine::WriteLog(engine::LogChannel::Error,
                         "SublevelTaskPanel on '" + GetObject().Name() + "' needs the expedition's " +
                             (taskController ? "context" : "task controller") + ": it lists no tasks");
        return;
    }
    const std::vector<std::int32_t>& required = sublevelContext->RequiredTasks;
    std::vector<Task*> tasks;
    // The controller's order decides the row order: with required ids 7 and 3 and tasks 3, 5, 7,
    // the rows are 3 then 7. A required id without a task gets no row.
    for (const std::unique_ptr<Task>& task : taskController->Tasks()) {
        if (std::find(required.begin(), required.end(), task->Context().ID) != required.end()) {
            tasks.push_back(task.get());
        }
    }
    m_baseTaskPanel.InstantiateTasks(tasks);
}

}  // namespace Quellar::Scripts
