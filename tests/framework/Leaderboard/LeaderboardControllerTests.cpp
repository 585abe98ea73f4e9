// The offline leaderboard: first boards, offline progress from a seeded generator, ranks and saves.
#include "framework/Leaderboard/LeaderboardController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/Container.h"
#include "engine/platform/DataFolder.h"
#include "engine/assets/ContentFolder.h"
#include "framework/Controllers/LogController.h"
#include "framework/Controllers/StateController.h"
#include "framework/Saves/GameSave.h"

namespace Corvane::leaderboardtests {

using namespace std::chrono_literals;
using TimePoint = std::chrono::system_clock::time_point;

/// 2026-12-30 12:00:00 UTC.
const TimePoint kFirstVisit = std::chrono::sys_days{std::chrono::year{2026} / 12 / 30} + 12h;

/// A fresh data folder and content folder; each `Start` is one launch of the game at a given time.
class LeaderboardFixture : public ::testing::Test {
protected:
    // The content holds a service template that points at configs/leaderboard, the file Config
    // writes, so a test calls Config before its first Start. Seeding the shared generator makes
    // the draws, and with them the expected names and scores, repeatable.
    LeaderboardFixture() {
        RegisterLeaderboardTypes(m_types);
        m_content.Write("services/leaderboard.json", R"({"$kind": "template", "components": [
            {"$type": "LeaderboardController", "m_leaderboardConfig": "configs/leaderboard"}]})");
        engine::Random::Shared().Seed(20261230);
    }
    ~LeaderboardFixture() override {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    static std::filesystem::path MakeTemporaryFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "quellar-leaderboard-XXXXXX").string();
        // mkdtemp replaces the six X characters in place and creates the folder, so pattern holds
        // the final path afterwards.
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("mkdtemp failed");
        }
        return pattern;
    }

    /// The config: `settings` is the JSON of the settings list, `names` of the nickname list.
    void Config(const std::string& settings, const std::string& names) {
        // Both arguments are spliced in as raw JSON, so they must be complete arrays.
        m_content.Write("configs/leaderboard.json",
                        R"({"$kind": "config", "$type": "LeaderboardConfig", "m_leaderboardSettings": )" +
                            settings + R"(, "m_nicknames": )" + names + "}");
    }

    /// One launch at `now`: a controller built from content and injected in a container of its own.
    LeaderboardController& Start(TimePoint now) {
        // The database is made once and kept for later launches; a test that rewrites the config
        // between launches resets m_assets so that the next Start opens the new content.
        if (!m_assets) {
            m_assets = std::make_unique<engine::AssetDatabase>(m_content.Root(), &m_types);
        }
        engine::SceneObject& services = m_scene.CreateObject("Services");
        auto container = std::make_unique<engine::Container>();
        container->BindInstance(services.AddComponent<LogController>());
        container->BindInstance(services.AddComponent<StateController>());
        engine::SceneObject& root =
            engine::BuildInactive(m_assets->Load<engine::ObjectTemplate>("services/leaderboard"), m_scene);
        auto* controller = root.GetComponent<LeaderboardController>();
        // The clock must be in place before container->Start(), since the start-up already reads
        // it to measure the absence and to stamp the save. Building the controller inactive leaves
        // room for this step.
        controller->SetClock([now] { return now; });
        container->BindInstance(*controller);
        container->Start();
        // Earlier launches are not torn down; their containers stay here until the fixture ends,
        // and what a new launch knows of an older one's boards comes from the save file.
        m_containers.push_back(std::move(container));
        return *controller;
    }

    // Reads the save as raw bytes, so a test can tell that nothing was written over it with
    // different content.
    static std::string SavedText() {
        std::ifstream stream(GameSave::GetFilePath<LeaderboardsData>(), std::ios::binary);
        std::ostringstream text;
        text << stream.rdbuf();
        return text.str();
    }
    static std::vector<int> Values(const LeaderboardData& board) {
        std::vector<int> values;
        for (const UserData& rival : board.FakeUsers) {
            values.push_back(rival.Value);
        }
        return values;
    }
    static std::vector<std::string> Names(const LeaderboardData& board) {
        std::vector<std::string> names;
        for (const UserData& rival : board.FakeUsers) {
            names.push_back(rival.UserName);
        }
        return names;
    }
    // Searches the log of the whole test, across all launches, so a count of one also means that
    // no other launch wrote the line.
    std::vector<std::string> LinesContaining(const std::string& part) const {
        std::vector<std::string> lines;
        for (const auto& line : m_log.Lines()) {
            if (line.Text.find(part) != std::string::npos) {
                lines.push_back(line.Text);
            }
        }
        return lines;
    }

    // The order of these members matters. m_dataFolder is built from m_folder, and since
    // destruction runs backwards, the containers go before the scene that owns the bound
    // components, and the assets before the type registry they were given.
    std::filesystem::path m_folder = MakeTemporaryFolder();
    engine::ScopedDataFolder m_dataFolder{m_folder};
    engine::ScopedLogCapture m_log;
    engine::testing::ContentFolder m_content;
    engine::TypeRegistry m_types;
    std::unique_ptr<engine::AssetDatabase> m_assets;
    engine::Scene m_scene;
    std::vector<std::unique_ptr<engine::Container>> m_containers;
};

