// The level-complete panel.
#include "game/UI/Progress/WinPanel.h"

#include <utility>

#include <fmt/format.h>

#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "framework/Controllers/StateController.h"
#include "game/GameResources/GameResourcesConfig.h"
#include "game/GameResources/GameResourcesController.h"
#include "game/Levels/LevelsConfig.h"

namespace Quellar::Scripts {

void WinPanel::InjectDependencies(engine::Container& container) {
    UIPanel::InjectDependencies(container);
    m_stateController.Reset(container.TryResolve<Corvane::StateController>());
    m_config.Reset(container.TryResolve<GameResourcesConfig>());
    m_gameResourcesController.Reset(container.TryResolve<GameResourcesController>());
    // The rewards are copied into the panel, so paying them out later does not depend on the
    // `LevelReward` object. Without one, `m_rewards` keeps what it had, which is empty at first.
    if (const LevelReward* reward = container.TryResolve<LevelReward>()) {
        m_rewards = reward->Rewards();
    }
}

void WinPanel::OnInjected() {
    UIPanel::OnInjected();
    Initialize(m_stateController.Get(), m_rewards, m_config.Get(), m_gameResourcesController.Get());
}

void WinPanel::Initialize(Corvane::StateController* states, std::vector<CurrencyWithAmount> rewards,
                          const GameResourcesConfig* config, GameResourcesController* resources) {
    m_stateController.Reset(states);
    // `OnInjected` passes `m_rewards` itself, but the parameter is taken by value, so this moves
    // from a separate copy and nothing is lost.
    m_rewards = std::move(rewards);
    m_config.Reset(config);
    m_gameResourcesController.Reset(resources);
    if (engine::Text* text = m_rewardText.Get()) {
        // The empty test must come first, because `front()` on an empty vector is undefined.
        text->SetText(fmt::format("{0}", m_rewards.empty() ? 0 : m_rewards.front().Amount));
    }
    Corvane::UIButton* button = m_nextLevelButton.Get();
    engine::Button* clickable = button ? button->Button() : nullptr;
    // A repeated call refreshes the text and references but does not bind the click again.
    if (!clickable || m_bound) {
        return;
    }
    m_bound = true;
    engine::Ref<WinPanel> self(this);
    clickable->ClickEvent()
        .Subscribe([self] {
            if (WinPanel* panel = self.Get()) {
                panel->NextLevel();
            }
        })
        .AddTo(*this);
}

// Pays first and changes state afterwards, so the rewards are credited before the next level's
// loading is requested. A missing wallet does not hold up the state changes.
void WinPanel::NextLevel() {
    if (m_claimed) {
        return;
    }
    // Set before the wallet and the states are called, so a press arriving during those calls also
    // returns early and requests no further state change.
    m_claimed = true;
    if (GameResourcesController* wallet = m_gameResourcesController.Get()) {
        wallet->Add(m_rewards);
    }
    if (Corvane::StateController* states = m_stateController.Get()) {
        states->SetState("ViewTransitionState");
        states->SetState("MainState");
    }
}

Corvane::AnimatorElement& WinPanel::Hide(Corvane::Action callback, float hideDelay) {
    // Has to precede the base call: killing afterwards would also stop the hide animation that the
    // call has just started.
    Kill();
    return UIPanel::Hide(std::move(callback), hideDelay);
}

}  // namespace Quellar::Scripts
