// Shows what a construction still needs on the HUD while the current task asks to build it.
#include "game/Construction/ConstructionTaskListener.h"

#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "framework/UI/UIController.h"
#include "game/Construction/ConstructionModel.h"
#include "game/Levels/LevelsController.h"
#include "game/Tasks/Task.h"
#include "game/UI/Construction/TopConstructionResourcesPanel.h"

namespace Quellar::Scripts {

namespace {
/// The objectives a construction answers: its rocket repair or its building.
bool IsConstructionObjective(const TaskObjectiveContext& objective) {
    // The type and group must match as a pair: a Fix objective for a Building is refused, as is a
    // Build objective for a Rocket.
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
        // When the levels controller hides the panels, the follower is told to forget what it was
        // following, so its state does not outlast them.
        levels->OnPanelsHide
            .Subscribe([self] {
                if (ConstructionTaskListener* listener = self.Get()) {
                    listener->m_follower.Forget();
                }
            })
            .AddTo(*this);
    }
    // These callbacks capture a bare this, so the follower must not call them after the component
    // is gone; OnDestroyed disposes of it.
    m_follower.Start(*this, m_uiController.Get(),
                     {[this](Task& task) { return Accepts(task); }, [this](Task&) { ShowPanel(); },
                      [this] { HidePanel(); }});
}

void ConstructionTaskListener::OnUpdate() {
    m_follower.Update();
}

void ConstructionTaskListener::OnDestroyed() {
    m_follower.Dispose();
}

// Without a construction or a config no task is accepted. Otherwise the IDs must match too, so
// with several sites in a level each listener answers only for its own config.
bool ConstructionTaskListener::Accepts(Task& task) const {
    IConstruction* construction = m_construction.Get();
    const ConstructionTaskConfig* config = construction ? construction->Model().Config() : nullptr;
    if (!config) {
        return false;
    }
    const TaskObjectiveContext& objective = task.MainObjective();
    return IsConstructionObjective(objective) && objective.EntityID == config->ID();
}

void ConstructionTaskListener::ShowPanel() {
    Corvane::UIController* ui = m_uiController.Get();
    IConstruction* construction = m_construction.Get();
    engine::Container* container = m_diContainer.Get();
    // A live m_panel blocks a second one, so repeated calls do not stack panels.
    if (!m_panel && ui && construction && container) {
        TopConstructionResourcesPanel& panel = ui->ShowPanel<TopConstructionResourcesPanel>(true);
        m_panel.Reset(&panel);
        // The panel receives the model by reference, and its amounts are the live ones, not the
        // saved record.
        panel.Initialize(*container, construction->Model(), false);
    }
}

void ConstructionTaskListener::HidePanel() {
    TopConstructionResourcesPanel* panel = m_panel.Get();
    Corvane::UIController* ui = m_uiController.Get();
    // The panel may have been taken off the UI or begun its removal by another route, so it is
    // hidden only if the controller still holds it and it is not already leaving.
    if (panel && ui && ui->Contains(*panel) && !panel->IsRemoving()) {
        ui->HideInstantiatedPanel(*panel, true);
    }
    // Cleared even when nothing was hidden, so that the next ShowPanel can open a new panel.
    m_panel.Reset();
}

}  // namespace Quellar::Scripts
