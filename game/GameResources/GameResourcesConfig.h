// The authored currency settings: a sprite and a value per currency, the reward text and exchange rates.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetRef.h"
#include "engine/render/Texture.h"
#include "game/Entities/SpriteDatabase.h"
#include "game/GameResources/CostExchangeConfig.h"
#include "game/GameResources/CurrencyType.h"

namespace engine {
class Text;
}

namespace Quellar::Scripts {

/// The settings of one currency: its value and the key of its sprite in the sprite database.
struct CurrencyContext {
    CurrencyType Type = CurrencyType::Reserved;
    int Cost = 0;
    int SpriteIndex = 0;

    template <class V>
    void VisitFields(V& v) {
        v("Type", Type);
        v("Cost", Cost);
        v("SpriteIndex", SpriteIndex);
    }
};

class GameResourcesConfig : public engine::ConfigAsset {
public:
    /// A reward text and the sheet its inline sprite comes from.
    using RewardText = std::pair<std::shared_ptr<const std::vector<engine::Sprite>>, std::string>;

    const CostExchangeConfig* GetCostExchangeConfig() const { return m_costExchangeConfig.Get(); }
    const SpriteDatabase* GetSpriteDatabase() const { return m_spriteDatabase.Get(); }
    const std::vector<CurrencyContext>& Settings() const { return m_settings; }
    const std::string& RewardMask() const { return m_rewardMask; }

    /// The first settings entry of `type`, or null.
    const CurrencyContext* FindSettings(CurrencyType type) const;
    /// The sprite of the first settings entry of `type`; throws `std::out_of_range` when `type` has no
    /// entry (every displayed currency needs one) and `std::logic_error` without a sprite database.
    const SpriteInfo& GetSprite(CurrencyType type) const;
    /// The sheet of the currency's sprite and the reward mask with {0} the amount and {1} the sprite's
    /// index in that sheet ("Get 30<sprite index="2">").
    RewardText FormatAsReward(const CurrencyWithAmount& reward) const;
    /// Shows `reward` in `text`: its sprite sheet and its text.
    void FormatAsReward(engine::Text& text, const CurrencyWithAmount& reward) const;
    /// `CostExchangeConfig.GetCost(typeGet, typeGive)`; 1 without an exchange config.
    float GetResourceCost(CurrencyType typeGet, CurrencyType typeGive) const;

    GameResourcesConfig& SetSpriteDatabase(SpriteDatabase& database) {
        m_spriteDatabase.Bind(database);
        return *this;
    }
    GameResourcesConfig& SetCostExchangeConfig(CostExchangeConfig& config) {
        m_costExchangeConfig.Bind(config);
        return *this;
    }
    GameResourcesConfig& AddSettings(CurrencyContext context) {
        m_settings.push_back(context);
        return *this;
    }

    template <class V>
    void VisitFields(V& v) {
        v("m_costExchangeConfig", m_costExchangeConfig);
        v("m_spriteDatabase", m_spriteDatabase);
        v("m_rewardMask", m_rewardMask);
        v("m_settings", m_settings);
    }

private:
    engine::AssetRef<CostExchangeConfig> m_costExchangeConfig;
    engine::AssetRef<SpriteDatabase> m_spriteDatabase;
    std::string m_rewardMask = "Get {0}<sprite index=\"{1}\">";
    std::vector<CurrencyContext> m_settings;
};

}  // namespace Quellar::Scripts
