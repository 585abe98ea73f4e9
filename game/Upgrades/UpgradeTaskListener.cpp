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

// Takes its collaborators from the container and starts a follower of the HUD's top task, which
// calls back to test a task, show the price panel or hide it. Accepts stores the level a task asks
// for and ShowPanel reads it back, so a task has to be accepted before its panel is shown.
// OnUpdate drives the follower, and OnDestroyed stops it together with the subscription to the
// levels controller.
void UpgradeTaskListener::InjectDependencies(engine::Container& container) {
    BaseController::InjectDependencies(container);
    m_diContainer.Reset(&container);
    m_uiController.Reset(container.TryResolve<Corvane::UIController>());
    m_upgradeController.Reset(container.TryResolve<UpgradeController>());
    m_levelsController.Reset(container.TryResolve<LevelsController>());
}

void UpgradeTaskListener::Initialize() {
    BaseController::Initialize();
    // InitializeTasks takes the container by reference, so without one the follower is not started
    // here.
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
    // Dropped before the null test, so calling again without a levels controller leaves no old
    // subscription behind.
    m_panelsHide.Dispose();
    if (levelsController) {
        // The handler holds a Ref and resolves it on each signal, so it does nothing once the
        // listener is gone.
        m_panelsHide =
            levelsController->OnPanelsHide.Subscribe([self = engine::Ref<UpgradeTaskListener>(this)] {
                if (UpgradeTaskListener* listener = self.Get()) {
                    listener->m_follower.Forget();
                }
            });
    }
    // These callbacks capture plain `this`; the follower is a member, and OnDestroyed disposes it
    // before the base class tears down.
    m_follower.Start(*this, uiController,
                     {[this](Task& task) { return Accepts(task); }, [this](Task&) { ShowPanel(); },
                      [this] { HidePanel(); }});
}

void UpgradeTaskListener::OnUpdate() {
    m_follower.Update();
}

void UpgradeTaskListener::OnDestroyed() {
    m_follower.Dispose();
    m_panelsHide.Dispose();
    BaseController::OnDestroyed();
}

bool UpgradeTaskListener::Accepts(Task& task) {
    const TaskObjectiveContext& objective = task.MainObjective();
    if (objective.Type != ObjectiveType::Reach || objective.EntityGroup != EntityGroup::Level) {
        return false;
    }
    const UpgradeController* upgrades = m_upgradeController.Get();
    if (!upgrades || !upgrades->TryGetDataFor(objective)) {
        engine::WriteLog(engine::LogChannel::Warning, "UpgradeTaskListener: the task asks for saucer level " +
                                                          std::to_string(objective.EntityID) +
                                                          ", which this level does not configure");
        return false;
    }
    // Written only after both checks pass: (Reach, Level, 3) with level 3 configured stores 3,
    // while a refused task leaves the earlier number.
    m_upgradeLevel = objective.EntityID;
    return true;
}

void UpgradeTaskListener::ShowPanel() {
    Corvane::UIController* ui = m_uiController.Get();
    engine::Container* container = m_diContainer.Get();
    const UpgradeController* upgrades = m_upgradeController.Get();
    // A panel still referenced blocks a second one, so a new price needs HidePanel first.
    if (!m_panel && ui && container && upgrades && ui->HasPrefab<TopUpgradeResourcesPanel>()) {
        TopUpgradeResourcesPanel& panel =
            ui->ShowPanel<TopUpgradeResourcesPanel>(true, nullptr, 0, container);
        m_panel.Reset(&panel);
        panel.Initialize(*container, upgrades->GetDataFromHumanFor(m_upgradeLevel));
    }
}

void UpgradeTaskListener::HidePanel() {
    TopUpgradeResourcesPanel* panel = m_panel.Get();
    Corvane::UIController* ui = m_uiController.Get();
    // A panel that the UI no longer holds, or is already removing, is not hidden again.
    if (panel && ui && ui->Contains(*panel) && !panel->IsRemoving()) {
        ui->HideInstantiatedPanel(*panel, true);
    }
    // Cleared even when nothing was hidden; otherwise ShowPanel would keep refusing.
    m_panel.Reset(nullptr);
}

}  // namespace Quellar::Scripts
