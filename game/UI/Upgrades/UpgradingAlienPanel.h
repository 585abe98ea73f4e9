// The saucer-level purchase: a small popup at the upgrading alien with the next level's price and a pay
// button.
#pragma once

#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/base/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/AssetRef.h"
#include "engine/reactive/Event.h"
#include "engine/reactive/Subscription.h"
#include "engine/render/RenderAssets.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "framework/UI/AbstractWorldPanel.h"
#include "framework/UI/UIPanel.h"
#include "game/GameResources/CurrencyType.h"

namespace Quellar::Scripts {

class GameResourcesController;
class UpgradeConfig;
class UpgradeController;
class UpgradingAlienElement;

/// The popup's part that follows the alien over the world.
class UpgradingAlienPanelAnchor : public Corvane::AbstractWorldPanel {};

/// Shows the price of the saucer level after the current one, one `UpgradingAlienElement` per currency,
/// and a button that is live (with `spriteActive`) while every line is covered. A click pays the whole
/// price, all or nothing, and raises `OnUpgradeEvent` once: one payment buys one level, so after it the
/// panel takes no further click, and a click the wallet cannot cover takes nothing.
class UpgradingAlienPanel : public Corvane::UIPanel {
public:
    /// Raised once, after the price was paid.
    engine::Event<>& OnUpgradeEvent() { return m_onUpgrade; }

    /// Reads the entry of the next saucer level and builds its lines. Without one (the last level) it logs
    /// an error and offers nothing.
    void Initialize(const UpgradeConfig* upgradeConfig, UpgradeController* upgradeController);
    /// The popup follows `target` on the updates `updateMode` names.
    void TrackTransform(engine::Transform* target, Corvane::UpdateMode updateMode);
    /// Pays and raises `OnUpgradeEvent`; false, and nothing changes, when the price is not covered or was
    /// paid already.
    bool Upgrade();

    std::vector<UpgradingAlienElement*> Lines() const;
    bool IsPaid() const { return m_paid; }
    engine::Button* UpgradeButton() const { return upgradeButton.Get(); }
    Corvane::AbstractWorldPanel* WorldPanel() const { return textAbstractWorldPanel.Get(); }

    void InjectDependencies(engine::Container& container) override;
    void OnInjected() override;
    void OnDestroyed() override;

    template <class V>
    void VisitFields(V& v) {
        Corvane::UIPanel::VisitFields(v);
        v("textAbstractWorldPanel", textAbstractWorldPanel);
        v("upgradingAlienElementPrefab", upgradingAlienElementPrefab);
        v("parentForElements", parentForElements);
        v("upgradeIcon", upgradeIcon);
        v("upgradeButton", upgradeButton);
        v("spriteActive", spriteActive);
        v("spriteInactive", spriteInactive);
    }

private:
    void RefreshButton();
    bool AllEnough() const;

    engine::Ref<Corvane::AbstractWorldPanel> textAbstractWorldPanel;
    engine::AssetRef<engine::ObjectTemplate> upgradingAlienElementPrefab;
    engine::Ref<engine::SceneObject> parentForElements;
    engine::Ref<engine::UiImage> upgradeIcon;
    engine::Ref<engine::Button> upgradeButton;
    engine::AssetRef<engine::SpriteAsset> spriteActive;
    engine::AssetRef<engine::SpriteAsset> spriteInactive;

    engine::Ref<engine::Container> container;
    engine::Ref<GameResourcesController> resourcesController;
    engine::Ref<const UpgradeConfig> m_upgradeConfig;
    engine::Ref<UpgradeController> m_upgradeController;
    /// The price of the next saucer level; empty when there is none.
    std::vector<CurrencyWithAmount> m_costList;
    bool m_hasNextLevel = false;
    bool m_paid = false;
    std::vector<engine::Ref<UpgradingAlienElement>> upgradingAlienElements;
    engine::Subscription m_amountSubscription;
    engine::Subscription m_clickSubscription;
    engine::Event<> m_onUpgrade;
};

}  // namespace Quellar::Scripts
