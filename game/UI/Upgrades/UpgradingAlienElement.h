// One price line of the saucer-level purchase: the held amount of a currency over the amount needed.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "engine/reactive/Event.h"
#include "engine/reactive/Subscription.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/GameResources/CurrencyType.h"

namespace Quellar::Scripts {

class GameResourcesConfig;
class GameResourcesController;

/// Reads "{held}/{needed}", green while the wallet holds enough, white otherwise; a held amount above 999
/// shows in thousands ("2k", halves to even). Follows every change of its currency.
class UpgradingAlienElement : public engine::Component {
public:
    /// Raised after the line has shown a new amount.
    engine::Event<>& OnResourcesUpdatedEvent() { return m_onResourcesUpdated; }

    /// The line of `currency`: its icon, its needed amount, the held amount now and on every change.
    void Initialize(const CurrencyWithAmount& currency);
    /// Whether the wallet holds the needed amount.
    bool IsEnough() const;
    /// Takes the needed amount (all or nothing); false when the wallet is short.
    bool Pay();
    CurrencyType Type() const { return m_type; }
    std::int32_t CostAmount() const { return costAmount; }
    std::string Text() const;

    /// "{held}/{needed}" for a held amount `held`.
    static std::string FormatLine(std::int32_t held, std::int32_t needed);

    void InjectDependencies(engine::Container& container) override;
    void OnDestroyed() override;

    template <class V>
    void VisitFields(V& v) {
        v("textElement", textElement);
        v("iconImage", iconImage);
    }

private:
    void ShowAmount(std::int32_t amount);

    engine::Ref<engine::Text> textElement;
    engine::Ref<engine::UiImage> iconImage;
    engine::Ref<GameResourcesController> gameResourcesController;
    engine::Ref<const GameResourcesConfig> gameResourcesConfig;
    std::int32_t costAmount = 0;
    CurrencyType m_type = CurrencyType::Reserved;
    bool m_hasResource = false;
    engine::Subscription m_subscription;
    engine::Event<> m_onResourcesUpdated;
};

}  // namespace Quellar::Scripts
