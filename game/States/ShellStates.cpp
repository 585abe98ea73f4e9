// The loading and transition screen states.
#include "game/States/ShellStates.h"

#include "engine/di/Container.h"
#include "framework/UI/UIController.h"
#include "game/UI/LoadingPanel.h"
#include "game/UI/ViewTransitionPanel.h"

namespace Quellar::Scripts {

void LoadingScreenState::InjectDependencies(engine::Container& container) {
    BaseGameState::InjectDependencies(container);
    m_uiController.Reset(container.TryResolve<Corvane::UIController>());
}

void LoadingScreenState::OnStateExit(engine::Animator& animator, const std::string& stateName) {
    BaseGameState::OnStateExit(animator, stateName);
    if (Corvane::UIController* ui = m_uiController.Get()) {
        ui->HidePanel<LoadingPanel>(true);
    }
}

void ViewTransitionState::InjectDependencies(engine::Container& container) {
    BaseGameState::InjectDependencies(container);
    m_uiController.Reset(container.TryResolve<Corvane::UIController>());
}

void ViewTransitionState::OnStateEnter(engine::Animator& animator, const std::string& stateName) {
    BaseGameState::OnStateEnter(animator, stateName);
    Corvane::UIController* ui = m_uiController.Get();
    if (ui && !ui->GetPanel<ViewTransitionPanel>()) {
        ui->ShowPanel<ViewTransitionPanel>(true);
    }
}

void ViewTransitionState::OnStateExit(engine::Animator& animator, const std::string& stateName) {
    BaseGameState::OnStateExit(animator, stateName);
    if (Corvane::UIController* ui = m_uiController.Get()) {
        ui->HidePanel<ViewTransitionPanel>(true);
    }
}

}  // namespace Quellar::Scripts
