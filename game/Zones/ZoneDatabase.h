// The authored zones of a level.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/assets/Asset.h"
#include "game/Zones/ZoneData.h"

namespace Quellar::Scripts {

/// The zones of one level, in authored order, with a look-up by `ID` built on load.
class ZoneDatabase : public engine::ConfigAsset {
public:
    const std::vector<ZoneContext>& Zones() const { return m_zonesData; }
    bool TryGetZone(std::int32_t key, ZoneContext& context) const;

    /// Replaces the list and rebuilds the look-up (code-built databases, tests).
    ZoneDatabase& SetZones(std::vector<ZoneContext> zones);
    /// Builds the look-up; two zones with one ID refuse the file.
    void OnLoaded() override;

    template <class V>
    void VisitFields(V& v) {
        v("m_zonesData", m_zonesData);
    }

private:
    std::vector<ZoneContext> m_zonesData;
    std::unordered_map<std::int32_t, std::size_t> m_zones;
};

}  // namespace Quellar::Scripts
