// The parts of an expedition that decide when it is complete.
#include "game/Levels/SublevelCompletion.h"

#include "framework/UI/UIController.h"
#include "game/Levels/LevelData.h"
#include "game/Levels/LevelsController.h"
#include "game/Tasks/ITaskEvents.h"
#include "game/UI/LevelPanels.h"

namespace Quellar::Scripts {

// Marks an expedition's record complete once its required tasks are done. Two parts share the task
// test below: the listener reacts to task completions, opens the win button and sends progress
// events, while the checker reacts to task activations and only changes the record. Both take the
// context, task events and record from the container at injection and stay idle if one of them is
// absent. An empty list of required tasks counts as complete.
bool AreRequiredTasksComplete(const ITaskEvents& tasks, const std::vector<std::int32_t>& required) {
    for (const std::int32_t id : required) {
        bool complete = false;
        // With required IDs 3 and 5, where 3 is complete and 5 is unknown, the result is true; if
        // 3 is known but unfinished, it is false.
        if (tasks.TryGetTaskComplete(id, complete) && !complete) {
            return false;
        }
    }
    return true;
}

void SublevelCompleteListener::InjectDependencies(engine::Container& container) {
    Component::InjectDependencies(container);
    if (const SublevelContext* context = container.TryResolve<SublevelContext>()) {
        m_context = *context;
        m_inSublevel = true;
    }
    m_taskController.Reset(container.TryResolve<ITaskEvents>());
    m_levelData = container.TryResolve<LevelData>();
    m_uiController.Reset(container.TryResolve<Corvane::UIController>());
    m_levelsController.Reset(container.TryResolve<LevelsController>());
}

void SublevelCompleteListener::OnInjected() {
    if (!m_inSublevel || !m_taskController || !m_levelData) {
        return;
    }
    // Runs before the subscription because tasks finished in an earlier session may already
    // satisfy the expedition.
    Check();
    engine::Ref<SublevelCompleteListener> self(this);
    m_taskController->OnTasksComplete()
        .Subscribe([self](const ITaskEvents::TaskContexts&) {
            if (SublevelCompleteListener* listener = self.Get()) {
                listener->Check();
            }
        })
        .AddTo(*this);
    if (const LevelsController* levels = m_levelsController.Get()) {
        levels->SendSublevelProgression(engine::ProgressionStatus::Start, m_context.LevelContext.ID);
    }
}

void SublevelCompleteListener::Check() {
    const ITaskEvents* tasks = m_taskController.Get();
    // An open win button ends the check here, so a further task completion neither opens a second
    // one nor sends the event again.
    if (m_panel || !tasks || !AreRequiredTasksComplete(*tasks, m_context.RequiredTasks)) {
        return;
    }
    // The pointer is not tested here because OnInjected, the way into this method, returns early
    // when it is null.
    m_levelData->SetState(LevelState::Complete);
    if (Corvane::UIController* ui = m_uiController.Get(); ui && ui->HasPrefab<SublevelWinButtonPanel>()) {
        m_panel.Reset(&ui->ShowPanel<SublevelWinButtonPanel>(true));
    }
    if (const LevelsController* levels = m_levelsController.Get()) {
        levels->SendSublevelProgression(engine::ProgressionStatus::Complete, m_context.LevelContext.ID);
    }
}

void SublevelCompleteChecker::InjectDependencies(engine::Container& container) {
    BaseController::InjectDependencies(container);
    if (const SublevelContext* context = container.TryResolve<SublevelContext>()) {
        m_context = *context;
        m_inSublevel = true;
    }
    m_taskController.Reset(container.TryResolve<ITaskEvents>());
    m_levelData = container.TryResolve<LevelData>();
}

void SublevelCompleteChecker::Initialize() {
    BaseController::Initialize();
    // A record already complete at load skips the subscription as well, so this part then does no
    // further work.
    if (!m_inSublevel || !m_taskController || !m_levelData || m_levelData->State() == LevelState::Complete) {
        return;
    }
    Check();
    engine::Ref<SublevelCompleteChecker> self(this);
    m_taskController->OnTaskActivate()
        .Subscribe([self](const ITaskEvents::TaskContexts&) {
            if (SublevelCompleteChecker* checker = self.Get()) {
                checker->Check();
            }
        })
        .AddTo(*this);
}

void SublevelCompleteChecker::Check() {
    const ITaskEvents* tasks = m_taskController.Get();
    if (tasks && AreRequiredTasksComplete(*tasks, m_context.RequiredTasks)) {
        m_levelData->SetState(LevelState::Complete);
    }
}

}  // namespace Quellar::Scripts
