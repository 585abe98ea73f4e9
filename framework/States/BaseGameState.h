// A game state: a behaviour on one state of the flow animator, entered by name.
#pragma once

#include <string>

#include "engine/anim/StateBehaviour.h"
#include "engine/base/Object.h"
#include "engine/di/Container.h"

namespace Corvane {

class StateController;

/// Subclasses override `OnStateEnter` (calling the base first) to run the state's entry.
class BaseGameState : public engine::StateBehaviour {
public:
    void InjectDependencies(engine::Container& container) override;
    /// Logs "[Enter] <state>" through the state controller's logger, in its colour.
    void OnStateEnter(engine::Animator& animator, const std::string& stateName) override;

    /// The state controller (injected); empty once it is destroyed.
    engine::Ref<Corvane::StateController> StateController;
};

}  // namespace Corvane
