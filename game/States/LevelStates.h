// The states that play a level: the main level, an expedition, and the win screen.
#pragma once

#include <string>

#include "engine/base/Object.h"
#include "framework/States/BaseGameState.h"

namespace Corvane {
class UIController;
class ViewController;
}  // namespace Corvane

namespace Quellar::Scripts {

class LevelsController;

/// The collaborators of the level states, resolved when bound (a scene without levels runs them as no-ops
/// where they would need the levels controller).
class LevelGameState : public Corvane::BaseGameState {
public:
    void InjectDependencies(engine::Container& container) override;

protected:
    engine::Ref<Corvane::ViewController> m_viewController;
    engine::Ref<Corvane::UIController> m_uiController;
    engine::Ref<LevelsController> m_levelsController;
};

/// Entering loads the start level, then shows the default view.
class MainState : public LevelGameState {
public:
    void OnStateEnter(engine::Animator& animator, const std::string& stateName) override;
};

/// Entering loads the chosen expedition, then shows the default view. Leaving hides the expedition's win
/// button panel (animated) when one is open.
class SublevelState : public LevelGameState {
public:
    void OnStateEnter(engine::Animator& animator, const std::string& stateName) override;
    void OnStateExit(engine::Animator& animator, const std::string& stateName) override;
};

/// Entering opens the `WinPanel` (animated) in the current level's container; with no level loaded it
/// opens nothing. Leaving hides it (animated) and then hides the default view.
class WinState : public LevelGameState {
public:
    void OnStateEnter(engine::Animator& animator, const std::string& stateName) override;
    void OnStateExit(engine::Animator& animator, const std::string& stateName) override;
};

}  // namespace Quellar::Scripts