const char* const kFiveNames = R"(["Ada", "Bo", "Cy", "Di", "Ed"])";

TEST_F(LeaderboardFixture, TheFirstStartCreatesEveryBoardFromTheSeededGeneratorAndSavesIt) {
    Config(R"([{"LeaderboardName": "Weekly", "UsersCount": 4},
               {"LeaderboardName": "Friends", "UsersCount": 100, "FirstCreateProbability": 100,
                "FirstCreateMinPointsValue": 10, "FirstCreateMaxPointsValue": 20}])",
           kFiveNames);
    LeaderboardController& controller = Start(kFirstVisit);

    const LeaderboardsData& data = controller.Data();
    ASSERT_EQ(data.Leaderboards.size(), 2u);
    EXPECT_EQ(data.Leaderboards.begin()->first, "Weekly");  // config order
    const LeaderboardData& weekly = data.Leaderboards.at("Weekly");
    const LeaderboardData& friends = data.Leaderboards.at("Friends");
    // Golden values of the seeded generator: names shuffled by drawn keys, 30% start with [1, 5).
    // (An independent implementation of the draws agrees.)
    EXPECT_EQ(Names(weekly), (std::vector<std::string>{"Bo", "Cy", "Ada", "Di"}));
    EXPECT_EQ(Values(weekly), (std::vector<int>{3, 0, 0, 2}));
    // Only five names for a hundred rivals; every one starts with [10, 20).
    ASSERT_EQ(friends.FakeUsers.size(), 5u);
    // Both boards draw from one shared generator, so a change in the number or order of draws can
    // shift these values as well as those of Weekly.
    EXPECT_EQ(Names(friends), (std::vector<std::string>{"Ada", "Cy", "Bo", "Ed", "Di"}));
    EXPECT_EQ(Values(friends), (std::vector<int>{15, 15, 19, 17, 10}));
    for (const auto& [name, board] : data.Leaderboards) {
        EXPECT_EQ(board.Player.UserName, "You") << name;
        EXPECT_EQ(board.Player.Value, 0) << name;
    }

    // Saved at once, stamped with the visit time; the next start reads the same boards.
    EXPECT_EQ(data.LastAttendTime, LeaderboardController::FormatAttendTime(kFirstVisit));
    std::optional<LeaderboardsData> saved = GameSave::Load<LeaderboardsData>();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(Values(saved->Leaderboards.at("Friends")), Values(friends));
    EXPECT_EQ(Names(saved->Leaderboards.at("Weekly")), Names(weekly));
    EXPECT_EQ(saved->LastAttendTime, data.LastAttendTime);
}

