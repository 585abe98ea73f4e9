// The level-complete panel: the level's reward and the way on to the next level.
#pragma once

#include <vector>

#include "engine/base/Object.h"
#include "engine/ui/Text.h"
#include "framework/UI/UIButton.h"
#include "framework/UI/UIPanel.h"
#include "game/GameResources/CurrencyType.h"

namespace Corvane {
class StateController;
}

namespace Quellar::Scripts {

class GameResourcesConfig;
class GameResourcesController;

/// Shown by the win state in the completed level's container, whose `LevelReward` it pays. The text
/// shows the amount of the first reward ("0" without rewards). The button credits every reward once,
/// then enters "ViewTransitionState" and "MainState" (which loads the level reached); a second press
/// while the panel hides pays nothing more. Hiding first kills the panel's running animations.
class WinPanel : public Corvane::UIPanel {
public:
    void Initialize(Corvane::StateController* states, std::vector<CurrencyWithAmount> rewards,
                    const GameResourcesConfig* config, GameResourcesController* resources);
    /// What the button does.
    void NextLevel();
    const std::vector<CurrencyWithAmount>& Rewards() const { return m_rewards; }
    engine::Text* RewardText() const { return m_rewardText.Get(); }
    Corvane::UIButton* NextLevelButton() const { return m_nextLevelButton.Get(); }

    Corvane::AnimatorElement& Hide(Corvane::Action callback, float hideDelay) override;

    void InjectDependencies(engine::Container& container) override;
    void OnInjected() override;

    template <class V>
    void VisitFields(V& v) {
        UIPanel::VisitFields(v);
        v("m_nextLevelButton", m_nextLevelButton);
        v("m_rewardText", m_rewardText);
    }

private:
    engine::Ref<Corvane::UIButton> m_nextLevelButton;
    engine::Ref<engine::Text> m_rewardText;
    engine::Ref<Corvane::StateController> m_stateController;
    engine::Ref<const GameResourcesConfig> m_config;
    engine::Ref<GameResourcesController> m_gameResourcesController;
    std::vector<CurrencyWithAmount> m_rewards;
    bool m_bound = false;
    bool m_claimed = false;
};

}  // namespace Quellar::Scripts
