// The parameter shop: one row per upgradable parameter and a strip of the currencies the next steps need.
#pragma once

#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/base/Object.h"
#include "engine/data/AssetRef.h"
#include "engine/reactive/Subscription.h"
#include "framework/Animators/SetAnimator.h"
#include "framework/UI/IUIPanel.h"
#include "framework/UI/UIButton.h"
#include "framework/UI/UIPanel.h"
#include "game/GameResources/CurrencyType.h"
#include "game/UI/Resources/CostElement.h"
#include "game/Upgrades/UpgradeParameters.h"

namespace Quellar::Scripts {

class GameResourcesConfig;
class GameResourcesController;
class SignalController;
class UpgradeController;
class UpgradeElement;

/// Builds one `UpgradeElement` per parameter of the upgrade controller, in configuration order, under
/// `m_elementsParent`. The strip (`m_costElements`) shows the player's holdings of each currency that a
/// next step asks for, once each, in the order first met over the parameters; a currency beyond the strip's
/// length is not shown. Every amount change refreshes every row and the strip; a row's step rebuilds the
/// strip's list. Closing it sends the game event `UpgradesClosed`.
class UpgradesPanel : public Corvane::UIPanel, public Corvane::IHasExitButtons {
public:
    void Initialize(engine::Container& container, UpgradeController* upgradeController,
                    GameResourcesController* resourcesController, SignalController* signalController);

    std::vector<Corvane::UIButton*> ExitButtons() const override;
    bool AnimatedExit() const override { return true; }
    bool IsExiting() const override { return m_isExiting; }
    void SetIsExiting(bool exiting) override { m_isExiting = exiting; }
    void PreExit(Corvane::UIButton& exitButton) override;

    /// The rows, in configuration order.
    std::vector<UpgradeElement*> Rows() const;
    /// The currencies the strip lists, in order.
    const std::vector<CurrencyType>& StripCurrencies() const { return m_gameResources; }
    std::vector<CostElement*> StripElements() const;

    void InjectDependencies(engine::Container& container) override;
    void OnInjected() override;
    void OnDestroyed() override;

    template <class V>
    void VisitFields(V& v) {
        Corvane::UIPanel::VisitFields(v);
        v("m_exitButtons", m_exitButtons);
        v("m_upgradeElementPrefab", m_upgradeElementPrefab);
        v("m_elementsParent", m_elementsParent);
        v("m_costElements", m_costElements);
    }

private:
    void AddNextStepCurrencies(const CurrentUpgradeInfo& info);
    void HideStrip();
    void FillStrip();
    void RefreshStrip();
    void OnAmountChanged();

    std::vector<engine::Ref<Corvane::UIButton>> m_exitButtons;
    engine::AssetRef<engine::ObjectTemplate> m_upgradeElementPrefab;
    engine::Ref<Corvane::SetAnimator> m_elementsParent;
    std::vector<engine::Ref<CostElement>> m_costElements;

    engine::Ref<engine::Container> m_container;
    engine::Ref<GameResourcesController> m_resources;
    engine::Ref<const GameResourcesConfig> m_resourcesConfig;
    engine::Ref<SignalController> m_signalController;
    engine::Ref<UpgradeController> m_upgradeController;
    /// The currencies shown in the strip, without repeats.
    std::vector<CurrencyType> m_gameResources;
    std::vector<engine::Ref<UpgradeElement>> m_rows;
    engine::Subscription m_amountSubscription;
    bool m_isExiting = false;
};

}  // namespace Quellar::Scripts
