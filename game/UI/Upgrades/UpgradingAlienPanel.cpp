// The saucer-level purchase popup.
#include "game/UI/Upgrades/UpgradingAlienPanel.h"

#include <stdexcept>
#include <string>

#include "engine/assets/Instantiate.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "game/GameResources/GameResourcesController.h"
#include "game/UI/Upgrades/UpgradingAlienElement.h"
#include "game/Upgrades/UpgradeConfig.h"
#include "game/Upgrades/UpgradeController.h"

namespace Quellar::Scripts {

// Offers the saucer level after the current one and takes payment for it once. Initialize picks
// the level's entry, copies its price into m_costList, builds a line per cost and connects the
// button. Any wallet change re-evaluates the button through RefreshButton, and a click runs
// Upgrade, which spends the list and raises the event. The level itself is not changed here; that
// is left to whoever listens to OnUpgradeEvent.
void UpgradingAlienPanel::InjectDependencies(engine::Container& diContainer) {
    Corvane::UIPanel::InjectDependencies(diContainer);
    container = engine::Ref<engine::Container>(diContainer);
    resourcesController.Reset(diContainer.TryResolve<GameResourcesController>());
    m_upgradeConfig.Reset(diContainer.TryResolve<UpgradeConfig>());
    m_upgradeController.Reset(diContainer.TryResolve<UpgradeController>());
}

void UpgradingAlienPanel::OnInjected() {
    Corvane::UIPanel::OnInjected();
    Initialize(m_upgradeConfig.Get(), m_upgradeController.Get());
}

void UpgradingAlienPanel::OnDestroyed() {
    m_amountSubscription.Dispose();
    m_clickSubscription.Dispose();
    Corvane::UIPanel::OnDestroyed();
}

void UpgradingAlienPanel::Initialize(const UpgradeConfig* upgradeConfig,
                                     UpgradeController* upgradeController) {
    m_upgradeConfig.Reset(upgradeConfig);
    m_upgradeController.Reset(upgradeController);
    // Cleared first so that each failure below leaves nothing on offer: AllEnough and Upgrade both
    // return false while this is unset.
    m_hasNextLevel = false;
    m_costList.clear();
    if (!upgradeConfig || !upgradeController) {
        engine::WriteLog(engine::LogChannel::Error, "UpgradingAlienPanel: no saucer levels in this level");
    } else {
        // The level serves as an index into the configuration. With three entries, level 1 offers
        // entry 2, while level 2 gives next = 3, which is out of range and logged.
        const std::int32_t next = upgradeController->UpgradeLevel() + 1;
        const auto& levels = upgradeConfig->Context().Data();
        if (next < 0 || static_cast<std::size_t>(next) >= levels.size()) {
            engine::WriteLog(engine::LogChannel::Error, "UpgradingAlienPanel: there is no saucer level " +
                                                            std::to_string(next) + " to offer");
        } else {
            const UpgradePlayerData& data = levels[static_cast<std::size_t>(next)];
            m_hasNextLevel = true;
            // The lines, the button state and the payment all use this one copy, so the price
            // shown is the price taken.
            m_costList = data.CostList;
            if (engine::UiImage* icon = upgradeIcon.Get()) {
                if (const engine::SpriteAsset* sprite = data.UpgradeIcon.Get()) {
                    icon->SetSprite(sprite->GetSprite());
                }
            }
        }
    }
    m_amountSubscription.Dispose();
    // Listens to the wallet as a whole rather than to single currencies, since the price may span
    // several of them.
    if (GameResourcesController* wallet = resourcesController.Get()) {
        m_amountSubscription = wallet->OnAmountChanged().Subscribe(
            [self = engine::Ref<UpgradingAlienPanel>(this)](const GameResourcesController::Args&) {
                if (UpgradingAlienPanel* panel = self.Get()) {
                    panel->RefreshButton();
                }
            });
    }
    const engine::ObjectTemplate* prefab = upgradingAlienElementPrefab.Get();
    engine::Container* diContainer = container.Get();
    engine::SceneObject* parent = parentForElements.Get();
    // Reported only when there is a level to offer; without one, no lines are needed.
    if (m_hasNextLevel && (!prefab || !diContainer || !parent)) {
        engine::WriteLog(engine::LogChannel::Error,
                         "UpgradingAlienPanel: the panel needs a line template and a parent for the lines");
    } else if (m_hasNextLevel) {
        for (const CurrencyWithAmount& cost : m_costList) {
            engine::SceneObject& object = engine::Instantiate(*prefab, *diContainer, GetScene(), parent);
            auto* line = object.GetComponent<UpgradingAlienElement>();
            if (!line) {
                engine::WriteLog(engine::LogChannel::Error, "UpgradingAlienPanel: the line template '" +
                                                                prefab->Address() +
                                                                "' has no UpgradingAlienElement");
                object.Destroy();
                // The other lines would come from the same template and fail too.
                break;
            }
            // The line reads its wallet reference here, so it must have been injected by this
            // point.
            line->Initialize(cost);
            upgradingAlienElements.emplace_back(line);
        }
    }
    // Without this, a second Initialize would leave two handlers and one click would call Upgrade
    // twice.
    m_clickSubscription.Dispose();
    if (engine::Button* button = upgradeButton.Get()) {
        m_clickSubscription = button->ClickEvent().Subscribe([self = engine::Ref<UpgradingAlienPanel>(this)] {
            if (UpgradingAlienPanel* panel = self.Get()) {
                panel->Upgrade();
            }
        });
    }
    // Comes last because it depends on m_hasNextLevel and m_costList; it also switches the button
    // off when nothing is on offer.
    RefreshButton();
}

void UpgradingAlienPanel::TrackTransform(engine::Transform* target, Corvane::UpdateMode updateMode) {
    if (Corvane::AbstractWorldPanel* world = textAbstractWorldPanel.Get()) {
        world->TrackTransform(target, updateMode);
    }
}

// The button can be off while every line is green: with 100 held, two lines of 60 and 50 in the
// same currency are each covered, but together they need 110.
bool UpgradingAlienPanel::AllEnough() const {
    if (!m_hasNextLevel) {
        return false;
    }
    const GameResourcesController* wallet = resourcesController.Get();
    // The whole price at once: a currency listed twice must be covered for both lines together.
    return wallet && wallet->IsEnough(m_costList);
}

void UpgradingAlienPanel::RefreshButton() {
    // Once paid, the button stays off even if the wallet could cover the price again.
    const bool all = !m_paid && AllEnough();
    engine::Button* button = upgradeButton.Get();
    if (!button) {
        return;
    }
    button->SetInteractable(all);
    if (auto* image = button->GetObject().GetComponent<engine::UiImage>()) {
        // When the sprite for this state is missing, the image keeps its previous one.
        if (const engine::SpriteAsset* sprite = all ? spriteActive.Get() : spriteInactive.Get()) {
            image->SetSprite(sprite->GetSprite());
        }
    }
}

// TrySpend stands last in the condition, so the wallet is touched only after the other checks
// pass. A refusal still refreshes the button, bringing it in line with the wallet.
bool UpgradingAlienPanel::Upgrade() {
    GameResourcesController* wallet = resourcesController.Get();
    // Paid once: a second tap while the panel hides buys nothing more.
    if (m_paid || !m_hasNextLevel || !wallet || !wallet->TrySpend(m_costList)) {
        RefreshButton();
        return false;
    }
    // Set before the event, so a listener that calls Upgrade again is refused. A refresh triggered
    // by the spending itself still saw this as false, so the button is refreshed once more.
    m_paid = true;
    RefreshButton();
    m_onUpgrade.Invoke();
    return true;
}

std::vector<UpgradingAlienElement*> UpgradingAlienPanel::Lines() const {
    std::vector<UpgradingAlienElement*> lines;
    for (const engine::Ref<UpgradingAlienElement>& line : upgradingAlienElements) {
        if (UpgradingAlienElement* live = line.Get()) {
            lines.push_back(live);
        }
    }
    return lines;
}

}  // namespace Quellar::Scripts
