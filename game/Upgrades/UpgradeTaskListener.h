// Shows the price of the next saucer level on the HUD while the current task asks for that level.
#pragma once

#include <cstdint>

#include "engine/base/Object.h"
#include "engine/reactive/Subscription.h"
#include "framework/Controllers/BaseController.h"
#include "game/UI/TaskHud/TopTaskFollower.h"
#include "game/UI/TaskHud/TopTaskPanel.h"
#include "game/UI/Upgrades/TopUpgradeResourcesPanel.h"

namespace Corvane {
class UIController;
}

namespace Quellar::Scripts {

class LevelsController;
class Task;
class UpgradeController;

/// Watches the HUD task panel (waiting a frame at a time until it exists): while its shown task is in
/// progress and its main objective is (`Reach`, `Level`, N), a `TopUpgradeResourcesPanel` shows the price
/// of saucer level N (counted from 1). The task's completion hides it and looks for the next task; the
/// level hiding its panels hides it too. A task naming a level the config lacks, or a HUD panel without
/// its task element, shows nothing.
class UpgradeTaskListener : public Corvane::BaseController {
public:
    using ContainerInterfaces = engine::AddInterfaces<Corvane::BaseController>;

    /// The injection method's collaborators; called from the injection with the container's own.
    void InitializeTasks(Corvane::UIController* uiController, engine::Container& container,
                         UpgradeController* upgradeController, LevelsController* levelsController);

    Task* TrackedTask() const { return m_follower.Tracked(); }
    TopUpgradeResourcesPanel* Panel() const { return m_panel.Get(); }

    void InjectDependencies(engine::Container& container) override;
    void OnUpdate() override;
    void OnDestroyed() override;

protected:
    void Initialize() override;

private:
    bool Accepts(Task& task);
    void ShowPanel();
    void HidePanel();

    engine::Ref<Corvane::UIController> m_uiController;
    engine::Ref<engine::Container> m_diContainer;
    engine::Ref<UpgradeController> m_upgradeController;
    engine::Ref<LevelsController> m_levelsController;
    engine::Ref<TopUpgradeResourcesPanel> m_panel;
    /// The saucer level (counted from 1) whose price is shown.
    std::int32_t m_upgradeLevel = 0;
    TopTaskFollower m_follower;
    engine::Subscription m_panelsHide;
};

}  // namespace Quellar::Scripts
