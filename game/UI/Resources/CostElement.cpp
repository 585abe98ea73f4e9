// The price label.
#include "game/UI/Resources/CostElement.h"

#include "engine/base/CompositeFormat.h"
#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "game/GameResources/GameResourcesConfig.h"
#include "game/GameResources/GameResourcesController.h"

namespace Quellar::Scripts {

// Shows a price by turning a currency and an amount into an icon and masked text. The config
// resolved at injection supplies the sprite and its inline index. UpdateInfo sets the icon and
// passes the index to UpdateAmount, which remembers it so that later calls with only an amount
// keep the same currency.
void CostElement::InjectDependencies(engine::Container& container) {
    Corvane::SetAnimator::InjectDependencies(container);
    m_gameResourcesController.Reset(container.TryResolve<GameResourcesController>());
    m_config.Reset(container.TryResolve<GameResourcesConfig>());
}

void CostElement::OnInjected() {
    Initialize(m_gameResourcesController.Get(), m_config.Get());
}

void CostElement::Initialize(GameResourcesController* controller, const GameResourcesConfig* config) {
    m_gameResourcesController.Reset(controller);
    m_config.Reset(config);
}

void CostElement::UpdateInfo(const CurrencyWithAmount& cost) {
    const GameResourcesConfig* config = m_config.Get();
    if (!config) {
        engine::WriteLog(engine::LogChannel::Error, "CostElement on '" + GetObject().Name() +
                                                        "' has no currency config to show a cost with");
        return;
    }
    const SpriteInfo& info = config->GetSprite(cost.Type);
    if (engine::UiImage* image = m_image.Get()) {
        // A currency without an image leaves the sprite shown before; the amount is written either
        // way.
        if (const engine::Sprite* sprite = info.GetImage()) {
            image->SetSprite(*sprite);
        }
    }
    UpdateAmount(cost.Amount, info.SpriteAssetIndex);
}

void CostElement::UpdateAmount(std::int32_t amount, int index) {
    // Stored before the text check, so the index is kept even when there is no label.
    spriteIndex = index;
    engine::Text* text = m_text.Get();
    if (!text) {
        return;
    }
    // With mask "{0} / {1}", amount 250 and index 3 give "250 / 3". A mask that fails to format
    // throws before SetText, so the old text stays.
    try {
        text->SetText(engine::Format(m_amountMask, amount, index));
    } catch (const engine::FormatError& error) {
        engine::WriteLog(
            engine::LogChannel::Error,
            "CostElement on '" + GetObject().Name() + "': the mask cannot show the amount: " + error.what());
    }
}

void CostElement::UpdateAmount(std::int32_t amount) {
    UpdateAmount(amount, spriteIndex);
}

}  // namespace Quellar::Scripts
