// The offline leaderboard service.
#include "framework/Leaderboard/LeaderboardController.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/base/Random.h"
#include "framework/Controllers/LogController.h"
#include "framework/Saves/GameSave.h"
#include "framework/Utils/MathUtils.h"

namespace Corvane {
namespace {

// Loads or creates the boards at start, advances rival scores by the time spent away, and hands
// out sorted views of them. The time away is the clock's now minus LastAttendTime, which GetSave
// overwrites, so offline progress has to be worked out before the next save. Changes made by
// UpdateUserData and UpdateUsername are saved at once, while resetting a board leaves saving to
// the caller. GetSortedUsers, GetPlayer and UpdateUserData find their board through Board, which
// throws for an unknown name.
const engine::Color kWarningColor{1.0f, 0.8f, 0.2f, 1.0f};
const engine::Color kErrorColor{1.0f, 0.0f, 0.0f, 1.0f};

/// A draw from [min, max); `min` (and no draw) when the range is empty.
int RangeOrMin(engine::Random& random, int minInclusive, int maxExclusive) {
    // Bounds 1 and 5 give 1 to 4; bounds 5 and 5 give 5.
    return maxExclusive <= minInclusive ? minInclusive : random.Range(minInclusive, maxExclusive);
}

std::int32_t SaturatingAdd(std::int32_t value, int amount) {
    // Two 32-bit values cannot overflow a 64-bit sum, so the clamp sees the true result:
    // 2147483647 plus 4 stays 2147483647.
    const std::int64_t sum = std::int64_t{value} + std::int64_t{amount};
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

void LeaderboardController::Initialize() {
    BaseController::Initialize();
    if (!m_leaderboardConfig) {
        LogLine("LeaderboardController has no leaderboard config; no board is made", LogLevel::Error);
        return;
    }
    LeaderboardsData loaded;
    // Loading into a local means the member takes over only a record that TryLoad reported as
    // loaded.
    if (GameSave::TryLoad(loaded)) {
        m_leaderboardsData = std::move(loaded);
        UpdateFakeUsers();
    } else {
        m_leaderboardsData = LeaderboardsData{};
        CreateLeaderboardsData();
    }
}

void LeaderboardController::Initialize(const LeaderboardsData& save) {
    m_leaderboardsData = save;
    UpdateFakeUsers();
}

LeaderboardsData& LeaderboardController::GetSave() {
    // Stamping here rather than in Save also covers callers that fetch the record through
    // ISaveProvider.
    m_leaderboardsData.LastAttendTime = FormatAttendTime(m_clock());
    return m_leaderboardsData;
}

void LeaderboardController::CreateLeaderboardsData() {
    m_leaderboardsData.Leaderboards.clear();
    for (const std::string& key : m_leaderboardConfig->GetKeys()) {
        ResetLeaderboardData(key);
    }
    // One save after the loop is enough, as ResetLeaderboardData does not save by itself.
    Save();
}

void LeaderboardController::ResetLeaderboardData(std::string_view dataKey) {
    const LeaderboardConfig* config = m_leaderboardConfig.Get();
    if (!config) {
        throw std::logic_error("LeaderboardController: no leaderboard config to reset '" +
                               std::string(dataKey) + "' from");
    }
    // The settings first, so a name without settings leaves the boards as they were.
    const LeaderboardSettings& settings = config->GetSettings(dataKey);
    engine::Random& random = engine::Random::Shared();
    std::vector<std::string> names = config->GetRandomNames();
    // A negative UsersCount is raised to 0 before the cast, which would otherwise turn it into a
    // huge size. The outer minimum keeps resize from adding empty names: 40 names with a
    // UsersCount of 100 give 40 rivals.
    names.resize(std::min(names.size(), static_cast<size_t>(std::max(settings.UsersCount, 0))));

    // Serves both a new board and an existing one, which is why the old rivals are cleared next.
    LeaderboardData& board = m_leaderboardsData.Leaderboards.try_emplace(std::string(dataKey)).first->second;
    board.FakeUsers.clear();
    board.FakeUsers.reserve(names.size());
    for (std::string& name : names) {
        UserData rival;
        rival.UserName = std::move(name);
        // A rival that misses the chance keeps the 0 that UserData starts with.
        if (MathUtils::GetProbabilityBool(settings.FirstCreateProbability)) {
            rival.Value =
                RangeOrMin(random, settings.FirstCreateMinPointsValue, settings.FirstCreateMaxPointsValue);
        }
        board.FakeUsers.push_back(std::move(rival));
    }
    // This also replaces a name set earlier through UpdateUsername.
    board.Player = UserData{"You", 0};
}

void LeaderboardController::UpdateFakeUsers() {
    const LeaderboardConfig* config = m_leaderboardConfig.Get();
    if (!config) {
        return;
    }
    const std::optional<std::chrono::system_clock::time_point> last =
        ParseAttendTime(m_leaderboardsData.LastAttendTime);
    if (!last) {
        LogLine("The last leaderboard visit time '" + m_leaderboardsData.LastAttendTime +
                    "' cannot be read; rivals make no offline progress",
                LogLevel::Warning);
        return;
    }
    // Fractional minutes, so 90 seconds count as 1.5.
    const double minutes = std::chrono::duration<double, std::ratio<60>>(m_clock() - *last).count();
    // A clock set back gives a negative span. Returning without a save leaves the stored stamp as
    // it was.
    if (!(minutes > 0.0)) {
        return;
    }
    engine::Random& random = engine::Random::Shared();
    for (auto& [name, board] : m_leaderboardsData.Leaderboards) {
        const LeaderboardSettings* settings = config->FindSettings(name);
        if (!settings) {
            LogLine(
                "Leaderboard " + name + " has no settings in the config; its rivals make no offline progress",
                LogLevel::Warning);
            continue;
        }
        const int intervals = PassedIntervals(minutes, settings->UpdateIntervalInMinutes);
        for (UserData& rival : board.FakeUsers) {
            // Each interval is a separate chance for each rival: 90 minutes away with a 60 minute
            // interval give two. The cap in PassedIntervals bounds this loop.
            for (int i = 0; i < intervals; ++i) {
                if (MathUtils::GetProbabilityBool(settings->OfflineProgressProbability)) {
                    rival.Value = SaturatingAdd(
                        rival.Value, RangeOrMin(random, settings->MinProgress, settings->MaxProgress));
                }
            }
        }
    }
    // Saving renews LastAttendTime, so the same absence is not counted again at the next start.
    Save();
}

int LeaderboardController::PassedIntervals(double minutes, double intervalMinutes) {
    const double quotient = minutes / intervalMinutes;
    // A zero interval makes the quotient infinite, or NaN when the minutes are 0 too, and a
    // negative one makes it negative; all of these give 0.
    if (!std::isfinite(quotient) || !(quotient > 0.0)) {
        return 0;
    }
    // The cap is applied to the double before the cast, because converting a value beyond the int
    // range is undefined. 61 minutes at 30 each give 2.03, rounded up to 3.
    return static_cast<int>(std::min(std::ceil(quotient), static_cast<double>(MaxOfflineIntervals)));
}

std::vector<const UserData*> LeaderboardController::GetSortedUsers(std::string_view dataKey) const {
    // The cast only lets this const method share the lookup in Board; nothing is changed through
    // it.
    std::vector<const UserData*> users = const_cast<LeaderboardController*>(this)->Board(dataKey).AllUsers();
    // AllUsers puts the player last, so the player ranks below rivals with the same score: rivals
    // 5 and 7 with a player at 7 give rival 7, player 7, rival 5.
    std::stable_sort(users.begin(), users.end(),
                     [](const UserData* a, const UserData* b) { return a->Value > b->Value; });
    return users;
}

// The result refers into the record itself, so a change made through it reaches the save file only
// with a later save.
UserData& LeaderboardController::GetPlayer(std::string_view dataKey) {
    return Board(dataKey).Player;
}

void LeaderboardController::UpdateUserData(std::string_view dataKey, ILeaderboardDataProvider& dataProvider) {
    Board(dataKey).Player.Value = dataProvider.GetData();
    Save();
}

void LeaderboardController::UpdateUsername(std::string_view username) {
    for (auto& [name, board] : m_leaderboardsData.Leaderboards) {
        board.Player.UserName = std::string(username);
    }
    Save();
}

void LeaderboardController::Save() {
    GameSave::Save(GetSave());
}

LeaderboardData& LeaderboardController::Board(std::string_view dataKey) {
    const auto found = m_leaderboardsData.Leaderboards.find(std::string(dataKey));
    if (found == m_leaderboardsData.Leaderboards.end()) {
        throw std::out_of_range("LeaderboardController: no board '" + std::string(dataKey) + "'");
    }
    return found->second;
}

void LeaderboardController::LogLine(const std::string& text, LogLevel level) const {
    // Without a log controller the message is dropped.
    if (const Corvane::LogController* log = LogController.Get()) {
        log->Log(text, level == LogLevel::Error ? kErrorColor : kWarningColor, *this, level);
    }
}

std::string LeaderboardController::FormatAttendTime(std::chrono::system_clock::time_point time) {
    using namespace std::chrono;
    // Rounds down rather than towards zero, so instants before 1970 keep a millisecond part from 0
    // to 999.
    const auto milliseconds = floor<std::chrono::milliseconds>(time.time_since_epoch()).count();
    // Integer division truncates towards zero, hence the shift for negative values: -1 ms gives
    // (-1 - 999) / 1000 = -1 second, and the millisecond part becomes -1 + 1000 = 999.
    const std::time_t seconds =
        static_cast<std::time_t>(milliseconds >= 0 ? milliseconds / 1000 : (milliseconds - 999) / 1000);
    const long long millis = milliseconds - static_cast<long long>(seconds) * 1000;
    std::tm local{};
    // If local time cannot be worked out, the text is written in UTC with offset +00:00, which
    // still names the same instant.
    if (::localtime_r(&seconds, &local) == nullptr) {
        ::gmtime_r(&seconds, &local);
        local.tm_gmtoff = 0;
    }
    const long offsetMinutes = local.tm_gmtoff / 60;
    // The sign is printed separately, so hours and minutes come from the absolute value: -210
    // becomes 210, printed as -03:30.
    const long absolute = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03lld%c%02ld:%02ld",
                  local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                  local.tm_sec, millis, offsetMinutes < 0 ? '-' : '+', absolute / 60, absolute % 60);
    return text;
}

std::optional<std::chrono::system_clock::time_point> LeaderboardController::ParseAttendTime(
    std::string_view text) {
    using namespace std::chrono;
    // Exactly the shape FormatAttendTime writes: digits at fixed places.
    static constexpr std::string_view kShape = "dddd-dd-ddTdd:dd:dd.ddd+dd:dd";
    // This check comes first because the code below reads fixed positions up to the last
    // character.
    if (text.size() != kShape.size()) {
        return std::nullopt;
    }
    for (size_t i = 0; i < kShape.size(); ++i) {
        const char c = text[i];
        const bool ok = kShape[i] == 'd'   ? (c >= '0' && c <= '9')
                        : kShape[i] == '+' ? (c == '+' || c == '-')
                                           : c == kShape[i];
        if (!ok) {
            return std::nullopt;
        }
    }
    // Relies on the shape check above: the characters read are digits, and at most four of them,
    // so the value cannot overflow.
    const auto number = [&](size_t at, size_t length) {
        int value = 0;
        for (size_t i = at; i < at + length; ++i) {
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    const year_month_day date{year{number(0, 4)}, month{static_cast<unsigned>(number(5, 2))},
                              day{static_cast<unsigned>(number(8, 2))}};
    const int hours = number(11, 2);
    const int minutesOfHour = number(14, 2);
    const int secondsOfMinute = number(17, 2);
    const int offsetHours = number(24, 2);
    const int offsetMinutes = number(27, 2);
    // date.ok() refuses days such as 30 February. Second 60 is let through for leap seconds, and
    // the sum below carries it into the next minute.
    if (!date.ok() || hours > 23 || minutesOfHour > 59 || secondsOfMinute > 60 || offsetHours > 23 ||
        offsetMinutes > 59) {
        return std::nullopt;
    }
    const minutes offset{(offsetHours * 60 + offsetMinutes) * (text[23] == '-' ? -1 : 1)};
    const sys_time<std::chrono::milliseconds> local =
        sys_days{date} + hours * 1h + minutesOfHour * 1min + secondsOfMinute * 1s + number(20, 3) * 1ms;
    // The fields were added up as if they were UTC, so taking the offset away gives the real
    // instant: 12:00 at +02:00 is 10:00 UTC.
    return time_point_cast<system_clock::duration>(local - offset);
}

}  // namespace Corvane
