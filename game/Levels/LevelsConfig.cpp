// The authored levels and their look-ups.
#include "game/Levels/LevelsConfig.h"

namespace Quellar::Scripts {

// `SubLevelsConfig` is left out, so `BindContext` does not queue it; `TryGetSublevelContext` reads
// it straight from the level's context. Unset configs keep their place as null, and callers must
// test for that.
std::vector<engine::ConfigAsset*> LevelConfigs::Enumerate() const {
    return {ZoneDatabase.Get(),   TasksDatabase.Get(),     UpgradeConfig.Get(),
            BoostersConfig.Get(), LevelCameraConfig.Get(), PanelsConfig.Get()};
}

std::vector<LevelContext> SublevelsConfig::BaseLevels() const {
    std::vector<LevelContext> levels;
    levels.reserve(m_levels.size());
    for (const SublevelConfig& config : m_levels) {
        levels.push_back(config.Context().LevelContext);
    }
    return levels;
}

std::vector<SublevelContext> SublevelsConfig::Levels() const {
    std::vector<SublevelContext> levels;
    levels.reserve(m_levels.size());
    for (const SublevelConfig& config : m_levels) {
        levels.push_back(config.Context());
    }
    return levels;
}

bool SublevelsConfig::TryGetLevelContext(std::int32_t id, SublevelContext& context) const {
    for (const SublevelConfig& config : m_levels) {
        if (config.Context().LevelContext.ID == id) {
            context = config.Context();
            return true;
        }
    }
    // Clears whatever the caller passed in, so a failed search can't leave an earlier expedition's
    // data behind.
    context = SublevelContext{};
    return false;
}

std::vector<LevelContext> LevelsConfig::Levels() const {
    std::vector<LevelContext> levels;
    levels.reserve(m_levels.size());
    for (const LevelConfig& config : m_levels) {
        levels.push_back(config.Context());
    }
    return levels;
}

bool LevelsConfig::TryGetLevelContext(std::int32_t id, LevelContext& context) const {
    for (const LevelConfig& config : m_levels) {
        // The first match wins: with IDs 1, 2, 2, asking for 2 gives the second entry and the
        // third is never reached.
        if (config.Context().ID == id) {
            context = config.Context();
            return true;
        }
    }
    context = LevelContext{};
    return false;
}

// With levels 1, 2, 3 and the override off, this gives level 1 and returns false. With the
// override on, `m_levelID` 3 gives level 3 and true, while 9 gives an empty context and false. A
// false result therefore doesn't mean that `context` is empty.
bool LevelsConfig::LoadAtStart(LevelContext& context) const {
    if (m_overrideLoadAtStart) {
        // An override naming no configured level gives nothing rather than a level that is not there.
        return TryGetLevelContext(m_levelID, context);
    }
    // The empty test guards `front()`, which is undefined on an empty vector.
    context = m_levels.empty() ? LevelContext{} : m_levels.front().Context();
    return false;
}

bool LevelsConfig::TryGetSublevelContext(std::int32_t id, std::int32_t sublevelId, LevelContext& level,
                                         SublevelContext& sublevel) const {
    // Cleared before the first exit, because the level look-up below resets only `level`.
    sublevel = SublevelContext{};
    if (!TryGetLevelContext(id, level)) {
        return false;
    }
    const SublevelsConfig* sublevels = level.LevelConfigs.SubLevelsConfig.Get();
    if (!sublevels || !sublevels->TryGetLevelContext(sublevelId, sublevel)) {
        // The level was found but its expedition was not, so the filled output is emptied again.
        // Callers get both contexts or neither.
        level = LevelContext{};
        return false;
    }
    return true;
}

}  // namespace Quellar::Scripts
