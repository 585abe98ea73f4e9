// The saucer pilot's experience-level table.
#include "game/Levels/PlayerLevelConfig.h"

namespace Quellar::Scripts {

std::pair<bool, PlayerLevelContext> PlayerLevelConfig::CanUnlockLevel(std::int32_t level,
                                                                      std::int32_t xp) const {
    if (m_costs.empty() || m_costs.back().Level == level) {
        return {false, {}};
    }
    for (const PlayerLevelContext& row : m_costs) {
        if (row.Level == level + 1) {
            return {xp >= row.RequiredXP, row};
        }
    }
    // A gap in the table: nothing to unlock rather than a row that is not there.
    return {false, {}};
}

PlayerLevelContext PlayerLevelConfig::GetNextLevelContext(std::int32_t level) const {
    if (m_costs.empty()) {
        return {};
    }
    if (m_costs.back().Level == level) {
        return m_costs.back();
    }
    for (const PlayerLevelContext& row : m_costs) {
        if (row.Level == level + 1) {
            return row;
        }
    }
    return m_costs.back();
}

}  // namespace Quellar::Scripts
