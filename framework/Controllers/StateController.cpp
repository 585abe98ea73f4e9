// The game's flow.
#include "framework/Controllers/StateController.h"

#include "framework/Controllers/LogController.h"

namespace Corvane {

// Enters a game state by setting the animator trigger of that name; without a wrapper the trigger
// is skipped, but the line is still logged.
void StateController::SetState(std::string_view stateName) {
    if (AnimatorWrapper* wrapper = m_animatorWrapper.Get()) {
        wrapper->SetTrigger(stateName);
    }
    Log("GameState switched to " + std::string(stateName),
        engine::Color(1.0f, 0.92156863f, 0.015686275f, 1.0f));
}

}  // namespace Corvane
