// The saucer pilot's experience-level table.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/assets/Asset.h"

namespace Quellar::Scripts {

/// One row: the experience a level needs.
struct PlayerLevelContext {
    std::int32_t Level = 0;
    std::int32_t RequiredXP = 0;

    friend bool operator==(const PlayerLevelContext&, const PlayerLevelContext&) = default;

    template <class V>
    void VisitFields(V& v) {
        v("Level", Level);
        v("RequiredXP", RequiredXP);
    }
};

/// The table, in authored order (normally level by level, rising).
class PlayerLevelConfig : public engine::ConfigAsset {
public:
    const std::vector<PlayerLevelContext>& Costs() const { return m_costs; }
    PlayerLevelConfig& SetCosts(std::vector<PlayerLevelContext> costs) {
        m_costs = std::move(costs);
        return *this;
    }

    /// Whether `xp` reaches the row of level `level + 1`, with that row. At the table's last level, on
    /// an empty table, or when no row has level `level + 1`: (false, an empty row).
    std::pair<bool, PlayerLevelContext> CanUnlockLevel(std::int32_t level, std::int32_t xp) const;
    /// The last row when `level` is its level; else the first row of level `level + 1`; else the last
    /// row. An empty table gives an empty row.
    PlayerLevelContext GetNextLevelContext(std::int32_t level) const;

    template <class V>
    void VisitFields(V& v) {
        v("m_costs", m_costs);
    }

private:
    std::vector<PlayerLevelContext> m_costs;
};

}  // namespace Quellar::Scripts
