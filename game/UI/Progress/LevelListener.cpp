// The HUD's saucer level.
#include "game/UI/Progress/LevelListener.h"

#include "engine/base/CompositeFormat.h"
#include "engine/di/Container.h"
#include "game/Upgrades/UpgradeConfig.h"
#include "game/Upgrades/UpgradeController.h"

namespace Quellar::Scripts {

// Shows the saucer's level as a number and an icon. Injection resolves the upgrade controller and
// config, the initializer subscribes once to the level, and each report rewrites the text and
// image before the element is shown.
void LevelListener::InjectDependencies(engine::Container& container) {
    Corvane::SetAnimator::InjectDependencies(container);
    m_upgradeController.Reset(container.TryResolve<UpgradeController>());
    m_upgradeConfig.Reset(container.TryResolve<UpgradeConfig>());
}

void LevelListener::OnInjected() {
    Initialize(m_upgradeController.Get(), m_upgradeConfig.Get());
}

void LevelListener::Initialize(UpgradeController* upgrades, const UpgradeConfig* config) {
    m_upgradeController.Reset(upgrades);
    m_upgradeConfig.Reset(config);
    // A call without a controller leaves the flag unset, so a later call can still subscribe. The
    // references above are replaced on every call, even when the subscription already exists.
    if (!upgrades || m_initialized) {
        return;
    }
    m_initialized = true;
    engine::Ref<LevelListener> self(this);
    upgrades->ReactiveLevel()
        .Subscribe([self](const std::int32_t& level) {
            if (LevelListener* listener = self.Get()) {
                listener->OnLevel(level);
            }
        })
        .AddTo(*this);
}

void LevelListener::OnLevel(std::int32_t level) {
    if (engine::Text* text = m_levelText.Get()) {
        // Levels count from 0 in the controller and from 1 on screen: level 0 is shown as 1.
        text->SetText(engine::Format(m_levelMask, static_cast<std::int64_t>(level) + 1));
    }
    const UpgradeController* upgrades = m_upgradeController.Get();
    const UpgradeConfig* config = m_upgradeConfig.Get();
    engine::UiImage* image = m_levelImage.Get();
    if (upgrades && config && image) {
        const auto& entries = config->Context().Data();
        // The icon follows the controller's saved level, not the reported one that the text uses.
        const std::int32_t saved = upgrades->UpgradeLevel();
        // Guards the index: with 3 entries only 0 to 2 are accepted, and the sign is tested before
        // the cast because a negative number would become a huge index.
        if (saved >= 0 && static_cast<std::size_t>(saved) < entries.size()) {
            if (const auto* icon = entries[static_cast<std::size_t>(saved)].UpgradeIcon.Get()) {
                image->SetSprite(icon->GetSprite());
            }
        }
    }
    // Runs on every report, even when the text or icon could not be updated.
    Show(nullptr, 0.0f);
}

}  // namespace Quellar::Scripts
