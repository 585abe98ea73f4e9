// The world pay-in panel of a construction site or the rocket: one element per needed currency.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/base/Object.h"
#include "engine/base/OrderedMap.h"
#include "engine/core/Transform.h"
#include "engine/data/AssetRef.h"
#include "engine/reactive/Event.h"
#include "engine/reactive/Subscription.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAssets.h"
#include "framework/UI/AbstractWorldPanel.h"
#include "framework/UI/UIPanel.h"
#include "game/Construction/ConstructionModel.h"
#include "game/UI/Construction/RequirementsElement.h"

namespace Quellar::Scripts {

/// Lists the needed currencies and lowers the caller's remaining amounts as the player pays. Raises
/// `AnyPaidEvent(paid)` on every payment, `AnyBeenPaidEvent` when that payment finished its currency, and
/// `AllBeenPaidEvent` once per `Initialize`, after the payment scroll that leaves nothing to pay.
class ResourceRequirementsPanel : public Corvane::UIPanel {
public:
    /// Rebuilds the elements: one per currency of `needed` (a repeated currency once), each following
    /// `remain` of its currency. Throws `std::invalid_argument` for a currency `remain` lacks.
    void Initialize(const std::vector<CurrencyWithAmount>& needed, const RemainMap& remain);
    void TrackTransform(engine::Transform* target, Corvane::UpdateMode updateMode);
    void SetTitle(const std::string& title);
    /// Pays every element with something left to pay of which the player owns some.
    void Pay();

    engine::Event<std::int32_t>& AnyPaidEvent() { return m_anyPaid; }
    engine::Event<>& AnyBeenPaidEvent() { return m_anyBeenPaid; }
    engine::Event<>& AllBeenPaidEvent() { return m_allBeenPaid; }

    const engine::OrderedMap<CurrencyType, engine::Ref<RequirementsElement>>& Elements() const {
        return elementsDictionary;
    }
    RequirementsElement* GetElement(CurrencyType type) const;
    engine::Text* TitleText() const { return titleText.Get(); }
    Corvane::AbstractWorldPanel* WorldPanel() const { return textAbstractWorldPanel.Get(); }

    void InjectDependencies(engine::Container& container) override;

    template <class V>
    void VisitFields(V& v) {
        UIPanel::VisitFields(v);
        v("textAbstractWorldPanel", textAbstractWorldPanel);
        v("titleText", titleText);
        v("requirementsElementPrefab", requirementsElementPrefab);
        v("parentForElements", parentForElements);
        v("spriteActive", m_spriteActiveField);
        v("spriteActiveName", m_spriteActiveName);
        v("spriteInactive", m_spriteInactiveField);
        v("spriteInactiveName", m_spriteInactiveName);
    }

private:
    void DestroyElements();
    void OnRequirementsChanged(CurrencyType type, std::int32_t paid);
    void PaymentCheck();

    engine::Ref<Corvane::AbstractWorldPanel> textAbstractWorldPanel;
    engine::Ref<engine::Text> titleText;
    engine::AssetRef<engine::ObjectTemplate> requirementsElementPrefab;
    engine::Ref<engine::SceneObject> parentForElements;
    // Authored with the panel, read by nothing here.
    std::optional<engine::Sprite> spriteActive;
    std::optional<engine::Sprite> spriteInactive;
    std::string m_spriteActiveName;
    std::string m_spriteInactiveName;
    engine::UiSpriteField m_spriteActiveField{spriteActive, m_spriteActiveName};
    engine::UiSpriteField m_spriteInactiveField{spriteInactive, m_spriteInactiveName};

    engine::Ref<engine::Container> container;
    bool allBeenPaid = false;
    RemainMap paidDictionary;
    engine::OrderedMap<CurrencyType, engine::Ref<RequirementsElement>> elementsDictionary;
    std::vector<engine::Subscription> m_elementSubscriptions;
    engine::Event<std::int32_t> m_anyPaid;
    engine::Event<> m_anyBeenPaid;
    engine::Event<> m_allBeenPaid;
};

}  // namespace Quellar::Scripts
