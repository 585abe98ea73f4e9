// The HUD's experience bar.
#include "game/UI/Progress/LevelBar.h"

#include <array>

#include "engine/base/CompositeFormat.h"
#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "game/GameResources/GameResourcesConfig.h"
#include "game/GameResources/GameResourcesController.h"
#include "game/Levels/LevelsConfig.h"
#include "game/Player/PlayerController.h"
#include "game/Player/PlayerLevelController.h"
#include "game/UI/Resources/ResourceElement.h"
#include "game/Upgrades/UpgradeController.h"

namespace Quellar::Scripts {

// Feeds the wallet's experience into a scroller and draws each scrolled value as a fill, a text
// and an animation. Injection gathers the controllers and configs, then the initializer attaches
// the observers and binds the wallet last. The level number has its own subscription and does not
// pass through the scroller.
void LevelBar::InjectDependencies(engine::Container& container) {
    Corvane::SetAnimator::InjectDependencies(container);
    m_gameResourcesController.Reset(container.TryResolve<GameResourcesController>());
    m_config.Reset(container.TryResolve<GameResourcesConfig>());
    m_panelsConfig.Reset(container.TryResolve<PanelsConfig>());
    PlayerLevelController* levels = container.TryResolve<PlayerLevelController>();
    // The fallback goes from the upgrade controller to its player and then to that player's level
    // controller; a null at any step leaves the bar without one.
    if (!levels) {
        const UpgradeController* upgrades = container.TryResolve<UpgradeController>();
        const PlayerController* player = upgrades ? upgrades->Player() : nullptr;
        levels = player ? player->PlayerLevelController() : nullptr;
    }
    m_levelController.Reset(levels);
}

void LevelBar::OnInjected() {
    Initialize(m_levelController.Get(), m_gameResourcesController.Get(), m_config.Get(),
               m_panelsConfig.Get());
}

void LevelBar::Initialize(PlayerLevelController* levelController, GameResourcesController* resources,
                          const GameResourcesConfig* config, const PanelsConfig* panels) {
    // This test comes before the flag is set, so a hidden bar is not marked as initialized and has
    // no subscriptions.
    if (panels && !panels->ShowXPLevel()) {
        GetObject().SetActive(false);
        return;
    }
    // A repeated call would subscribe everything twice, so it returns before replacing any stored
    // reference.
    if (m_initialized) {
        return;
    }
    m_initialized = true;
    m_levelController.Reset(levelController);
    m_gameResourcesController.Reset(resources);
    m_config.Reset(config);
    m_panelsConfig.Reset(panels);
    engine::Ref<LevelBar> self(this);
    // The observer is attached before the setup starts the first scroll, so that scroll already
    // reaches the bar.
    m_valueScroller.ObserveAndSubscribe(*this, [self](float value) {
        if (LevelBar* bar = self.Get()) {
            bar->OnValueUpdate(value);
        }
    });
    if (levelController) {
        levelController->Level()
            .Subscribe([self](const std::int32_t& level) {
                if (LevelBar* bar = self.Get()) {
                    bar->WriteLevel(level);
                }
            })
            .AddTo(*this);
    }
    // Runs last because it reads the stored wallet and starts a scroll whose observer needs the
    // level controller.
    Setup();
}

void LevelBar::Setup() {
    GameResourcesController* wallet = m_gameResourcesController.Get();
    if (!wallet) {
        engine::WriteLog(engine::LogChannel::Warning, "[Quellar::Scripts::LevelBar] No wallet on '" +
                                                          GetObject().Name() +
                                                          "': the experience bar stays empty");
        return;
    }
    Corvane::IntGameResource& xp = wallet->GetResource(m_resource);
    // Scrolls to the amount already owned; the binding below handles later changes.
    m_valueScroller.StartNewScroll(static_cast<float>(xp.Amount()));
    m_bound.Bind(*this, xp, [this](const Corvane::GameResourceEventArgs<std::int32_t>& args) {
        // The target is the total after the change, not the difference, so successive changes do
        // not have to be added up.
        m_valueScroller.StartNewScroll(static_cast<float>(args.PostActionAmount));
    });
}

void LevelBar::WriteLevel(std::int32_t level) {
    if (engine::Text* text = m_levelText.Get()) {
        const std::array<engine::FormatArg, 1> args{engine::FormatArg(static_cast<std::int64_t>(level))};
        text->SetText(engine::Format(m_levelMask, std::span<const engine::FormatArg>(args)));
    }
}

// Asks the level controller each time instead of caching, so a new level's requirement is used
// from the next shown value on. Returns 0 without a controller.
std::int32_t LevelBar::RequiredXP() const {
    const PlayerLevelController* levels = m_levelController.Get();
    return levels ? levels->NextPlayerLevelContext().RequiredXP : 0;
}

// With a requirement of 120, a shown value of 30 gives a fill of 0.25, and 150 gives 1.25, which
// is clamped to 1.
void LevelBar::OnValueUpdate(float value) {
    const std::int32_t required = RequiredXP();
    // With no requirement known (no player level) there is nothing to fill toward.
    m_fill = required > 0 ? Clamp01(value / static_cast<float>(required)) : 0.0f;
    if (ProgressBar* bar = m_progressBar.Get()) {
        bar->SetProgress(m_fill);
    }
    if (engine::Text* text = m_text.Get()) {
        // The text takes the unclamped value, so it can read 150/120 while the bar is full.
        text->SetText(FormatAmounts(m_amountMask, value, static_cast<float>(required)));
    }
    if (Corvane::AnimatorElement* animator = m_amountChangedAnimator.Get()) {
        animator->Show(nullptr, 0.0f);
    }
}

}  // namespace Quellar::Scripts
