// Shows what a construction still needs on the HUD while the current task asks to build it.
#include "game/Construction/ConstructionTaskListener.h"

#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "framework/UI/UIController.h"
#include "game/Construction/ConstructionModel.h"
#include "game/Levels/LevelsController.h"
#include "game/Tasks/Task.h"
#include "game/UI/Construction/TopConstructionResourcesPanel.h"
#include "game/UI/TaskHud/TopTaskPanel.h"

namespace Quellar::Scripts {

namespace {
/// The objectives a construction answers: its rocket repair or its building.
bool IsConstructionObjective(const TaskObjectiveContext& objective) {
    return (objective.Type == ObjectiveType::Fix && objective.EntityGroup == EntityGroup::Rocket) ||
           (objective.Type == ObjectiveType::Build && objective.EntityGroup == EntityGroup::Building);
}
}  // namespace

ConstructionTaskListener& ConstructionTaskListener::SetConstruction(IConstruction* construction) {
    m_construction.Reset(construction);
    return *this;
}

void ConstructionTaskListener::InjectDependencies(engine::Container& container) {
    Component::InjectDependencies(container);
    m_uiController.Reset(container.TryResolve<Corvane::UIController>());
    m_diContainer.Reset(&container);
    if (LevelsController* levels = container.TryResolve<LevelsController>()) {
        engine::Ref<ConstructionTaskListener> self(this);
        levels->OnPanelsHide
            .Subscribe([self] {
                if (ConstructionTaskListener* listener = self.Get()) {
                    listener->HidePanel();
                }
            })
            .AddTo(*this);
    }
    Corvane::UIController* ui = m_uiController.Get();
    if (ui && ui->GetPanel<TopTaskPanel>()) {
        OnPanelInitialized();
    } else {
        m_waitingForTaskPanel = true;
    }
}

void ConstructionTaskListener::OnUpdate() {
    if (!m_waitingForTaskPanel) {
        return;
    }
    Corvane::UIController* ui = m_uiController.Get();
    if (ui && ui->GetPanel<TopTaskPanel>()) {
        m_waitingForTaskPanel = false;
        OnPanelInitialized();
    }
}

void ConstructionTaskListener::OnDestroyed() {
    m_taskState.Dispose();
}

void ConstructionTaskListener::OnPanelInitialized() {
    Corvane::UIController* ui = m_uiController.Get();
    TopTaskPanel* taskPanel = ui ? ui->GetPanel<TopTaskPanel>() : nullptr;
    m_taskPanel.Reset(taskPanel);
    FindNextTask();
    if (taskPanel) {
        engine::Ref<ConstructionTaskListener> self(this);
        taskPanel->OnElementShowed()
            .Subscribe([self](TopTaskElement&) {
                if (ConstructionTaskListener* listener = self.Get()) {
                    listener->FindNextTask();
                }
            })
            .AddTo(*this);
    }
}

void ConstructionTaskListener::FindNextTask() {
    if (m_task) {
        return;
    }
    const TopTaskPanel* taskPanel = m_taskPanel.Get();
    const TopTaskElement* element = taskPanel ? taskPanel->CurrentElement() : nullptr;
    Task* task = element ? element->Task() : nullptr;
    IConstruction* construction = m_construction.Get();
    const ConstructionTaskConfig* config = construction ? construction->Model().Config() : nullptr;
    if (!task || !config || task->State() != TaskState::InProgress || task->Complete() ||
        task->Objectives().empty()) {
        return;
    }
    const TaskObjectiveContext& objective = task->MainObjective();
    if (!IsConstructionObjective(objective) || objective.EntityID != config->ID()) {
        return;
    }
    m_task.Reset(task);
    HandleState();
}

void ConstructionTaskListener::HandleState() {
    Task* task = m_task.Get();
    if (!task) {
        return;
    }
    if (task->State() == TaskState::InProgress) {
        Corvane::UIController* ui = m_uiController.Get();
        IConstruction* construction = m_construction.Get();
        engine::Container* container = m_diContainer.Get();
        if (!m_panel && ui && construction && container) {
            TopConstructionResourcesPanel& panel = ui->ShowPanel<TopConstructionResourcesPanel>(true);
            m_panel.Reset(&panel);
            panel.Initialize(*container, construction->Model(), false);
        }
        m_taskState.Dispose();
        engine::Ref<ConstructionTaskListener> self(this);
        m_taskState = task->OnStateChanged().Subscribe([self](Task&, TaskState) {
            if (ConstructionTaskListener* listener = self.Get()) {
                listener->HandleState();
            }
        });
    } else if (task->State() == TaskState::Complete) {
        m_taskState.Dispose();
        HidePanel();
        FindNextTask();
    }
}

void ConstructionTaskListener::HidePanel() {
    TopConstructionResourcesPanel* panel = m_panel.Get();
    if (!panel) {
        return;
    }
    Corvane::UIController* ui = m_uiController.Get();
    if (ui && ui->Contains(*panel) && !panel->IsRemoving()) {
        ui->HideInstantiatedPanel(*panel, true);
    }
    m_panel.Reset();
    m_task.Reset();
    // A forgotten task is no longer followed.
    m_taskState.Dispose();
}

}  // namespace Quellar::Scripts
