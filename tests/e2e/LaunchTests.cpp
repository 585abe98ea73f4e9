// Two headless runs of the executable on one data folder: the states in order, the start-up steps, the
// launch counter and the launch events in the analytics file.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Quellar {
namespace {

namespace fs = std::filesystem;

/// The run's standard output and error together, without the colour and bold markup of log prefixes.
std::string RunHeadless(const fs::path& data, int& code) {
    const std::string command =
        "'" QUELLAR_EXECUTABLE "' --headless --frames 120 --data-dir '" + data.string() + "' 2>&1";
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        ADD_FAILURE() << "cannot run " << command;
        return output;
    }
    char buffer[4096];
    size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        output.append(buffer, read);
    }
    const int status = ::pclose(pipe);
    code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::string plain;
    bool inTag = false;
    for (const char c : output) {
        inTag = c == '<' ? true : inTag;
        if (!inTag) {
            plain += c;
        }
        inTag = c == '>' ? false : inTag;
    }
    return plain;
}

/// Each text of `expected` is found in `output`, each after the one before.
void ExpectInOrder(const std::string& output, const std::vector<std::string>& expected) {
    size_t at = 0;
    for (const std::string& text : expected) {
        const size_t found = output.find(text, at);
        ASSERT_NE(found, std::string::npos) << "'" << text << "' missing or out of order in:\n" << output;
        at = found + text.size();
    }
}

std::vector<std::string> AnalyticsEvents(const fs::path& data) {
    std::vector<std::string> names;
    std::ifstream in(data / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) {
        const nlohmann::json event = nlohmann::json::parse(line);
        names.push_back(event.at("channel").get<std::string>() + " " + event.at("name").get<std::string>());
    }
    return names;
}

TEST(Launch, AFirstAndASecondRunGoThroughTheStatesAndAreToldApartByTheLaunchCounter) {
    const fs::path data = fs::temp_directory_path() / ("quellar-e2e-launch-" + std::to_string(::getpid()));
    fs::remove_all(data);
    int code = -1;
    const std::string first = RunHeadless(data, code);
    EXPECT_EQ(code, 0) << first;
    ExpectInOrder(
        first, {"[Enter] EntryState", "Launch record loaded: 0 start-ups so far", "Tracker started",
                "Event logger dependency check requested", "Haptics initialised",
                "Session recording requested", "App events started", "Launch events sent: first launch",
                "Launch counted: 1 start-ups", "[Enter] LoadingScreenState",
                "GameState switched to MainState", "[Enter] MainState", "headless run finished: 120 frames"});
    EXPECT_EQ(first.find("1974b1c55f3f741a65c4e018dfa64435b67f68ff"), std::string::npos)
        << "the key is never logged";

    const std::string second = RunHeadless(data, code);
    EXPECT_EQ(code, 0) << second;
    ExpectInOrder(second, {"Launch record loaded: 1 start-ups so far", "Launch events sent: return",
                           "Launch counted: 2 start-ups", "GameState switched to MainState"});
    // Each run also loads level 1, which opens its start area (the zone before it complete, zone 1
    // started: an open zone opens again at each load) and starts its progression; the first run also
    // starts its first task, which the second run finds in progress already.
    EXPECT_EQ(
        AnalyticsEvents(data),
        (std::vector<std::string>{"design Game:Enter:First", "event Game",
                                  "progression World_1:Level_0:Task_1", "progression World_1:Level_0:Zone_0",
                                  "progression World_1:Level_0:Zone_1", "progression World_1:Level_0",
                                  "design Game:Enter:Return", "progression World_1:Level_0:Zone_0",
                                  "progression World_1:Level_0:Zone_1", "progression World_1:Level_0"}));
    std::ifstream saved(data / "saves" / "Data.save");
    EXPECT_EQ(nlohmann::json::parse(saved).at("GameCount"), 2);
    fs::remove_all(data);
}

}  // namespace
}  // namespace Quellar
