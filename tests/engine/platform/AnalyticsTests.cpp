// The local analytics sink: one JSON line per event, and a dependency check that completes off the main
// thread.
#include "engine/platform/Analytics.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/DataFolder.h"

namespace engine {
namespace {

/// "2026-12-30T14:17:34.123Z": digits where digits belong, the separators in place.
bool IsUtcTimestamp(const std::string& text) {
    // A 'd' stands for a digit and every other character for itself. Only the form is checked, so
    // a month of 99 would pass.
    const std::string shape = "dddd-dd-ddTdd:dd:dd.dddZ";
    if (text.size() != shape.size()) {
        return false;
    }
    for (size_t i = 0; i < shape.size(); ++i) {
        // The cast matters because std::isdigit has undefined behaviour for a negative char.
        if (shape[i] == 'd' ? !std::isdigit(static_cast<unsigned char>(text[i])) : text[i] != shape[i]) {
            return false;
        }
    }
    return true;
}

class AnalyticsSinkFixture : public ::testing::Test {
protected:
    // Reads the log back from the root of the temporary folder. A missing file gives an empty
    // list, while a line that is not valid JSON makes parse throw and so fails the test.
    std::vector<nlohmann::json> Lines() const {
        std::vector<nlohmann::json> lines;
        std::ifstream in(m_folder.path() / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) {
            lines.push_back(nlohmann::json::parse(line));
        }
        return lines;
    }

    // The process id keeps test processes running side by side apart. The folder is cleared before
    // use as well as after, since a run that was killed may have left one behind, but it is not
    // created here.
    struct TempFolder {
        TempFolder()
            : m_path(std::filesystem::temp_directory_path() /
                     ("quellar-analytics-" + std::to_string(::getpid()))) {
            std::filesystem::remove_all(m_path);
        }
        ~TempFolder() { std::filesystem::remove_all(m_path); }
        const std::filesystem::path& path() const { return m_path; }
        std::filesystem::path m_path;
    } m_folder;
    // Must stay below m_folder, whose path it needs when it is initialised. This default lies one
    // level below the place Lines reads, so tests that read the log first redirect the data folder
    // to the root.
    ScopedDataFolder m_data{m_folder.path() / "data"};
};

TEST_F(AnalyticsSinkFixture, EachChannelAppendsOneJsonLineWithNameParametersAndUtcTime) {
    // The file goes into the data folder of the moment of writing.
    ScopedDataFolder here(m_folder.path());
    LocalAnalyticsSink sink;
    EXPECT_EQ(sink.FilePath(), m_folder.path() / "analytics.jsonl");
    sink.AddDesignEvent("Game:Enter:First");
    sink.AddProgressionEvent(ProgressionStatus::Start, "World_1", "Level_2");
    sink.AddProgressionEvent(ProgressionStatus::Complete, "World_1", "Level_2", "Expedition_1");
    sink.LogEvent("ad_impression",
                  {{"ad_platform", std::string("local")}, {"ad_format", std::string("reward")}});
    // The explicit std::int64_t makes the parameter an integer, which has to survive as one in the
    // JSON.
    sink.LogEvent("Game", {{"FirstEnter", std::int64_t{0}}});
    // The quotes and the line break must be escaped for the event to stay on one line. The byte
    // 0xFF is never valid UTF-8, so it comes back as U+FFFD, the bytes EF BF BD.
    sink.LogEvent("odd \"quoted\"\nname \xff");

    const std::vector<nlohmann::json> lines = Lines();
    // Has to be an ASSERT, because the checks below index up to lines[5].
    ASSERT_EQ(lines.size(), 6u);
    for (const nlohmann::json& line : lines) {
        EXPECT_TRUE(IsUtcTimestamp(line.at("time").get<std::string>())) << line.dump();
    }
    EXPECT_EQ(lines[0]["channel"], "design");
    EXPECT_EQ(lines[0]["name"], "Game:Enter:First");
    EXPECT_EQ(lines[0]["parameters"], nlohmann::json::object());
    EXPECT_EQ(lines[1]["channel"], "progression");
    EXPECT_EQ(lines[1]["name"], "World_1:Level_2");
    EXPECT_EQ(lines[1]["parameters"], (nlohmann::json{{"status", "Start"}}));
    EXPECT_EQ(lines[2]["name"], "World_1:Level_2:Expedition_1");
    EXPECT_EQ(lines[2]["parameters"]["status"], "Complete");
    EXPECT_EQ(lines[3]["channel"], "event");
    EXPECT_EQ(lines[3]["parameters"], (nlohmann::json{{"ad_platform", "local"}, {"ad_format", "reward"}}));
    EXPECT_EQ(lines[4]["parameters"]["FirstEnter"], 0);
    // The comparison above would also accept 0.0, since the JSON library compares numbers by
    // value, so the type is checked separately.
    EXPECT_TRUE(lines[4]["parameters"]["FirstEnter"].is_number_integer());
    EXPECT_EQ(lines[5]["name"], "odd \"quoted\"\nname \xEF\xBF\xBD");
}

TEST_F(AnalyticsSinkFixture, AppendsToWhatAnEarlierRunWrote) {
    ScopedDataFolder here(m_folder.path());
    // Each temporary sink is gone by the end of its statement, so the second one meets an existing
    // file, as a new run would, and must add to it.
    LocalAnalyticsSink{}.AddDesignEvent("Game:Enter:First");
    LocalAnalyticsSink{}.AddDesignEvent("Game:Enter:Return");
    const std::vector<nlohmann::json> lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]["name"], "Game:Enter:Return");
}

TEST_F(AnalyticsSinkFixture, AnUnwritableFileWarnsOnceAndTheGameGoesOn) {
    // The data folder is a plain file, so no file can be created under it.
    std::filesystem::create_directories(m_folder.path());
    std::ofstream(m_folder.path() / "blocker") << "x";
    LocalAnalyticsSink sink(m_folder.path() / "blocker" / "analytics.jsonl");
    testing::internal::CaptureStderr();
    sink.AddDesignEvent("a");
    sink.AddDesignEvent("b");
    const std::string err = testing::internal::GetCapturedStderr();
    // The first and last match coincide when the text occurs once, but also when it is absent, as
    // both are then npos. The next check rules out the second case.
    EXPECT_EQ(err.find("cannot write"), err.rfind("cannot write")) << err;
    EXPECT_NE(err.find("cannot write"), std::string::npos) << err;
}

TEST_F(AnalyticsSinkFixture, TheDependencyCheckSucceedsOnAnotherThread) {
    LocalAnalyticsSink sink;
    std::promise<std::pair<DependencyStatus, std::thread::id>> done;
    sink.CheckAndFixDependencies([&done](DependencyStatus status) {
        done.set_value({status, std::this_thread::get_id()});
    });
    // Taking the future after the check has started loses nothing, because the promise holds a
    // result that arrives early.
    auto future = done.get_future();
    // The time limit turns a callback that never comes into a failed test instead of a hang.
    ASSERT_EQ(future.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    const auto [status, thread] = future.get();
    EXPECT_EQ(status, DependencyStatus::Available);
    EXPECT_NE(thread, std::this_thread::get_id());
    EXPECT_EQ(sink.DefaultApp().Name, "[DEFAULT]");
    EXPECT_EQ(DependencyStatusName(DependencyStatus::UnavailableUpdateRequired), "UnavailableUpdateRequired");
}

}  // namespace
}  // namespace engine
