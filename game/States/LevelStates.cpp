// The level states.
#include "game/States/LevelStates.h"

#include "engine/di/Container.h"
#include "framework/UI/UIController.h"
#include "framework/Views/ViewController.h"
#include "game/Levels/LevelsController.h"
#include "game/UI/LevelPanels.h"
#include "game/UI/WinPanel.h"
#include "game/Utils/GameViews.h"

namespace Quellar::Scripts {

void LevelGameState::InjectDependencies(engine::Container& container) {
    BaseGameState::InjectDependencies(container);
    m_viewController.Reset(container.TryResolve<Corvane::ViewController>());
    m_uiController.Reset(container.TryResolve<Corvane::UIController>());
    m_levelsController.Reset(container.TryResolve<LevelsController>());
}

void MainState::OnStateEnter(engine::Animator& animator, const std::string& stateName) {
    LevelGameState::OnStateEnter(animator, stateName);
    if (LevelsController* levels = m_levelsController.Get()) {
        levels->LoadStartLevel();
    }
    if (Corvane::ViewController* views = m_viewController.Get()) {
        views->ShowView<DefaultView>();
    }
}

void SublevelState::OnStateEnter(engine::Animator& animator, const std::string& stateName) {
    LevelGameState::OnStateEnter(animator, stateName);
    if (LevelsController* levels = m_levelsController.Get()) {
        levels->LoadCurrentSublevel();
    }
    if (Corvane::ViewController* views = m_viewController.Get()) {
        views->ShowView<DefaultView>();
    }
}

void SublevelState::OnStateExit(engine::Animator& animator, const std::string& stateName) {
    LevelGameState::OnStateExit(animator, stateName);
    Corvane::UIController* ui = m_uiController.Get();
    if (SublevelWinButtonPanel* panel = ui ? ui->GetPanel<SublevelWinButtonPanel>() : nullptr) {
        ui->HideInstantiatedPanel(*panel, true);
    }
}

void WinState::OnStateEnter(engine::Animator& animator, const std::string& stateName) {
    LevelGameState::OnStateEnter(animator, stateName);
    Corvane::UIController* ui = m_uiController.Get();
    LevelsController* levels = m_levelsController.Get();
    engine::Container* levelContainer = levels ? levels->LevelContainer() : nullptr;
    // With no level loaded there is no container to open the panel in.
    if (ui && levelContainer) {
        ui->ShowPanel<WinPanel>(true, nullptr, 0, levelContainer);
    }
}

void WinState::OnStateExit(engine::Animator& animator, const std::string& stateName) {
    LevelGameState::OnStateExit(animator, stateName);
    Corvane::UIController* ui = m_uiController.Get();
    if (ui && ui->GetPanel<WinPanel>()) {
        ui->HidePanel<WinPanel>(true);
    }
    if (Corvane::ViewController* views = m_viewController.Get()) {
        views->HideView<DefaultView>();
    }
}

}  // namespace Quellar::Scripts