TEST_F(LeaderboardFixture, OfflineProgressDrawsOncePerPassedIntervalForEveryRival) {
    // Golden: ten minutes at three-minute intervals are four chances of 30% for [1, 5) each.
    Config(R"([{"LeaderboardName": "Weekly", "UsersCount": 5, "FirstCreateProbability": 0,
                "UpdateIntervalInMinutes": 3}])",
           kFiveNames);
    // Probability 0 leaves everyone at 0, so the scores checked after the second launch are pure
    // offline gain.
    Start(kFirstVisit);
    // Reseeded here so that the expected gains do not depend on how many numbers the first launch
    // drew.
    engine::Random::Shared().Seed(7);
    LeaderboardController& controller = Start(kFirstVisit + 10min);
    // A single success gives at most 4, so the 5 is the sum of at least two successful chances.
    EXPECT_EQ(Values(controller.Data().Leaderboards.at("Weekly")), (std::vector<int>{0, 5, 1, 2, 0}));
    EXPECT_EQ(controller.Data().Leaderboards.at("Weekly").Player.Value, 0);
    EXPECT_EQ(controller.Data().LastAttendTime, LeaderboardController::FormatAttendTime(kFirstVisit + 10min));
    EXPECT_EQ(GameSave::Load<LeaderboardsData>()->LastAttendTime, controller.Data().LastAttendTime);
}

TEST_F(LeaderboardFixture, EachPassedIntervalIsOneChanceRoundedUpAndBounded) {
    // Every chance succeeds with a step of exactly 1, so each rival's gain is its number of chances.
    struct Case {
        const char* Name;
        float Interval;
        std::chrono::system_clock::duration Absence;
        int Gain;
    };
    // The count is the absence divided by the interval, rounded up: 10 / 3 gives 4, 10 / 5 exactly
    // 2, and one second of an hour already 1. Intervals of zero or less give no chance at all. Two
    // hundred years of one-minute intervals would be 105,120,000 chances and are cut to
    // MaxOfflineIntervals.
    const Case cases[] = {
        {"ten minutes at three", 3.0f, 10min, 4},
        {"exactly two intervals", 5.0f, 10min, 2},
        {"a second of a long interval", 60.0f, 1s, 1},
        {"the default interval of 0", 0.0f, 10min, 0},
        {"a negative interval", -3.0f, 10min, 0},
        {"a clock two hundred years ahead", 1.0f, std::chrono::hours(24 * 365 * 200),
         LeaderboardController::MaxOfflineIntervals},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Without this, the first launch of the next case would load the scores of the case
        // before.
        GameSave::Delete<LeaderboardsData>();
        // The upper bound is exclusive, so a range from 1 to 2 can only yield 1.
        Config(R"([{"LeaderboardName": "Weekly", "UsersCount": 2, "FirstCreateProbability": 0,
                    "OfflineProgressProbability": 100, "MinProgress": 1, "MaxProgress": 2,
                    "UpdateIntervalInMinutes": )" +
                   std::to_string(c.Interval) + "}]",
               kFiveNames);
        // Makes the next Start read the config just written.
        m_assets.reset();
        Start(kFirstVisit);
        LeaderboardController& controller = Start(kFirstVisit + c.Absence);
        EXPECT_EQ(Values(controller.Data().Leaderboards.at("Weekly")), (std::vector<int>{c.Gain, c.Gain}));
    }
}

TEST_F(LeaderboardFixture, ANowAtOrBeforeTheLastVisitGivesNoProgressAndNoSave) {
    // With certain progress each minute, even one counted interval would change the scores.
    Config(R"([{"LeaderboardName": "Weekly", "UsersCount": 3, "OfflineProgressProbability": 100,
                "UpdateIntervalInMinutes": 1}])",
           kFiveNames);
    Start(kFirstVisit);
    const std::string saved = SavedText();
    // The same time gives an absence of zero, the earlier one a negative absence. In the second
    // case a save would also show as a visit time two hours back.
    for (TimePoint now : {kFirstVisit, kFirstVisit - 2h}) {
        LeaderboardController& controller = Start(now);
        EXPECT_EQ(Values(controller.Data().Leaderboards.at("Weekly")),
                  Values(GameSave::Load<LeaderboardsData>()->Leaderboards.at("Weekly")));
        EXPECT_EQ(SavedText(), saved);
    }
}

