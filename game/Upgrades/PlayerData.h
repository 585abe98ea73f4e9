// The saved player record: upgrades, experience level, hit points and saucer level.
#pragma once

#include <cstdint>

#include "framework/Saves/IGameSave.h"
#include "game/Upgrades/UpgradeParameters.h"

namespace Quellar::Scripts {

/// Written whole to PlayerData.save. A fresh record: no upgrade steps, level 1, 1 hit point, saucer
/// level 0.
struct PlayerData : Corvane::IGameSave {
    Scripts::UpgradesData UpgradesData;
    /// The player's experience level.
    std::int32_t Level = 1;
    std::int32_t HP = 1;
    /// The saucer level, 0-based.
    std::int32_t UpgradeLevel = 0;

    template <class V>
    void VisitFields(V& v) {
        IGameSave::VisitFields(v);
        v("UpgradesData", UpgradesData);
        v("Level", Level);
        v("HP", HP);
        v("UpgradeLevel", UpgradeLevel);
    }
};

}  // namespace Quellar::Scripts
