// The authored boards and rival names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Asset.h"

namespace Corvane {

/// The authored settings of one board. Ranges hold their lower bound and exclude their upper one; a
/// range whose upper bound is not above the lower gives the lower bound.
struct LeaderboardSettings {
    /// The board's name, its key.
    std::string LeaderboardName;
    /// How many rivals a new board gets (at most the number of names).
    int UsersCount = 100;
    /// Percent chance that a new rival starts with points.
    int FirstCreateProbability = 30;
    int FirstCreateMinPointsValue = 1;
    int FirstCreateMaxPointsValue = 5;
    /// Minutes of absence per chance of progress; 0 (or less) gives no offline progress.
    float UpdateIntervalInMinutes = 0.0f;
    /// Percent chance of progress per passed interval.
    int OfflineProgressProbability = 30;
    int MinProgress = 1;
    int MaxProgress = 5;

    template <class V>
    void VisitFields(V& v) {
        v("LeaderboardName", LeaderboardName);
        v("UsersCount", UsersCount);
        v("FirstCreateProbability", FirstCreateProbability);
        v("FirstCreateMinPointsValue", FirstCreateMinPointsValue);
        v("FirstCreateMaxPointsValue", FirstCreateMaxPointsValue);
        v("UpdateIntervalInMinutes", UpdateIntervalInMinutes);
        v("OfflineProgressProbability", OfflineProgressProbability);
        v("MinProgress", MinProgress);
        v("MaxProgress", MaxProgress);
    }
};

/// The boards a game has and the names its rivals are drawn from.
class LeaderboardConfig : public engine::ConfigAsset {
public:
    /// The name of every settings entry, in list order.
    virtual std::vector<std::string> GetKeys() const;
    /// The names ordered by a key drawn for each, in list order, uniformly from [0, number of names)
    /// from the shared generator; names with equal keys keep their list order.
    virtual std::vector<std::string> GetRandomNames() const;
    /// The authored names.
    virtual const std::vector<std::string>& GetNames() const;
    /// The first settings entry named `leaderboardName` (exact); throws `std::out_of_range` when there is
    /// none.
    const LeaderboardSettings& GetSettings(std::string_view leaderboardName) const;
    /// The same, or null.
    const LeaderboardSettings* FindSettings(std::string_view leaderboardName) const;

    template <class V>
    void VisitFields(V& v) {
        v("m_leaderboardSettings", m_leaderboardSettings);
        v("m_nicknames", m_nicknames);
    }

private:
    std::vector<LeaderboardSettings> m_leaderboardSettings;
    std::vector<std::string> m_nicknames;
};

}  // namespace Corvane