TEST_F(LeaderboardFixture, RangesWithoutRoomGiveTheirLowerBoundAndScoresSaturate) {
    // Even has equal bounds and Reversed has them the wrong way round; both yield their Min value,
    // 7 at creation, then 2 or 5 per step.
    Config(R"([{"LeaderboardName": "Even", "UsersCount": 2, "FirstCreateProbability": 100,
                "FirstCreateMinPointsValue": 7, "FirstCreateMaxPointsValue": 7,
                "OfflineProgressProbability": 100, "MinProgress": 2, "MaxProgress": 2,
                "UpdateIntervalInMinutes": 1},
               {"LeaderboardName": "Reversed", "UsersCount": 2, "FirstCreateProbability": 100,
                "FirstCreateMinPointsValue": 7, "FirstCreateMaxPointsValue": 3,
                "OfflineProgressProbability": 100, "MinProgress": 5, "MaxProgress": -5,
                "UpdateIntervalInMinutes": 1},
               {"LeaderboardName": "Top", "UsersCount": 2, "OfflineProgressProbability": 100,
                "MinProgress": 2000000000, "MaxProgress": 2000000001, "UpdateIntervalInMinutes": 1},
               {"LeaderboardName": "Bottom", "UsersCount": 2, "OfflineProgressProbability": 100,
                "MinProgress": -2000000000, "MaxProgress": -1999999999, "UpdateIntervalInMinutes": 1}])",
           kFiveNames);
    LeaderboardController& first = Start(kFirstVisit);
    EXPECT_EQ(Values(first.Data().Leaderboards.at("Even")), (std::vector<int>{7, 7}));
    EXPECT_EQ(Values(first.Data().Leaderboards.at("Reversed")), (std::vector<int>{7, 7}));

    // Three one-minute chances: Even goes 7 + 3 * 2 = 13, Reversed 7 + 3 * 5 = 22. Top would reach
    // six billion and Bottom minus six billion, both outside 32 bits, so they stop at the limits
    // instead of wrapping.
    LeaderboardController& later = Start(kFirstVisit + 3min);
    EXPECT_EQ(Values(later.Data().Leaderboards.at("Even")), (std::vector<int>{13, 13}));
    EXPECT_EQ(Values(later.Data().Leaderboards.at("Reversed")), (std::vector<int>{22, 22}));
    const int top = std::numeric_limits<std::int32_t>::max();
    const int bottom = std::numeric_limits<std::int32_t>::min();
    EXPECT_EQ(Values(later.Data().Leaderboards.at("Top")), (std::vector<int>{top, top}));
    EXPECT_EQ(Values(later.Data().Leaderboards.at("Bottom")), (std::vector<int>{bottom, bottom}));
}

TEST_F(LeaderboardFixture, ASavedBoardWithoutSettingsIsSkippedWithALogLineAndTheOthersProgress) {
    Config(R"([{"LeaderboardName": "Weekly", "UsersCount": 2, "FirstCreateProbability": 0,
                "OfflineProgressProbability": 100, "MaxProgress": 2, "UpdateIntervalInMinutes": 1}])",
           kFiveNames);
    // Saving a record before the first Start makes the controller load these boards and not create
    // its own.
    LeaderboardsData data;
    data.Leaderboards["Retired"].FakeUsers = {{"Old", 40}};
    data.Leaderboards["Weekly"].FakeUsers = {{"Ada", 1}, {"Bo", 2}};
    data.LastAttendTime = LeaderboardController::FormatAttendTime(kFirstVisit);
    GameSave::Save(data);

    // Two one-minute chances of exactly 1 each turn 1 and 2 into 3 and 4. MinProgress is left at
    // its default of 1.
    LeaderboardController& controller = Start(kFirstVisit + 2min);
    EXPECT_EQ(Values(controller.Data().Leaderboards.at("Retired")), (std::vector<int>{40}));
    EXPECT_EQ(Values(controller.Data().Leaderboards.at("Weekly")), (std::vector<int>{3, 4}));
    const std::vector<std::string> lines = LinesContaining("Leaderboard Retired has no settings");
    ASSERT_EQ(lines.size(), 1u);
    // The board is kept in the save, untouched.
    EXPECT_EQ(Values(GameSave::Load<LeaderboardsData>()->Leaderboards.at("Retired")), (std::vector<int>{40}));
}

