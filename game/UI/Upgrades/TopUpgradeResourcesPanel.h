// The HUD strip with the price of the next saucer level, one line per currency.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/base/Color.h"
#include "engine/base/Object.h"
#include "engine/data/AssetRef.h"
#include "engine/reactive/Subscription.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/Animators/SetAnimator.h"
#include "framework/UI/UIPanel.h"
#include "game/GameResources/CurrencyType.h"

namespace Quellar::Scripts {

class EntitiesDatabase;
class GameResourcesController;
struct UpgradePlayerData;

/// One currency of the price: its icon and the fixed amount needed, which turns `m_completeColor` once
/// the wallet holds it (and stays so).
class TopUpgradeResourceElement : public Corvane::SetAnimator {
public:
    /// The injection method: the sprites and the wallet.
    void Initialize(const EntitiesDatabase* entitiesDatabase, GameResourcesController* resourcesController);
    void Initialize(CurrencyType type, std::int32_t remain);

    CurrencyType Type() const { return m_type; }
    std::int32_t Amount() const { return m_amount; }
    engine::Text* RemainText() const { return m_remain.Get(); }

    void InjectDependencies(engine::Container& container) override;
    void OnInjected() override;
    void OnDestroyed() override;

    template <class V>
    void VisitFields(V& v) {
        Corvane::SetAnimator::VisitFields(v);
        v("m_icon", m_icon);
        v("m_remain", m_remain);
        v("m_completeColor", m_completeColor);
    }

private:
    void CheckColor();

    engine::Ref<engine::UiImage> m_icon;
    engine::Ref<engine::Text> m_remain;
    glm::vec4 m_completeColor{0.3f, 1.0f, 0.3f, 1.0f};
    engine::Ref<const EntitiesDatabase> m_entitiesDatabase;
    engine::Ref<GameResourcesController> m_resourcesController;
    std::int32_t m_amount = 0;
    CurrencyType m_type = CurrencyType::Reserved;
    engine::Subscription m_subscription;
};

/// Shows one `TopUpgradeResourceElement` per entry of a saucer level's price, in order; a new
/// `Initialize` replaces the lines.
class TopUpgradeResourcesPanel : public Corvane::UIPanel {
public:
    void Initialize(engine::Container& container, const UpgradePlayerData& data);

    std::vector<TopUpgradeResourceElement*> Lines() const;

    template <class V>
    void VisitFields(V& v) {
        Corvane::UIPanel::VisitFields(v);
        v("m_element", m_element);
        v("m_elementsParent", m_elementsParent);
    }

private:
    engine::AssetRef<engine::ObjectTemplate> m_element;
    engine::Ref<Corvane::SetAnimator> m_elementsParent;
    std::vector<CurrencyWithAmount> m_data;
    engine::Ref<engine::Container> m_diContainer;
    std::vector<engine::Ref<TopUpgradeResourceElement>> m_lines;
};

}  // namespace Quellar::Scripts
