// The main HUD of a level.
#include "game/UI/Hud/MainStatePanel.h"

#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "framework/Animators/AnimatorsExtension.h"
#include "framework/UI/UIController.h"
#include "game/GameResources/GameResourcesController.h"
#include "game/Levels/LevelsConfig.h"
#include "game/UI/LevelPanels.h"
#include "game/UI/SettingsPanel.h"
#include "game/UI/Tasks/TaskPanel.h"
#include "game/Upgrades/UpgradeController.h"

namespace Quellar::Scripts {

// Connects the level's HUD to the services found in the container. `InjectDependencies` stores
// them, then `OnInjected` runs the setup in three steps: fixed buttons, panels config, upgrades.
// Clicks travel through `Bind` and `Open` to the panel controller, and money changes lead to
// `RefreshUpgrades`. The subscriptions are kept in members and ended in `OnDestroyed`.
void MainStatePanel::InjectDependencies(engine::Container& container) {
    UIPanel::InjectDependencies(container);
    m_diContainer = engine::Ref<engine::Container>(container);
    m_uiController = container.TryResolve<Corvane::UIController>();
    m_upgradeController = container.TryResolve<UpgradeController>();
    m_resources = container.TryResolve<GameResourcesController>();
    m_panelsConfig = container.TryResolve<PanelsConfig>();
}

void MainStatePanel::OnInjected() {
    UIPanel::OnInjected();
    // `Initialize` takes the container by reference, so it is skipped without one. The two later
    // steps take pointers and handle null themselves.
    if (engine::Container* container = m_diContainer.Get()) {
        Initialize(m_uiController.Get(), m_upgradeController.Get(), *container);
    }
    InitializePanelConfig(m_panelsConfig);
    InitializeUpgrades(m_resources.Get(), m_upgradeController.Get(), m_panelsConfig);
}

void MainStatePanel::OnDestroyed() {
    // The handlers are released before the base class tears down, so no click or money change
    // calls into a half-destroyed panel.
    m_moneySubscription.Dispose();
    for (engine::Subscription& subscription : m_buttonSubscriptions) {
        subscription.Dispose();
    }
    m_buttonSubscriptions.clear();
    UIPanel::OnDestroyed();
}

// An empty field, or a `UIButton` with no engine button behind it, is skipped without a log. Each
// call adds one more subscription, so binding the same button twice would run both actions on a
// click.
template <class Action>
void MainStatePanel::Bind(const engine::Ref<Corvane::UIButton>& button, Action action) {
    Corvane::UIButton* live = button.Get();
    engine::Button* engineButton = live ? live->Button() : nullptr;
    if (!engineButton) {
        return;
    }
    const engine::Ref<MainStatePanel> self(this);
    m_buttonSubscriptions.push_back(engineButton->ClickEvent().Subscribe([self, action] {
        if (MainStatePanel* panel = self.Get()) {
            action(*panel);
        }
    }));
}

template <class T>
void MainStatePanel::Open(bool withContainer) {
    Corvane::UIController* ui = m_uiController.Get();
    if (!ui) {
        return;
    }
    // The prefab is checked first, so a level without this panel gets a warning and `ShowPanel` is
    // not called.
    if (!ui->HasPrefab<T>()) {
        engine::WriteLog(engine::LogChannel::Warning,
                         "MainStatePanel: no " + engine::TypeNameOf<T>().Short + " panel in this game yet");
        return;
    }
    // `withContainer` decides whether the new panel is given this HUD's own container or null.
    ui->ShowPanel<T>(true, nullptr, 0, withContainer ? m_diContainer.Get() : nullptr);
}

void MainStatePanel::Initialize(Corvane::UIController* uiController, UpgradeController* upgrades,
                                engine::Container& container) {
    m_uiController = uiController;
    m_upgradeController = upgrades;
    m_diContainer = engine::Ref<engine::Container>(container);
    Bind(m_sublevelsButton, [](MainStatePanel& panel) { panel.Open<SublevelPanel>(false); });
    Bind(m_settingsButton, [](MainStatePanel& panel) { panel.Open<SettingsPanel>(false); });
    if (Corvane::UIButton* debug = m_debugButton.Get()) {
        debug->GetObject().SetActive(false);
    }
    if (engine::SceneObject* info = m_levelDebugInfo.Get()) {
        info->SetActive(false);
    }
}

void MainStatePanel::InitializePanelConfig(const PanelsConfig* config) {
    // Without a config neither the rewards nor the task panel opens, and the tasks button stays
    // unbound.
    if (!config) {
        return;
    }
    if (config->ShowBoosters()) {
        Open<RewardsPanel>(true);
    }
    if (config->ShowTasks()) {
        // The task list is a panel of its own on the main screen, opened with the HUD; the button
        // answers nothing.
        Bind(m_tasksButton, [](MainStatePanel&) {});
        Open<TaskPanel>(true);
    }
}

void MainStatePanel::InitializeUpgrades(GameResourcesController* resources, UpgradeController* upgrades,
                                        const PanelsConfig* config) {
    m_upgradeController = upgrades;
    Corvane::UIButton* button = m_upgradesButton.Get();
    // Here a missing config counts as yes, unlike in `InitializePanelConfig`, where it switches
    // the extras off.
    const bool show = config == nullptr || config->ShowUpgradesButton();
    if (button) {
        button->GetObject().SetActive(show);
    }
    // A hidden button needs no click handler or money subscription, so the red dot and saucer are
    // left as they are.
    if (!show) {
        return;
    }
    Bind(m_upgradesButton, [](MainStatePanel& panel) { panel.Open<UpgradesPanel>(true); });
    // Sets the icons for the current amount at once, without waiting for the first money change.
    RefreshUpgrades();
    if (resources) {
        const engine::Ref<MainStatePanel> self(this);
        m_moneySubscription =
            resources->GetResource(CurrencyType::Money)
                .SubscribeAmountChanged([self](const Corvane::GameResourceEventArgs<int32_t>&) {
                    if (MainStatePanel* panel = self.Get()) {
                        panel->RefreshUpgrades();
                    }
                });
    }
}

void MainStatePanel::RefreshUpgrades() {
    const UpgradeController* upgrades = m_upgradeController.Get();
    // A missing upgrade controller counts as nothing to upgrade, which turns both icons off.
    const bool canUpgrade = upgrades != nullptr && upgrades->CanUpgradeAny();
    if (Corvane::AnimatorElement* dot = m_upgradeRedDot.Get()) {
        Corvane::AnimatorsExtension::SetElementState(*dot, canUpgrade, true);
    }
    if (UpgradeUFOAnimator* ufo = m_upgradeUfoAnimator.Get()) {
        ufo->Activate(canUpgrade);
    }
}

bool MainStatePanel::TryGetResource(CurrencyType type, UIResourceContext& context) const {
    if (const ResourcesPanel* row = m_resourcesPanelAdditional.Get()) {
        return row->TryGetResource(type, context);
    }
    // The context is cleared so that a caller ignoring the false result finds no values from an
    // earlier query.
    context = {};
    return false;
}

}  // namespace Quellar::Scripts