TEST_F(LeaderboardFixture, AnUnreadableVisitTimeGivesNoProgressAndABrokenSaveStartsFresh) {
    Config(R"([{"LeaderboardName": "Weekly", "UsersCount": 2, "FirstCreateProbability": 0,
                "OfflineProgressProbability": 100, "MaxProgress": 2, "UpdateIntervalInMinutes": 1}])",
           kFiveNames);
    LeaderboardsData data;
    data.Leaderboards["Weekly"].FakeUsers = {{"Ada", 1}, {"Bo", 2}};
    data.LastAttendTime = "yesterday";
    GameSave::Save(data);
    // Progress is certain in this config, so unchanged scores show that no interval was counted
    // for the unreadable time.
    LeaderboardController& controller = Start(kFirstVisit);
    EXPECT_EQ(Values(controller.Data().Leaderboards.at("Weekly")), (std::vector<int>{1, 2}));
    EXPECT_EQ(LinesContaining("'yesterday' cannot be read").size(), 1u);

    { std::ofstream(GameSave::GetFilePath<LeaderboardsData>(), std::ios::binary) << R"({"$type": )"; }
    // The save now ends in the middle of its JSON. The start does not fail on it but creates new
    // boards, with 0 for the rivals because FirstCreateProbability is 0.
    LeaderboardController& fresh = Start(kFirstVisit);
    EXPECT_EQ(Values(fresh.Data().Leaderboards.at("Weekly")), (std::vector<int>{0, 0}));
    EXPECT_EQ(fresh.Data().Leaderboards.at("Weekly").Player.UserName, "You");
    EXPECT_TRUE(GameSave::Load<LeaderboardsData>().has_value());
}

/// Gives a fixed score.
struct FixedScore : ILeaderboardDataProvider {
    std::int32_t Score = 0;
    std::int32_t GetData() override { return Score; }
};

TEST_F(LeaderboardFixture, SortedUsersRankByScoreWithTiesInRivalThenPlayerOrder) {
    Config(
        R"([{"LeaderboardName": "Weekly", "UsersCount": 2}, {"LeaderboardName": "Daily", "UsersCount": 2}])",
        kFiveNames);
    LeaderboardsData data;
    // Three saved rivals under a setting of two: loading keeps the board as it is and does not
    // trim it to UsersCount.
    data.Leaderboards["Weekly"].FakeUsers = {{"Ada", 5}, {"Bo", 9}, {"Cy", 5}};
    data.Leaderboards["Weekly"].Player = {"You", 0};
    data.Leaderboards["Daily"].Player = {"You", 0};
    data.LastAttendTime = LeaderboardController::FormatAttendTime(kFirstVisit);
    GameSave::Save(data);
    // Starting at the saved visit time means no offline progress, so the scores stay as written.
    LeaderboardController& controller = Start(kFirstVisit);

    FixedScore score;
    score.Score = 5;
    // The score is taken from the provider and the board is saved in the same call, as the read
    // from disk below shows.
    controller.UpdateUserData("Weekly", score);
    const auto ranked = [&] {
        std::vector<std::string> names;
        for (const UserData* user : controller.GetSortedUsers("Weekly")) {
            names.push_back(user->UserName + ":" + std::to_string(user->Value));
        }
        return names;
    };
    // Ada, Cy and the player all have 5: the rivals keep their stored order and the player comes
    // last among equals.
    EXPECT_EQ(ranked(), (std::vector<std::string>{"Bo:9", "Ada:5", "Cy:5", "You:5"}));
    // The list holds pointers to the board's own entries, not copies, so they depend on the board
    // staying as it is.
    EXPECT_EQ(controller.GetSortedUsers("Weekly").back(), &controller.GetPlayer("Weekly"));
    EXPECT_EQ(GameSave::Load<LeaderboardsData>()->Leaderboards.at("Weekly").Player.Value, 5);

    controller.UpdateUsername("Zed");
    EXPECT_EQ(ranked(), (std::vector<std::string>{"Bo:9", "Ada:5", "Cy:5", "Zed:5"}));
    const std::optional<LeaderboardsData> renamed = GameSave::Load<LeaderboardsData>();
    ASSERT_TRUE(renamed.has_value());
    // One rename reaches the player on each board, Daily included, and is saved.
    for (const auto& [name, board] : renamed->Leaderboards) {
        EXPECT_EQ(board.Player.UserName, "Zed") << name;
    }

    EXPECT_THROW(controller.GetSortedUsers("Monthly"), std::out_of_range);
    EXPECT_THROW(controller.GetPlayer("Monthly"), std::out_of_range);
    EXPECT_THROW(controller.UpdateUserData("Monthly", score), std::out_of_range);
}

