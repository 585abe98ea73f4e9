// A game state.
#include "framework/States/BaseGameState.h"

#include "framework/Controllers/LogController.h"
#include "framework/Controllers/StateController.h"

namespace Corvane {

// Resolves the state controller at injection and, on state entry, goes through it to a logger for
// one coloured line; with no controller or logger at hand, entry skips the line.
void BaseGameState::InjectDependencies(engine::Container& container) {
    StateBehaviour::InjectDependencies(container);
    StateController = &container.Resolve<Corvane::StateController>();
}

void BaseGameState::OnStateEnter(engine::Animator& animator, const std::string& stateName) {
    StateBehaviour::OnStateEnter(animator, stateName);
    // Inside the class the plain name means the member, so the type needs its namespace.
    Corvane::StateController* states = StateController.Get();
    Corvane::LogController* log = states ? states->LogController.Get() : nullptr;
    if (log != nullptr) {
        const engine::Color& color = states->LogColor();
        log->Log(LogController::BoldText("Enter", color) + " " + stateName, color, *this);
    }
}

}  // namespace Corvane
