// The small parts beside a level's task controller.
#include "game/Tasks/TaskCompanions.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/di/SignalBus.h"
#include "game/Controllers/GameEvent.h"
#include "game/Controllers/SignalController.h"
#include "game/Levels/LevelsConfig.h"
#include "game/Levels/LevelsController.h"
#include "game/Tasks/TaskController.h"

namespace Quellar::Scripts {

// Ties a level's tasks to the game events, to the replay of an expedition and to expeditions
// already done. Each part resolves what it needs from the container and stays idle when something
// is not bound. One part listens to completion announcements and looks at the whole task list
// again each time; the other two change the tasks in one go when they are initialized.
void GlobalTaskEventProvider::InjectDependencies(engine::Container& container) {
    Component::InjectDependencies(container);
    m_taskController.Reset(container.TryResolve<TaskController>());
    const SignalController* signals = container.TryResolve<SignalController>();
    m_signalBus = signals ? signals->SignalBus() : nullptr;
}

void GlobalTaskEventProvider::OnInjected() {
    TaskController* controller = m_taskController.Get();
    if (controller && m_signalBus) {
        Initialize(*controller, *m_signalBus);
    }
}

void GlobalTaskEventProvider::Initialize(TaskController& taskController, engine::SignalBus& signalBus) {
    m_taskController.Reset(&taskController);
    m_signalBus = &signalBus;
    engine::Ref<GlobalTaskEventProvider> self(this);
    taskController.OnTasksComplete()
        .Subscribe([self](const ITaskEvents::TaskContexts&) {
            if (GlobalTaskEventProvider* provider = self.Get()) {
                provider->Check();
            }
        })
        .AddTo(*this);
    // Covers tasks that were finished before the subscription was made.
    Check();
}

void GlobalTaskEventProvider::Check() {
    const TaskController* controller = m_taskController.Get();
    if (!controller || !m_signalBus || !m_signalBus->IsDeclared<GameEventSignal>()) {
        return;
    }
    const auto& tasks = controller->Tasks();
    // Nothing remembers an earlier firing: each further announcement with all tasks still complete
    // sends the signal again.
    if (std::all_of(tasks.begin(), tasks.end(), [](const auto& task) { return task->Complete(); })) {
        m_signalBus->Fire(GameEventSignal(GameEvent::GlobalTasksCompleted));
    }
}

void TaskDataResetController::Initialize() {
    BaseController::Initialize();
    TaskController* controller = DiContainer ? DiContainer->TryResolve<TaskController>() : nullptr;
    const SublevelContext* context = DiContainer ? DiContainer->TryResolve<SublevelContext>() : nullptr;
    if (controller && context) {
        InitializeTasks(*controller, *context);
    }
}

void TaskDataResetController::InitializeTasks(TaskController& taskController,
                                              const SublevelContext& sublevelContext) {
    const std::vector<std::int32_t>& kept = sublevelContext.TasksToNotReset;
    for (const auto& task : taskController.Tasks()) {
        if (std::find(kept.begin(), kept.end(), task->Context().ID) == kept.end()) {
            task->ForceReset();
        }
    }
    // The passes wait until all resets are done, or a task yet to be reset would still count as
    // complete. With {3} kept and 3 complete, a task 2 that requires only 3 and resets to
    // `NotAvailable` becomes `InProgress` here.
    taskController.CheckTasksComplete();
    taskController.CheckForBackground();
}

void SublevelTaskChecker::InjectDependencies(engine::Container& container) {
    Component::InjectDependencies(container);
    m_taskController.Reset(container.TryResolve<TaskController>());
    m_levelsController.Reset(container.TryResolve<LevelsController>());
}

void SublevelTaskChecker::OnInjected() {
    TaskController* tasks = m_taskController.Get();
    LevelsController* levels = m_levelsController.Get();
    if (tasks && levels) {
        Initialize(*tasks, *levels);
    }
}

void SublevelTaskChecker::Initialize(TaskController& taskController, LevelsController& levelsController) {
    for (const auto& task : taskController.Tasks()) {
        // Finished tasks are skipped because completing them again would turn `RewardIssued` back
        // into `Complete`. The empty test must precede `MainObjective()`, which throws for a task
        // without objectives.
        if (task->Complete() || task->Objectives().empty() ||
            task->MainObjective().Type != ObjectiveType::CompleteExpedition) {
            continue;
        }
        if (levelsController.IsSublevelComplete(levelsController.CurrentLevel(),
                                                task->MainObjective().EntityID)) {
            // Goes to the task directly, not through the controller, so no pass runs here: tasks
            // that require this one wait for the next activation pass.
            task->ForceSetCompleteWithFill();
        }
    }
}

}  // namespace Quellar::Scripts
