// The authored zones of a level.
#include "game/Zones/ZoneDatabase.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace Quellar::Scripts {

// Finds an authored zone by ID through a map from ID to list index, which is rebuilt whenever the
// list is set or loaded. The caller gets a copy, reset to defaults on a miss.
bool ZoneDatabase::TryGetZone(std::int32_t key, ZoneContext& context) const {
    const auto found = m_zones.find(key);
    if (found == m_zones.end()) {
        context = ZoneContext{};
        return false;
    }
    context = m_zonesData[found->second];
    return true;
}

ZoneDatabase& ZoneDatabase::SetZones(std::vector<ZoneContext> zones) {
    m_zonesData = std::move(zones);
    OnLoaded();
    return *this;
}

void ZoneDatabase::OnLoaded() {
    m_zones.clear();
    for (std::size_t i = 0; i < m_zonesData.size(); ++i) {
        // `emplace` refuses a key it already holds: IDs 4, 7, 4 fail at index 2. The map is
        // emptied before the throw so that no half-built look-up remains.
        if (!m_zones.emplace(m_zonesData[i].ID, i).second) {
            m_zones.clear();
            throw std::invalid_argument("the zone database lists the zone ID " +
                                        std::to_string(m_zonesData[i].ID) + " twice");
        }
    }
}

}  // namespace Quellar::Scripts
