// Follows the task the HUD shows, for the strips that show what that task still needs.
#include "game/UI/TaskHud/TopTaskFollower.h"

#include "framework/UI/UIController.h"
#include "game/Tasks/Task.h"
#include "game/UI/TaskHud/TopTaskPanel.h"

namespace Quellar::Scripts {

// Picks one task off the HUD panel and drives the owner's hooks from that task's state. `Start`
// uses the panel at once if the controller has it, otherwise `Update` polls until it appears;
// `OnPanelInitialized` then looks for a task and listens for later ones. A set `m_task` means the
// follower is busy, and `Forget` frees it for the next choice.
void TopTaskFollower::Start(engine::Object& owner, Corvane::UIController* ui, Hooks hooks) {
    m_owner.Reset(&owner);
    m_uiController.Reset(ui);
    m_hooks = std::move(hooks);
    if (ui && ui->GetPanel<TopTaskPanel>()) {
        m_waitingForTaskPanel = false;
        OnPanelInitialized();
    } else {
        m_waitingForTaskPanel = true;
    }
}

void TopTaskFollower::Update() {
    if (!m_waitingForTaskPanel) {
        return;
    }
    Corvane::UIController* ui = m_uiController.Get();
    if (ui && ui->GetPanel<TopTaskPanel>()) {
        m_waitingForTaskPanel = false;
        OnPanelInitialized();
    }
}

void TopTaskFollower::Dispose() {
    m_taskState.Dispose();
    m_elementShown.Dispose();
}

void TopTaskFollower::OnPanelInitialized() {
    Corvane::UIController* ui = m_uiController.Get();
    TopTaskPanel* taskPanel = ui ? ui->GetPanel<TopTaskPanel>() : nullptr;
    m_taskPanel.Reset(taskPanel);
    FindNextTask();
    m_elementShown.Dispose();
    if (taskPanel) {
        m_elementShown = taskPanel->OnElementShowed().Subscribe([this](TopTaskElement&) {
            if (OwnerAlive()) {
                FindNextTask();
            }
        });
    }
}

void TopTaskFollower::FindNextTask() {
    // A task shown while another is held is not taken; it is looked at again once the held one
    // completes.
    if (m_task) {
        return;
    }
    const TopTaskPanel* taskPanel = m_taskPanel.Get();
    // A HUD panel without its task element has no task to follow.
    const TopTaskElement* element = taskPanel ? taskPanel->CurrentElement() : nullptr;
    Task* task = element ? element->Task() : nullptr;
    // Without an `Accepts` hook no task is ever taken.
    if (!task || task->State() != TaskState::InProgress || task->Complete() || task->Objectives().empty() ||
        !m_hooks.Accepts || !m_hooks.Accepts(*task)) {
        return;
    }
    m_task.Reset(task);
    HandleState();
}

void TopTaskFollower::HandleState() {
    Task* task = m_task.Get();
    if (!task) {
        return;
    }
    if (task->State() == TaskState::InProgress) {
        if (m_hooks.Show) {
            m_hooks.Show(*task);
        }
        // Replaced on each pass, so repeated state changes do not pile up listeners.
        m_taskState.Dispose();
        m_taskState = task->OnStateChanged().Subscribe([this](Task&, TaskState) {
            if (OwnerAlive()) {
                HandleState();
            }
        });
    } else if (task->State() == TaskState::Complete) {
        m_taskState.Dispose();
        // `Forget` must come before the new search, which returns early while `m_task` is set. The
        // finished task is not picked again, as it is no longer `InProgress`.
        Forget();
        FindNextTask();
    }
}

void TopTaskFollower::Forget() {
    if (m_hooks.Hide) {
        m_hooks.Hide();
    }
    m_task.Reset(nullptr);
    // A forgotten task is no longer followed.
    m_taskState.Dispose();
}

}  // namespace Quellar::Scripts
