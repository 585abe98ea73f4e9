// The level-end task list.
#include "game/UI/TaskHud/LevelEndTaskPanel.h"

#include <string>

#include "engine/assets/Instantiate.h"
#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "game/Levels/LevelsController.h"
#include "game/Tasks/TaskController.h"
#include "game/UI/TaskHud/LevelEndTaskElement.h"

namespace Quellar::Scripts {

// Builds a row for each task worth listing and decides when the whole list counts as done.
// Injection leads straight to Initialize, which makes the first rows, then subscribes: an
// activation adds missing rows, a completion rechecks the list. Rows are not stored in a field but
// read from the parent animator each time, so without a parent there are none. The next-level
// button claims through the rows and then tells the levels controller.
void LevelEndTaskPanel::InjectDependencies(engine::Container& container) {
    Corvane::UIPanel::InjectDependencies(container);
    m_taskController.Reset(container.TryResolve<TaskController>());
    m_diContainer = engine::Ref<engine::Container>(container);
    m_levelsController.Reset(container.TryResolve<LevelsController>());
}

void LevelEndTaskPanel::OnInjected() {
    Corvane::UIPanel::OnInjected();
    Initialize(m_taskController.Get(), m_diContainer.Get(), m_levelsController.Get());
}

void LevelEndTaskPanel::OnDestroyed() {
    Unsubscribe();
    m_buttonSubscription.Dispose();
    Corvane::UIPanel::OnDestroyed();
}

// Covers only the task controller's events. The button has its own subscription, so it still
// answers after Hide, until the panel is destroyed or initialized again.
void LevelEndTaskPanel::Unsubscribe() {
    for (engine::Subscription& subscription : m_subscriptions) {
        subscription.Dispose();
    }
    m_subscriptions.clear();
}

void LevelEndTaskPanel::Initialize(TaskController* taskController, engine::Container* container,
                                   LevelsController* levelsController) {
    m_taskController.Reset(taskController);
    m_diContainer = engine::Ref<engine::Container>(container);
    m_levelsController.Reset(levelsController);
    if (Corvane::AnimatorElement* allComplete = m_onAllComplete.Get()) {
        allComplete->HideImmediately({});
    }
    // The mark and its flag are reset together, since CheckAllComplete only ever turns them on.
    m_allCompleteShown = false;
    InstantiateTasks();
    // Earlier subscriptions go first, so a repeated Initialize does not handle each event twice.
    Unsubscribe();
    const engine::Ref<LevelEndTaskPanel> self(this);
    if (taskController) {
        m_subscriptions.push_back(taskController->OnTaskActivate().Subscribe([self](const auto&) {
            if (LevelEndTaskPanel* panel = self.Get()) {
                panel->InstantiateTasks();
            }
        }));
        m_subscriptions.push_back(taskController->OnTasksComplete().Subscribe([self](const auto&) {
            if (LevelEndTaskPanel* panel = self.Get()) {
                panel->CheckAllComplete();
            }
        }));
    }
    // Catches tasks that were already finished before the subscription existed and so will raise
    // no event here.
    CheckAllComplete();
    m_buttonSubscription.Dispose();
    Corvane::UIButton* button = m_nextLevelButton.Get();
    if (engine::Button* engineButton = button ? button->Button() : nullptr) {
        m_buttonSubscription = engineButton->ClickEvent().Subscribe([self] {
            LevelEndTaskPanel* panel = self.Get();
            if (!panel) {
                return;
            }
            // Claiming comes first, while the level has not yet been told to complete.
            panel->GetAllRewards();
            if (LevelsController* levels = panel->m_levelsController.Get()) {
                levels->LevelComplete();
            }
        });
    }
}

// Decides only whether a row is created. A task that completes without a reward while listed keeps
// its row, as nothing here removes rows.
bool LevelEndTaskPanel::NeedsRow(const Task& task) {
    switch (task.State()) {
        case TaskState::InProgress:
        case TaskState::RewardIssued:
            return true;
        case TaskState::Complete:
            return task.Context().HaveReward();
        default:
            return false;
    }
}

std::vector<LevelEndTaskElement*> LevelEndTaskPanel::Rows() const {
    const Corvane::SetAnimator* parent = m_tasksParent.Get();
    return parent ? parent->Get<LevelEndTaskElement>() : std::vector<LevelEndTaskElement*>{};
}

void LevelEndTaskPanel::InstantiateTasks() {
    const TaskController* tasks = m_taskController.Get();
    Corvane::SetAnimator* parent = m_tasksParent.Get();
    engine::Container* container = m_diContainer.Get();
    const engine::ObjectTemplate* prefab = m_levelEndTaskElementPrefab.Get();
    if (!tasks || !parent || !container) {
        return;
    }
    if (!prefab) {
        engine::WriteLog(engine::LogChannel::Error,
                         "LevelEndTaskPanel: no row template is set, no task is listed");
        return;
    }
    // Taken once before the loop, so it holds only rows from earlier calls. If tasks 1 and 2 have
    // rows and 3 becomes active, 1 and 2 match by ID and only 3 is instantiated.
    const std::vector<LevelEndTaskElement*> rows = Rows();
    for (const auto& task : tasks->Tasks()) {
        if (!NeedsRow(*task)) {
            continue;
        }
        bool listed = false;
        for (const LevelEndTaskElement* row : rows) {
            // A row that holds no task matches nothing.
            const Task* shown = row->Task();
            listed = listed || (shown && shown->Data().ID == task->Data().ID);
        }
        if (listed) {
            continue;
        }
        engine::SceneObject& object =
            engine::Instantiate(*prefab, *container, GetScene(), &parent->GetObject());
        LevelEndTaskElement* row = object.GetComponent<LevelEndTaskElement>();
        if (!row) {
            // The object just made is of no use without the component, so it is destroyed. The
            // loop ends too, because every further task would fail on the same template.
            object.Destroy();
            engine::WriteLog(engine::LogChannel::Error, "LevelEndTaskPanel: the row template '" +
                                                            prefab->Address() +
                                                            "' has no LevelEndTaskElement on its root");
            return;
        }
        // The row joins the parent before it is set up, since Rows() looks there; that is how
        // later calls know the task is listed.
        parent->AddChild(*row);
        row->Initialize(this, *task);
    }
}

// A single unfinished task ends the check, while rows without a task are passed over. Once shown,
// the mark stays even if a later activation adds an unfinished row; only Initialize hides it.
void LevelEndTaskPanel::CheckAllComplete() {
    for (const LevelEndTaskElement* row : Rows()) {
        const Task* task = row->Task();
        if (task && !task->Complete()) {
            return;
        }
    }
    m_allCompleteShown = true;
    if (Corvane::AnimatorElement* allComplete = m_onAllComplete.Get()) {
        allComplete->Show({}, 0.0f);
    }
}

void LevelEndTaskPanel::GetAllRewards() {
    for (LevelEndTaskElement* row : Rows()) {
        const Task* task = row->Task();
        // Skipping issued rewards keeps one already claimed with its row's own button from being
        // flown a second time.
        if (task && task->State() != TaskState::RewardIssued) {
            row->GetReward({});
        }
    }
}

Corvane::AnimatorElement& LevelEndTaskPanel::Hide(Corvane::Action callback, float hideDelay) {
    // Unsubscribing first keeps a task that activates during the hide delay or animation from
    // adding rows to a closing panel.
    Unsubscribe();
    return Corvane::UIPanel::Hide(std::move(callback), hideDelay);
}

}  // namespace Quellar::Scripts
