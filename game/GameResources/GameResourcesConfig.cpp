// The currency settings.
#include "game/GameResources/GameResourcesConfig.h"

#include <stdexcept>
#include <string_view>

#include "engine/ui/Text.h"

namespace Quellar::Scripts {

namespace {

/// `mask` with every "{0}" replaced by `first` and every "{1}" by `second`.
std::string FormatMask(std::string_view mask, const std::string& first, const std::string& second) {
    std::string out;
    for (std::size_t at = 0; at < mask.size(); ++at) {
        // A placeholder takes three characters, so a cut-off "{0" at the end of the mask is copied
        // as plain text, as is "{2}".
        if (mask[at] == '{' && at + 2 < mask.size() && mask[at + 2] == '}' &&
            (mask[at + 1] == '0' || mask[at + 1] == '1')) {
            out += mask[at + 1] == '0' ? first : second;
            // For a placeholder at 4 this moves to its closing brace at 6, and the loop's
            // increment goes on to 7. The inserted value is not scanned, so braces in it stay as
            // they are.
            at += 2;
            continue;
        }
        out += mask[at];
    }
    return out;
}

}  // namespace

const CurrencyContext* GameResourcesConfig::FindSettings(CurrencyType type) const {
    for (const CurrencyContext& context : m_settings) {
        if (context.Type == type) {
            // Points into `m_settings`, so a later `AddSettings` can invalidate it.
            return &context;
        }
    }
    return nullptr;
}

const SpriteInfo& GameResourcesConfig::GetSprite(CurrencyType type) const {
    const CurrencyContext* context = FindSettings(type);
    if (!context) {
        throw std::out_of_range("GameResourcesConfig::GetSprite: the currency " +
                                std::to_string(static_cast<std::int32_t>(type)) + " has no settings entry");
    }
    const SpriteDatabase* sprites = m_spriteDatabase.Get();
    if (!sprites) {
        throw std::logic_error("GameResourcesConfig::GetSprite: no sprite database");
    }
    // A missing settings entry or database throws above, but a `SpriteIndex` that the database
    // lacks only yields its placeholder.
    return sprites->GetSprite(context->SpriteIndex);
}

GameResourcesConfig::RewardText GameResourcesConfig::FormatAsReward(const CurrencyWithAmount& reward) const {
    const SpriteInfo& sprite = GetSprite(reward.Type);
    const engine::SpriteSheetAsset* sheet = sprite.SpriteAsset.Get();
    // Without a sheet the first half is null, yet the text is still built from the mask.
    return {sheet ? sheet->Sprites() : nullptr,
            FormatMask(m_rewardMask, std::to_string(reward.Amount), std::to_string(sprite.SpriteAssetIndex))};
}

void GameResourcesConfig::FormatAsReward(engine::Text& text, const CurrencyWithAmount& reward) const {
    // Both halves are built before the label is touched, so an exception from `GetSprite` leaves
    // it as it was.
    RewardText formatted = FormatAsReward(reward);
    text.SetSpriteSheet(std::move(formatted.first));
    text.SetText(std::move(formatted.second));
}

float GameResourcesConfig::GetResourceCost(CurrencyType typeGet, CurrencyType typeGive) const {
    const CostExchangeConfig* exchange = m_costExchangeConfig.Get();
    return exchange ? exchange->GetCost(typeGet, typeGive) : 1.0f;
}

}  // namespace Quellar::Scripts
