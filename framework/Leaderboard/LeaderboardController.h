// The offline leaderboard service: generated rivals, their progress while the game was closed, saves.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/AssetRef.h"
#include "framework/Controllers/BaseController.h"
#include "framework/Controllers/LogLevel.h"
#include "framework/Leaderboard/ILeaderboardDataProvider.h"
#include "framework/Leaderboard/LeaderboardConfig.h"
#include "framework/Leaderboard/LeaderboardData.h"
#include "framework/Saves/ISaveInitializable.h"
#include "framework/Saves/ISaveProvider.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace Corvane {

/// Keeps every board of `m_leaderboardConfig` in one record, LeaderboardsData.save. The first start
/// creates every board (rivals from the shared random generator, the player "You" with 0) and saves.
/// Each later start gives every rival, per update interval passed since the last save, a percent chance
/// of progress (`UpdateFakeUsers`), then saves. Rival scores saturate at the 32-bit bounds; an absence
/// counts at most `MaxOfflineIntervals` intervals. Main thread only.
class LeaderboardController : public BaseController,
                              public ISaveProvider<LeaderboardsData>,
                              public ISaveInitializable<LeaderboardsData> {
public:
    using ContainerInterfaces = engine::AddInterfaces<BaseController, ISaveProvider<LeaderboardsData>,
                                                      ISaveInitializable<LeaderboardsData>>;
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    /// The most update intervals one absence counts (a clock that jumped years ahead costs no more).
    static constexpr int MaxOfflineIntervals = 100000;

    /// Keeps a copy of `save` and runs the offline progress on it.
    void Initialize(const LeaderboardsData& save) override;
    /// Stamps `LastAttendTime` with now and returns the record.
    LeaderboardsData& GetSave() override;

    /// Every user of the board, rivals then the player, by `Value`, highest first; equal scores keep
    /// that order. The pointers live until the board next changes. Throws `std::out_of_range` for a
    /// board that is not there.
    std::vector<const UserData*> GetSortedUsers(std::string_view dataKey) const;
    /// The board's player entry; throws `std::out_of_range` for a board that is not there.
    UserData& GetPlayer(std::string_view dataKey);
    /// Sets the player's score on the board from `dataProvider` and saves.
    void UpdateUserData(std::string_view dataKey, ILeaderboardDataProvider& dataProvider);
    /// Names the player `username` on every board and saves.
    void UpdateUsername(std::string_view username);
    /// Makes the board afresh (adding it when missing): new rivals and the player "You" with 0. Does not
    /// save. Throws `std::out_of_range`, changing nothing, when the config has no settings of that name.
    void ResetLeaderboardData(std::string_view dataKey);

    /// The boards in memory.
    const LeaderboardsData& Data() const { return m_leaderboardsData; }
    /// The config (authored as `m_leaderboardConfig`); set it before injection when building in code.
    void SetConfig(LeaderboardConfig& config) { m_leaderboardConfig.Bind(config); }
    /// The clock read for "now" (the system clock unless set); set it before injection to drive starts.
    void SetClock(Clock clock) { m_clock = std::move(clock); }

    /// `time` as local date and time with its UTC offset, "YYYY-MM-DDTHH:MM:SS.mmm+HH:MM".
    static std::string FormatAttendTime(std::chrono::system_clock::time_point time);
    /// The instant written by `FormatAttendTime`, or nothing when `text` is not such a time.
    static std::optional<std::chrono::system_clock::time_point> ParseAttendTime(std::string_view text);
    /// The update intervals an absence of `minutes` counts: `minutes` ÷ `intervalMinutes` rounded up,
    /// 0 when the quotient is not finite or not positive, at most `MaxOfflineIntervals`.
    static int PassedIntervals(double minutes, double intervalMinutes);

    template <class V>
    void VisitFields(V& v) {
        BaseController::VisitFields(v);
        v("m_leaderboardConfig", m_leaderboardConfig);
    }

protected:
    /// Logs "Initialize"; loads the saved boards and runs the offline progress, or creates every board.
    void Initialize() override;

private:
    void CreateLeaderboardsData();
    void UpdateFakeUsers();
    void Save();
    LeaderboardData& Board(std::string_view dataKey);
    void LogLine(const std::string& text, LogLevel level) const;

    engine::AssetRef<LeaderboardConfig> m_leaderboardConfig;
    LeaderboardsData m_leaderboardsData;
    Clock m_clock = [] { return std::chrono::system_clock::now(); };
};

/// Registers the leaderboard types that content names: `LeaderboardController`, `LeaderboardConfig`,
/// `LeaderboardPanel` and `BaseLeaderboardElement`.
void RegisterLeaderboardTypes(engine::TypeRegistry& types);

}  // namespace Corvane
