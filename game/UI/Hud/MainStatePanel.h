// The main HUD of a level: the currency rows and the buttons for expeditions, settings, tasks and upgrades.
#pragma once

#include <vector>

#include "engine/base/Object.h"
#include "engine/reactive/Subscription.h"
#include "framework/Animators/AnimatorElement.h"
#include "framework/UI/UIButton.h"
#include "framework/UI/UIPanel.h"
#include "game/UI/Hud/UpgradeUFOAnimator.h"
#include "game/UI/Resources/IHasResources.h"
#include "game/UI/Resources/ResourcesPanel.h"

namespace Corvane {
class UIController;
}

namespace Quellar::Scripts {

class GameResourcesController;
class PanelsConfig;
class UpgradeController;

/// Injection wires the buttons: expeditions show the sublevel panel, settings the settings panel, the
/// debug button and the level's debug line are switched off. The level's panels config decides whether
/// the rewards panel opens with it, whether the tasks button is bound (to nothing yet) and whether the
/// upgrades button shows; while it shows, its red dot and saucer icon follow `CanUpgradeAny` now and on
/// every change of `Money`. Reward effects fly to the second currency row only.
class MainStatePanel : public Corvane::UIPanel, public IHasResources {
public:
    void Initialize(Corvane::UIController* uiController, UpgradeController* upgrades,
                    engine::Container& container);
    void InitializePanelConfig(const PanelsConfig* config);
    void InitializeUpgrades(GameResourcesController* resources, UpgradeController* upgrades,
                            const PanelsConfig* config);
    /// Sets the red dot and the saucer icon from the upgrade controller.
    void RefreshUpgrades();

    bool TryGetResource(CurrencyType type, UIResourceContext& context) const override;

    ResourcesPanel* MainResources() const { return m_resourcesPanel.Get(); }
    ResourcesPanel* AdditionalResources() const { return m_resourcesPanelAdditional.Get(); }

    void InjectDependencies(engine::Container& container) override;
    void OnInjected() override;
    void OnDestroyed() override;

    template <class V>
    void VisitFields(V& v) {
        UIPanel::VisitFields(v);
        v("m_resourcesPanel", m_resourcesPanel);
        v("m_resourcesPanelAdditional", m_resourcesPanelAdditional);
        v("m_upgradesButton", m_upgradesButton);
        v("m_upgradeRedDot", m_upgradeRedDot);
        v("m_upgradeUfoAnimator", m_upgradeUfoAnimator);
        v("m_tasksButton", m_tasksButton);
        v("m_taskRedDot", m_taskRedDot);
        v("m_sublevelsButton", m_sublevelsButton);
        v("m_settingsButton", m_settingsButton);
        v("m_debugButton", m_debugButton);
        v("m_levelDebugInfo", m_levelDebugInfo);
    }

private:
    /// Calls `action` with this panel on each click of `button` while both live.
    template <class Action>
    void Bind(const engine::Ref<Corvane::UIButton>& button, Action action);
    /// Shows the panel of class `T` through the panel controller, or logs that the level has none.
    template <class T>
    void Open(bool withContainer);

    engine::Ref<ResourcesPanel> m_resourcesPanel;
    engine::Ref<ResourcesPanel> m_resourcesPanelAdditional;
    engine::Ref<Corvane::UIButton> m_upgradesButton;
    engine::Ref<Corvane::AnimatorElement> m_upgradeRedDot;
    engine::Ref<UpgradeUFOAnimator> m_upgradeUfoAnimator;
    engine::Ref<Corvane::UIButton> m_tasksButton;
    engine::Ref<Corvane::AnimatorElement> m_taskRedDot;
    engine::Ref<Corvane::UIButton> m_sublevelsButton;
    engine::Ref<Corvane::UIButton> m_settingsButton;
    engine::Ref<Corvane::UIButton> m_debugButton;
    engine::Ref<engine::SceneObject> m_levelDebugInfo;

    engine::Ref<Corvane::UIController> m_uiController;
    engine::Ref<engine::Container> m_diContainer;
    engine::Ref<UpgradeController> m_upgradeController;
    engine::Ref<GameResourcesController> m_resources;
    const PanelsConfig* m_panelsConfig = nullptr;
    engine::Subscription m_moneySubscription;
    std::vector<engine::Subscription> m_buttonSubscriptions;
};

}  // namespace Quellar::Scripts
