// The saucer levels of a level: model, settings, icon and price of each.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/data/Asset.h"
#include "engine/data/AssetRef.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/ui/UiAssets.h"
#include "game/GameResources/CurrencyType.h"
#include "game/Player/PlayerConfig.h"

namespace Quellar::Scripts {

/// One saucer level.
struct UpgradePlayerData {
    /// The saucer model shown at this level.
    engine::AssetRef<engine::ObjectTemplate> Prefab;
    /// The saucer's settings at this level, with its parameter ladders.
    engine::AssetRef<PlayerConfig> Config;
    /// Shown in the level purchase panel.
    engine::AssetRef<engine::SpriteAsset> UpgradeIcon;
    /// The price of reaching this level; level 0 has no use for it.
    std::vector<CurrencyWithAmount> CostList;

    template <class V>
    void VisitFields(V& v) {
        v("Prefab", Prefab);
        v("Config", Config);
        v("UpgradeIcon", UpgradeIcon);
        v("CostList", CostList);
    }
};

/// The saucer levels, level 0 first.
struct UpgradeContext {
    const std::vector<UpgradePlayerData>& Data() const { return m_data; }
    std::vector<UpgradePlayerData>& Data() { return m_data; }
    /// The number of levels − 1 (−1 with none).
    std::int32_t MaxLevel() const { return static_cast<std::int32_t>(m_data.size()) - 1; }

    template <class V>
    void VisitFields(V& v) {
        v("m_data", m_data);
    }

private:
    std::vector<UpgradePlayerData> m_data;
};

/// A stage reached by a saucer upgrade. No code creates one.
struct UpgradeEventData {
    std::int32_t Stage = 0;
};

class UpgradeConfig : public engine::ConfigAsset {
public:
    const UpgradeContext& Context() const { return m_context; }
    UpgradeContext& Context() { return m_context; }

    template <class V>
    void VisitFields(V& v) {
        v("m_context", m_context);
    }

private:
    UpgradeContext m_context;
};

}  // namespace Quellar::Scripts
