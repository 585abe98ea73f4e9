// The boosters a level offers.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/data/EnumNames.h"

namespace Quellar::Scripts {

enum class BoosterState : std::int32_t { None = 0, NotAvailable = 1, Available = 2, Active = 3 };
QUELLAR_ENUM_NAMES(BoosterState, None, NotAvailable, Available, Active)

/// One booster of the config: its ID and the object template that carries the booster.
struct BoosterInfo {
    std::int32_t ID = 0;
    engine::AssetRef<engine::ObjectTemplate> BoosterPrefab;

    template <class V>
    void VisitFields(V& v) {
        v("ID", ID);
        v("BoosterPrefab", BoosterPrefab);
    }
};

class BoostersConfig : public engine::ConfigAsset {
public:
    const std::vector<BoosterInfo>& Boosters() const { return m_boosters; }
    BoostersConfig& SetBoosters(std::vector<BoosterInfo> boosters) {
        m_boosters = std::move(boosters);
        return *this;
    }
    /// The first entry with `id`, or false and an empty entry.
    bool TryGetBooster(std::int32_t id, BoosterInfo& info) const {
        for (const BoosterInfo& booster : m_boosters) {
            if (booster.ID == id) {
                info = booster;
                return true;
            }
        }
        info = BoosterInfo{};
        return false;
    }

    template <class V>
    void VisitFields(V& v) {
        v("m_boosters", m_boosters);
    }

private:
    std::vector<BoosterInfo> m_boosters;
};

}  // namespace Quellar::Scripts
