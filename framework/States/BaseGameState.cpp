// A game state.
#include "framework/States/BaseGameState.h"

#include "framework/Controllers/StateController.h"

namespace Corvane {

void BaseGameState::InjectDependencies(engine::Container& container) {
    StateBehaviour::InjectDependencies(container);
    StateController = &container.Resolve<Corvane::StateController>();
}

}  // namespace Corvane
