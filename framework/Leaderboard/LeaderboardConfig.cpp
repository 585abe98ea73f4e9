// The authored boards and rival names.
#include "framework/Leaderboard/LeaderboardConfig.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "engine/base/Random.h"

namespace Corvane {

// Answers lookups over the authored boards and names by linear scan, and shuffles the names by
// sorting them on random keys. The settings lookups return a pointer or reference into the
// config's own list, so the result holds only while that list is unchanged.
std::vector<std::string> LeaderboardConfig::GetKeys() const {
    std::vector<std::string> keys;
    keys.reserve(m_leaderboardSettings.size());
    for (const LeaderboardSettings& settings : m_leaderboardSettings) {
        keys.push_back(settings.LeaderboardName);
    }
    return keys;
}

std::vector<std::string> LeaderboardConfig::GetRandomNames() const {
    engine::Random& random = engine::Random::Shared();
    // Capped so that the size fits the int bound of the draw; with no names the loop below draws
    // nothing.
    const int count = static_cast<int>(std::min<std::size_t>(m_nicknames.size(), INT32_MAX));
    std::vector<std::pair<int, std::size_t>> keyed;
    keyed.reserve(m_nicknames.size());
    for (std::size_t i = 0; i < m_nicknames.size(); ++i) {
        keyed.emplace_back(random.Range(0, count), i);
    }
    // Names A, B, C with keys 2, 0, 2 come out as B, A, C: the stable sort keeps A before C on the
    // tie, so equal draws give an equal order.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> names;
    names.reserve(keyed.size());
    for (const auto& [key, index] : keyed) {
        names.push_back(m_nicknames[index]);
    }
    return names;
}

const std::vector<std::string>& LeaderboardConfig::GetNames() const {
    return m_nicknames;
}

const LeaderboardSettings* LeaderboardConfig::FindSettings(std::string_view leaderboardName) const {
    for (const LeaderboardSettings& settings : m_leaderboardSettings) {
        if (settings.LeaderboardName == leaderboardName) {
            return &settings;
        }
    }
    return nullptr;
}

const LeaderboardSettings& LeaderboardConfig::GetSettings(std::string_view leaderboardName) const {
    if (const LeaderboardSettings* settings = FindSettings(leaderboardName)) {
        return *settings;
    }
    throw std::out_of_range("LeaderboardConfig: no settings for the board '" + std::string(leaderboardName) +
                            "'");
}

}  // namespace Corvane
