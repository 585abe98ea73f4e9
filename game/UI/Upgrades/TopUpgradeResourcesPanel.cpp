// The HUD strip with the price of the next saucer level.
#include "game/UI/Upgrades/TopUpgradeResourcesPanel.h"

#include <string>

#include "engine/assets/Instantiate.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "framework/Animators/AnimatorsExtension.h"
#include "game/Entities/EntitiesDatabase.h"
#include "game/GameResources/GameResourcesController.h"
#include "game/Upgrades/UpgradeConfig.h"

namespace Quellar::Scripts {

// Builds the price strip: the panel makes one line per currency of the cost list, and each line
// shows its amount and watches the wallet. A line gets its sprites and wallet through injection
// first, then its currency and amount from the panel. The wallet subscription leads back to
// CheckColor, which marks an amount that is covered.
void TopUpgradeResourceElement::InjectDependencies(engine::Container& container) {
    Corvane::SetAnimator::InjectDependencies(container);
    m_entitiesDatabase.Reset(container.TryResolve<EntitiesDatabase>());
    m_resourcesController.Reset(container.TryResolve<GameResourcesController>());
}

void TopUpgradeResourceElement::OnInjected() {
    Corvane::SetAnimator::OnInjected();
    Initialize(m_entitiesDatabase.Get(), m_resourcesController.Get());
}

// The subscription is a member and not tied to the object with AddTo, so it is ended here by hand.
void TopUpgradeResourceElement::OnDestroyed() {
    m_subscription.Dispose();
    Corvane::SetAnimator::OnDestroyed();
}

void TopUpgradeResourceElement::Initialize(const EntitiesDatabase* entitiesDatabase,
                                           GameResourcesController* resourcesController) {
    m_entitiesDatabase.Reset(entitiesDatabase);
    m_resourcesController.Reset(resourcesController);
}

// Uses the database and wallet stored by the other overload, so that one has to run first. Without
// a database the icon stays as it is, and without a wallet the number still shows but its color
// never changes.
void TopUpgradeResourceElement::Initialize(CurrencyType type, std::int32_t remain) {
    m_type = type;
    m_amount = remain;
    if (engine::Text* text = m_remain.Get()) {
        text->SetText(std::to_string(remain));
    }
    if (engine::UiImage* icon = m_icon.Get()) {
        if (const EntitiesDatabase* entities = m_entitiesDatabase.Get()) {
            if (const engine::Sprite* sprite =
                    entities->GetSprite(EntityGroup::Currency, static_cast<int>(type)).GetImage()) {
                icon->SetSprite(*sprite);
            }
        }
    }
    // A line given another currency must stop listening to the old one before it follows the new
    // one.
    m_subscription.Dispose();
    if (GameResourcesController* wallet = m_resourcesController.Get()) {
        m_subscription = wallet->GetResource(type).SubscribeAmountChanged(
            [self = engine::Ref<TopUpgradeResourceElement>(this)](const GameResourcesController::Args&) {
                if (TopUpgradeResourceElement* line = self.Get()) {
                    line->CheckColor();
                }
            });
    }
    // The subscription reports changes only, so an amount the wallet already covers has to be
    // checked once here.
    CheckColor();
}

void TopUpgradeResourceElement::CheckColor() {
    const GameResourcesController* wallet = m_resourcesController.Get();
    engine::Text* text = m_remain.Get();
    // There is no branch back to the first color: with 50 needed and a wallet going 40, 60, 30,
    // the text turns at 60 and stays that way.
    if (wallet && text && wallet->GetResource(m_type).HasEnough(m_amount)) {
        text->SetColor(m_completeColor);
    }
}

void TopUpgradeResourcesPanel::Initialize(engine::Container& container, const UpgradePlayerData& data) {
    m_diContainer = engine::Ref<engine::Container>(container);
    // A copy of the cost list, so the panel does not depend on how long data lives.
    m_data = data.CostList;
    Corvane::SetAnimator* parent = m_elementsParent.Get();
    if (parent) {
        // Old lines go before the template is checked, so a panel with a parent but no template
        // ends up empty instead of showing an outdated price.
        parent->RemoveAll<TopUpgradeResourceElement>(
            [](TopUpgradeResourceElement& line) { line.GetObject().Destroy(); });
    }
    m_lines.clear();
    const engine::ObjectTemplate* prefab = m_element.Get();
    if (!parent || !prefab) {
        engine::WriteLog(
            engine::LogChannel::Error,
            "TopUpgradeResourcesPanel: the panel needs a line template and a parent for the lines");
        return;
    }
    for (const CurrencyWithAmount& cost : m_data) {
        engine::SceneObject& object =
            engine::Instantiate(*prefab, container, GetScene(), &parent->GetObject());
        auto* line = object.GetComponent<TopUpgradeResourceElement>();
        if (!line) {
            engine::WriteLog(engine::LogChannel::Error, "TopUpgradeResourcesPanel: the line template '" +
                                                            prefab->Address() +
                                                            "' has no TopUpgradeResourceElement");
            // The other costs would use the same template and fail alike, so the loop ends after
            // removing the object just made.
            object.Destroy();
            return;
        }
        line->Initialize(cost.Type, cost.Amount);
        parent->AddChild(*line);
        m_lines.emplace_back(line);
    }
    Corvane::AnimatorsExtension::SetElementState(*parent, true, true);
}

std::vector<TopUpgradeResourceElement*> TopUpgradeResourcesPanel::Lines() const {
    std::vector<TopUpgradeResourceElement*> lines;
    for (const engine::Ref<TopUpgradeResourceElement>& line : m_lines) {
        // Handles of destroyed lines are skipped, so the result can be shorter than the price list
        // but keeps its order.
        if (TopUpgradeResourceElement* live = line.Get()) {
            lines.push_back(live);
        }
    }
    return lines;
}

}  // namespace Quellar::Scripts