TEST_F(LeaderboardFixture, ResettingABoardReplacesItsRivalsAndPlayerAndAnUnknownNameChangesNothing) {
    Config(R"([{"LeaderboardName": "Weekly", "UsersCount": 3, "FirstCreateProbability": 0}])", kFiveNames);
    LeaderboardController& controller = Start(kFirstVisit);
    FixedScore score;
    score.Score = 12;
    controller.UpdateUserData("Weekly", score);
    // This text contains the score of 12, so it would differ from a save made after the reset.
    const std::string saved = SavedText();

    controller.ResetLeaderboardData("Weekly");
    EXPECT_EQ(controller.Data().Leaderboards.at("Weekly").FakeUsers.size(), 3u);
    EXPECT_EQ(controller.GetPlayer("Weekly").Value, 0);
    EXPECT_EQ(SavedText(), saved);  // a reset does not save by itself

    EXPECT_THROW(controller.ResetLeaderboardData("Monthly"), std::out_of_range);
    // The failed call must leave no empty board behind, as a lookup with operator[] on the map
    // would.
    EXPECT_FALSE(controller.Data().Leaderboards.contains("Monthly"));
}

TEST_F(LeaderboardFixture, InitializeWithARecordRunsTheOfflineProgressOnIt) {
    Config(R"([{"LeaderboardName": "Weekly", "UsersCount": 1, "FirstCreateProbability": 0,
                "OfflineProgressProbability": 100, "MaxProgress": 2, "UpdateIntervalInMinutes": 1}])",
           kFiveNames);
    // No save exists yet, so this start creates its own board; the record passed to Initialize
    // then takes its place.
    LeaderboardController& controller = Start(kFirstVisit + 5min);
    LeaderboardsData record;
    record.Leaderboards["Weekly"].FakeUsers = {{"Ada", 10}};
    record.LastAttendTime = LeaderboardController::FormatAttendTime(kFirstVisit);
    controller.Initialize(record);
    // The clock still reads five minutes after the record's visit, so five chances of exactly 1
    // lead from 10 to 15.
    EXPECT_EQ(Values(controller.Data().Leaderboards.at("Weekly")), (std::vector<int>{15}));
    EXPECT_EQ(controller.GetSave().LastAttendTime,
              LeaderboardController::FormatAttendTime(kFirstVisit + 5min));
}

TEST(LeaderboardAttendTime, TheWrittenTimeReadsBackAndOtherTextIsRefused) {
    for (TimePoint time : {kFirstVisit, kFirstVisit + 1234ms, TimePoint{} + 86400s * 365 * 30 + 999ms}) {
        const std::string text = LeaderboardController::FormatAttendTime(time);
        EXPECT_EQ(LeaderboardController::ParseAttendTime(text), time) << text;
    }
    // The offset is subtracted to get UTC: 14:00 at +02:00 is 12:00, and 09:30 at -02:30 is 12:00
    // as well.
    EXPECT_EQ(LeaderboardController::ParseAttendTime("2026-12-30T14:00:00.250+02:00"), kFirstVisit + 250ms);
    EXPECT_EQ(LeaderboardController::ParseAttendTime("2026-12-30T09:30:00.000-02:30"), kFirstVisit);
    // After the first two come a missing fraction of a second, a day that February lacks, hour 24,
    // a space in place of the T and a trailing space. The whole text has to match.
    for (const char* bad : {"", "yesterday", "2026-12-30T12:00:00+00:00", "2026-02-30T12:00:00.000+00:00",
                            "2026-12-30T24:00:00.000+00:00", "2026-12-30 12:00:00.000+00:00",
                            "2026-12-30T12:00:00.000+00:00 "}) {
        EXPECT_FALSE(LeaderboardController::ParseAttendTime(bad).has_value()) << bad;
    }
}

}  // namespace Corvane::leaderboardtests
