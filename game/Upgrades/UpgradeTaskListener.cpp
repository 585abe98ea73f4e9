// Shows the price of the next saucer level on the HUD while the current task asks for that level.
#include "game/Upgrades/UpgradeTaskListener.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/di/Container.h"
#include "framework/UI/UIController.h"
#include "game/Levels/LevelsController.h"
#include "game/Tasks/Task.h"
#include "game/Upgrades/UpgradeController.h"

namespace Quellar::Scripts {

void UpgradeTaskListener::InjectDependencies(engine::Container& container) {
    BaseController::InjectDependencies(container);
    m_diContainer.Reset(&container);
    m_uiController.Reset(container.TryResolve<Corvane::UIController>());
    m_upgradeController.Reset(container.TryResolve<UpgradeController>());
    m_levelsController.Reset(container.TryResolve<LevelsController>());
}

void UpgradeTaskListener::Initialize() {
    BaseController::Initialize();
    if (engine::Container* container = m_diContainer.Get()) {
        InitializeTasks(m_uiController.Get(), *container, m_upgradeController.Get(),
                        m_levelsController.Get());
    }
}

void UpgradeTaskListener::InitializeTasks(Corvane::UIController* uiController, engine::Container& container,
                                          UpgradeController* upgradeController,
                                          LevelsController* levelsController) {
    m_uiController.Reset(uiController);
    m_diContainer.Reset(&container);
    m_upgradeController.Reset(upgradeController);
    m_levelsController.Reset(levelsController);
    m_panelsHide.Dispose();
    if (levelsController) {
        m_panelsHide =
            levelsController->OnPanelsHide.Subscribe([self = engine::Ref<UpgradeTaskListener>(this)] {
                if (UpgradeTaskListener* listener = self.Get()) {
                    listener->HidePanel();
                }
            });
    }
    if (uiController && uiController->GetPanel<TopTaskPanel>()) {
        m_waitingForTaskPanel = false;
        OnPanelInitialized();
    } else {
        m_waitingForTaskPanel = true;
    }
}

void UpgradeTaskListener::OnUpdate() {
    if (!m_waitingForTaskPanel) {
        return;
    }
    Corvane::UIController* ui = m_uiController.Get();
    if (ui && ui->GetPanel<TopTaskPanel>()) {
        m_waitingForTaskPanel = false;
        OnPanelInitialized();
    }
}

void UpgradeTaskListener::OnDestroyed() {
    m_taskState.Dispose();
    m_elementShown.Dispose();
    m_panelsHide.Dispose();
    BaseController::OnDestroyed();
}

void UpgradeTaskListener::OnPanelInitialized() {
    Corvane::UIController* ui = m_uiController.Get();
    TopTaskPanel* taskPanel = ui ? ui->GetPanel<TopTaskPanel>() : nullptr;
    m_taskPanel.Reset(taskPanel);
    FindNextTask();
    m_elementShown.Dispose();
    if (taskPanel) {
        m_elementShown = taskPanel->OnElementShowed().Subscribe(
            [self = engine::Ref<UpgradeTaskListener>(this)](TopTaskElement&) {
                if (UpgradeTaskListener* listener = self.Get()) {
                    listener->FindNextTask();
                }
            });
    }
}

void UpgradeTaskListener::FindNextTask() {
    if (m_task) {
        return;
    }
    const TopTaskPanel* taskPanel = m_taskPanel.Get();
    // A HUD panel without its task element has no task to follow.
    const TopTaskElement* element = taskPanel ? taskPanel->CurrentElement() : nullptr;
    Task* task = element ? element->Task() : nullptr;
    if (!task || task->State() != TaskState::InProgress || task->Complete() || task->Objectives().empty()) {
        return;
    }
    const TaskObjectiveContext& objective = task->MainObjective();
    if (objective.Type != ObjectiveType::Reach || objective.EntityGroup != EntityGroup::Level) {
        return;
    }
    const UpgradeController* upgrades = m_upgradeController.Get();
    if (!upgrades || !upgrades->TryGetDataFor(objective)) {
        engine::WriteLog(engine::LogChannel::Warning, "UpgradeTaskListener: the task asks for saucer level " +
                                                          std::to_string(objective.EntityID) +
                                                          ", which this level does not configure");
        return;
    }
    m_task.Reset(task);
    m_upgradeLevel = objective.EntityID;
    HandleState();
}

void UpgradeTaskListener::HandleState() {
    Task* task = m_task.Get();
    if (!task) {
        return;
    }
    if (task->State() == TaskState::InProgress) {
        Corvane::UIController* ui = m_uiController.Get();
        engine::Container* container = m_diContainer.Get();
        const UpgradeController* upgrades = m_upgradeController.Get();
        if (!m_panel && ui && container && upgrades && ui->HasPrefab<TopUpgradeResourcesPanel>()) {
            TopUpgradeResourcesPanel& panel =
                ui->ShowPanel<TopUpgradeResourcesPanel>(true, nullptr, 0, container);
            m_panel.Reset(&panel);
            panel.Initialize(*container, upgrades->GetDataFromHumanFor(m_upgradeLevel));
        }
        m_taskState.Dispose();
        m_taskState = task->OnStateChanged().Subscribe(
            [self = engine::Ref<UpgradeTaskListener>(this)](Task&, TaskState) {
                if (UpgradeTaskListener* listener = self.Get()) {
                    listener->HandleState();
                }
            });
    } else if (task->State() == TaskState::Complete) {
        m_taskState.Dispose();
        HidePanel();
        FindNextTask();
    }
}

void UpgradeTaskListener::HidePanel() {
    TopUpgradeResourcesPanel* panel = m_panel.Get();
    Corvane::UIController* ui = m_uiController.Get();
    if (panel && ui && ui->Contains(*panel) && !panel->IsRemoving()) {
        ui->HideInstantiatedPanel(*panel, true);
    }
    m_panel.Reset(nullptr);
    m_task.Reset(nullptr);
    m_taskState.Dispose();
}

}  // namespace Quellar::Scripts
