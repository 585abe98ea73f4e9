// The shell's screen states: the loading screen and the transition screen between views.
#pragma once

#include <string>

#include "engine/base/Object.h"
#include "framework/States/BaseGameState.h"

namespace Corvane {
class UIController;
}

namespace Quellar::Scripts {

/// Active while the loading panel waits for the assets and the connection. Leaving it hides the
/// `LoadingPanel` (animated). The tween library here grows as it needs, so the entry sets no capacity.
class LoadingScreenState : public Corvane::BaseGameState {
public:
    void InjectDependencies(engine::Container& container) override;
    void OnStateExit(engine::Animator& animator, const std::string& stateName) override;

private:
    engine::Ref<Corvane::UIController> m_uiController;
};

/// Entering opens a `ViewTransitionPanel` (animated) unless one is open already; leaving hides it.
class ViewTransitionState : public Corvane::BaseGameState {
public:
    void InjectDependencies(engine::Container& container) override;
    void OnStateEnter(engine::Animator& animator, const std::string& stateName) override;
    void OnStateExit(engine::Animator& animator, const std::string& stateName) override;

private:
    engine::Ref<Corvane::UIController> m_uiController;
};

}  // namespace Quellar::Scripts
