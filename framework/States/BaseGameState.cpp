// A game state.
#include "framework/States/BaseGameState.h"

#include "framework/Controllers/LogController.h"
#include "framework/Controllers/StateController.h"

namespace Corvane {

void BaseGameState::InjectDependencies(engine::Container& container) {
    StateBehaviour::InjectDependencies(container);
    StateController = &container.Resolve<Corvane::StateController>();
}

void BaseGameState::OnStateEnter(engine::Animator& animator, const std::string& stateName) {
    StateBehaviour::OnStateEnter(animator, stateName);
    if (StateController != nullptr && StateController->LogController != nullptr) {
        const engine::Color& color = StateController->LogColor();
        StateController->LogController->Log(LogController::BoldText("Enter", color) + " " + stateName, color,
                                            *this);
    }
}

}  // namespace Corvane
