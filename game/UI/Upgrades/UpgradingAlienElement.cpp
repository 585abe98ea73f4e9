// One price line of the saucer-level purchase.
#include "game/UI/Upgrades/UpgradingAlienElement.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "game/GameResources/GameResourcesConfig.h"
#include "game/GameResources/GameResourcesController.h"

namespace Quellar::Scripts {

// Shows one currency of a price and follows the wallet. Injection must come before Initialize,
// which reads the injected wallet, stores the cost, subscribes to that currency and displays the
// present amount. Later changes go through ShowAmount, which sets both text and colour, and are
// then announced to listeners.
void UpgradingAlienElement::InjectDependencies(engine::Container& container) {
    engine::Component::InjectDependencies(container);
    gameResourcesController.Reset(container.TryResolve<GameResourcesController>());
    gameResourcesConfig.Reset(container.TryResolve<GameResourcesConfig>());
}

void UpgradingAlienElement::OnDestroyed() {
    m_subscription.Dispose();
}

// Only the held part is shortened: 999 stays "999", 1500 becomes "2k" and 2500 also "2k", so 1500
// held against 2000 reads "2k/2000".
std::string UpgradingAlienElement::FormatLine(std::int32_t held, std::int32_t needed) {
    std::string part;
    if (held <= 999) {
        part = std::to_string(held);
    } else {
        // Single-precision thousands, rounded to the nearest whole number with halves to even.
        const float thousands = static_cast<float>(held) / 1000.0f;
        part = std::to_string(static_cast<long long>(std::nearbyint(thousands))) + "k";
    }
    return part + "/" + std::to_string(needed);
}

void UpgradingAlienElement::Initialize(const CurrencyWithAmount& currency) {
    // Set before any ShowAmount call, which uses the cost for both text and colour.
    costAmount = currency.Amount;
    m_type = currency.Type;
    // Ends the subscription to the previous currency, even when no wallet is found below.
    m_subscription.Dispose();
    GameResourcesController* wallet = gameResourcesController.Get();
    m_hasResource = wallet != nullptr;
    if (!wallet) {
        engine::WriteLog(engine::LogChannel::Error,
                         "UpgradingAlienElement: no wallet to read the price against");
        ShowAmount(0);
        return;
    }
    m_subscription = wallet->GetResource(m_type).SubscribeAmountChanged(
        [self = engine::Ref<UpgradingAlienElement>(this)](const GameResourcesController::Args& args) {
            if (UpgradingAlienElement* line = self.Get()) {
                // The text is updated before the event, so listeners that read the line see the
                // new amount.
                line->ShowAmount(args.PostActionAmount);
                line->m_onResourcesUpdated.Invoke();
            }
        });
    if (engine::UiImage* icon = iconImage.Get()) {
        if (const GameResourcesConfig* config = gameResourcesConfig.Get()) {
            if (const engine::Sprite* sprite = config->GetSprite(m_type).GetImage()) {
                icon->SetSprite(*sprite);
            }
        }
    }
    ShowAmount(wallet->GetResource(m_type).Amount());
}

bool UpgradingAlienElement::IsEnough() const {
    const GameResourcesController* wallet = gameResourcesController.Get();
    return m_hasResource && wallet && wallet->GetResource(m_type).HasEnough(costAmount);
}

// Takes this line's cost alone; the panel spends its whole list in one TrySpend instead.
bool UpgradingAlienElement::Pay() {
    GameResourcesController* wallet = gameResourcesController.Get();
    return m_hasResource && wallet && wallet->GetResource(m_type).TryGet(costAmount);
}

void UpgradingAlienElement::ShowAmount(std::int32_t amount) {
    engine::Text* text = textElement.Get();
    if (!text) {
        return;
    }
    text->SetText(FormatLine(amount, costAmount));
    // Compares the exact amounts, not the rounded text: "2k/2000" stays white at 1500 held.
    // Without a wallet the line is white even for a cost of 0.
    const bool enough = m_hasResource && amount >= costAmount;
    text->SetColor(enough ? glm::vec4(0.0f, 1.0f, 0.0f, 1.0f) : glm::vec4(1.0f, 1.0f, 1.0f, 1.0f));
}

std::string UpgradingAlienElement::Text() const {
    const engine::Text* text = textElement.Get();
    return text ? text->GetText() : std::string();
}

}  // namespace Quellar::Scripts
