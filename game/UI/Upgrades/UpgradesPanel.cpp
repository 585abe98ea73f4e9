// The parameter shop.
#include "game/UI/Upgrades/UpgradesPanel.h"

#include <algorithm>
#include <cstddef>

#include "engine/assets/Instantiate.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "game/Controllers/GameEvent.h"
#include "game/Controllers/SignalController.h"
#include "game/GameResources/GameResourcesConfig.h"
#include "game/GameResources/GameResourcesController.h"
#include "game/UI/Upgrades/UpgradeElement.h"
#include "game/Upgrades/UpgradeController.h"

namespace Quellar::Scripts {

// Builds the shop when injection finishes and keeps it current through two separate paths.
// Injection stores the collaborators and OnInjected passes them to Initialize, which creates the
// rows and collects in m_gameResources the currencies their next steps cost. A wallet change comes
// in through m_amountSubscription and updates the rows and the amounts in the strip, leaving the
// currency list alone. An upgrade event from a row recomputes that list, because the next step may
// ask for other currencies. References are looked up again at each use, and those that yield null
// are skipped.
void UpgradesPanel::InjectDependencies(engine::Container& container) {
    Corvane::UIPanel::InjectDependencies(container);
    m_container = engine::Ref<engine::Container>(container);
    m_upgradeController.Reset(container.TryResolve<UpgradeController>());
    m_resources.Reset(container.TryResolve<GameResourcesController>());
    m_signalController.Reset(container.TryResolve<SignalController>());
    m_resourcesConfig.Reset(container.TryResolve<GameResourcesConfig>());
}

void UpgradesPanel::OnInjected() {
    Corvane::UIPanel::OnInjected();
    if (engine::Container* container = m_container.Get()) {
        Initialize(*container, m_upgradeController.Get(), m_resources.Get(), m_signalController.Get());
    }
}

void UpgradesPanel::OnDestroyed() {
    // Disposed before the base class tears down, so no amount change reaches a half-destroyed
    // panel.
    m_amountSubscription.Dispose();
    Corvane::UIPanel::OnDestroyed();
}

void UpgradesPanel::Initialize(engine::Container& container, UpgradeController* upgradeController,
                               GameResourcesController* resourcesController,
                               SignalController* signalController) {
    m_container = engine::Ref<engine::Container>(container);
    m_upgradeController.Reset(upgradeController);
    m_resources.Reset(resourcesController);
    m_signalController.Reset(signalController);
    // Dropped before the null check below: otherwise a call without a wallet would leave the panel
    // listening to the previous one.
    m_amountSubscription.Dispose();
    if (resourcesController) {
        m_amountSubscription = resourcesController->OnAmountChanged().Subscribe(
            [self = engine::Ref<UpgradesPanel>(this)](const GameResourcesController::Args&) {
                if (UpgradesPanel* panel = self.Get()) {
                    panel->OnAmountChanged();
                }
            });
    }
    // Not fatal: without an upgrade controller no row is built, the currency list stays empty and
    // the strip ends up hidden.
    if (!upgradeController) {
        engine::WriteLog(engine::LogChannel::Warning, "UpgradesPanel: no upgrade controller in this level");
    }
    const engine::ObjectTemplate* prefab = m_upgradeElementPrefab.Get();
    Corvane::SetAnimator* parent = m_elementsParent.Get();
    if (upgradeController && (!prefab || !parent)) {
        engine::WriteLog(engine::LogChannel::Error,
                         "UpgradesPanel: the panel needs a row template and a parent for the rows");
    }
    // AddNextStepCurrencies only appends, so the list has to start empty.
    m_gameResources.clear();
    if (upgradeController && prefab && parent) {
        // A copy: a row's set-up may notify and rebuild the controller's list.
        const std::vector<CurrentUpgradeInfo> infos = upgradeController->ParameterInfos();
        for (const CurrentUpgradeInfo& info : infos) {
            engine::SceneObject& object =
                engine::Instantiate(*prefab, container, GetScene(), &parent->GetObject());
            auto* row = object.GetComponent<UpgradeElement>();
            if (!row) {
                engine::WriteLog(
                    engine::LogChannel::Error,
                    "UpgradesPanel: the row template '" + prefab->Address() + "' has no UpgradeElement");
                object.Destroy();
                // Every row comes from the same template, so the remaining ones would fail in the
                // same way.
                break;
            }
            row->Initialize(*upgradeController, info);
            // A row's upgrade can change which currencies come next, so it needs RefreshStrip;
            // FillStrip alone would show the old list.
            row->OnUpgradeEvent()
                .Subscribe([self = engine::Ref<UpgradesPanel>(this)] {
                    if (UpgradesPanel* panel = self.Get()) {
                        panel->RefreshStrip();
                    }
                })
                .AddTo(*row);
            parent->AddChild(*row);
            m_rows.emplace_back(row);
            AddNextStepCurrencies(info);
        }
    }
    // Hiding comes first because FillStrip only switches labels on; labels beyond the new list
    // would otherwise stay visible.
    HideStrip();
    FillStrip();
}

// Adds the currencies of the step after the current one, skipping those already listed. With three
// steps, CurrentStep 0 reads entry 1, while CurrentStep 2 gives next = 3 and adds nothing. Prices
// in A and B followed by prices in B and C leave A, B, C.
void UpgradesPanel::AddNextStepCurrencies(const CurrentUpgradeInfo& info) {
    const std::size_t next = static_cast<std::size_t>(info.CurrentStep) + 1;
    // The sign test is needed besides the size test: a CurrentStep of -1 wraps to next = 0, which
    // would pass as a valid index.
    if (info.CurrentStep < 0 || next >= info.Context.DataContext.size()) {
        return;  // fully upgraded: nothing to pay for
    }
    for (const CurrencyWithAmount& cost : info.Context.DataContext[next].Price) {
        if (std::find(m_gameResources.begin(), m_gameResources.end(), cost.Type) == m_gameResources.end()) {
            m_gameResources.push_back(cost.Type);
        }
    }
}

void UpgradesPanel::HideStrip() {
    for (const engine::Ref<CostElement>& element : m_costElements) {
        if (CostElement* live = element.Get()) {
            live->GetObject().SetActive(false);
        }
    }
}

void UpgradesPanel::FillStrip() {
    GameResourcesController* wallet = m_resources.Get();
    // Currencies and labels are paired by index and the shorter list ends the loop: four
    // currencies with three labels leave the fourth out.
    for (std::size_t i = 0; i < m_gameResources.size() && i < m_costElements.size(); ++i) {
        CostElement* element = m_costElements[i].Get();
        if (!element) {
            // A missing label uses up its index, so its currency is not shown and the later ones
            // keep their places.
            continue;
        }
        // The strip's labels sit below the panel, so the panel's set-up runs before their injection.
        element->Initialize(wallet, m_resourcesConfig.Get());
        element->GetObject().SetActive(true);
        const CurrencyType type = m_gameResources[i];
        // Without a wallet the label shows 0.
        element->UpdateInfo({type, wallet ? wallet->GetResource(type).Amount() : 0});
    }
}

// Recomputes the list from the controller's present steps. The loop body only reads each info and
// appends to m_gameResources, so it cannot disturb the controller's list as row set-up can. The
// list may have shrunk, hence the hiding before the fill.
void UpgradesPanel::RefreshStrip() {
    m_gameResources.clear();
    if (const UpgradeController* upgrades = m_upgradeController.Get()) {
        for (const CurrentUpgradeInfo& info : upgrades->ParameterInfos()) {
            AddNextStepCurrencies(info);
        }
    }
    HideStrip();
    FillStrip();
}

void UpgradesPanel::OnAmountChanged() {
    for (const engine::Ref<UpgradeElement>& row : m_rows) {
        if (UpgradeElement* live = row.Get()) {
            live->ForceUpdateInfo();
        }
    }
    // Amounts do not affect which currencies are listed, so the visible labels are refilled
    // without being hidden first.
    FillStrip();
}

std::vector<Corvane::UIButton*> UpgradesPanel::ExitButtons() const {
    std::vector<Corvane::UIButton*> buttons;
    for (const engine::Ref<Corvane::UIButton>& button : m_exitButtons) {
        if (Corvane::UIButton* live = button.Get()) {
            buttons.push_back(live);
        }
    }
    return buttons;
}

void UpgradesPanel::PreExit(Corvane::UIButton& exitButton) {
    (void)exitButton;
    if (SignalController* signals = m_signalController.Get()) {
        signals->SendGameEvent(GameEvent::UpgradesClosed);
    }
}

// Rows that are gone are left out, so an index here matches the configuration order only while all
// of them live.
std::vector<UpgradeElement*> UpgradesPanel::Rows() const {
    std::vector<UpgradeElement*> rows;
    for (const engine::Ref<UpgradeElement>& row : m_rows) {
        if (UpgradeElement* live = row.Get()) {
            rows.push_back(live);
        }
    }
    return rows;
}

// Unlike Rows, this keeps null entries, so that index i still belongs to entry i of
// StripCurrencies; callers must check for null.
std::vector<CostElement*> UpgradesPanel::StripElements() const {
    std::vector<CostElement*> elements;
    for (const engine::Ref<CostElement>& element : m_costElements) {
        elements.push_back(element.Get());
    }
    return elements;
}

}  // namespace Quellar::Scripts
