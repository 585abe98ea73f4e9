// The executable on bad content and bad recordings: it stops with exit code 1 and a message naming the
// file and the place, as a player or content author would see it.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace Quellar {
namespace {

namespace fs = std::filesystem;

// Starts the built executable through a shell on deliberately damaged input and judges it from
// outside, by its exit code and printed text. The fixture gives each test its own copy of the
// bundled content. A test damages that copy or writes a recording, hands the folders to RunQuellar
// and searches the combined output for the expected message. The cases sit in tables, and each one
// must end with code 1 and without the text of a finished run.
struct RunResult {
    // Stays -1 when the pipe cannot be opened, and is set to -1 when the child did not exit
    // normally, so neither can pass for the expected 1.
    int Code = -1;
    std::string Output;  // standard output and error together
};

/// Runs the built executable headless for a few frames with `arguments`, on the content in `content`.
RunResult RunQuellar(const fs::path& content, const fs::path& data, const std::string& arguments) {
    // The paths are wrapped in single quotes for the shell, so they may hold spaces but no single
    // quote. `arguments` goes in as it is, so a caller quotes its own paths. The pipe carries
    // standard output only, hence the redirection of errors into it.
    const std::string command = "QUELLAR_CONTENT_DIR='" + content.string() +
                                "' '" QUELLAR_EXECUTABLE "' --headless --data-dir '" + data.string() + "' " +
                                arguments + " 2>&1";
    RunResult result;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        ADD_FAILURE() << "cannot run " << command;
        return result;
    }
    char buffer[4096];
    size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        result.Output.append(buffer, read);
    }
    // pclose waits for the child and returns a wait status, not the exit code, so the code has to
    // be unpacked with the macros.
    const int status = ::pclose(pipe);
    result.Code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// Replaces the whole file. The temporary stream closes at the end of the statement, so the text is
// on disk before the executable is started.
void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// A scratch folder with a copy of the bundled content to break.
class BadInput : public ::testing::Test {
protected:
    // The process ID keeps test processes running at the same time apart, and the first remove_all
    // clears what an earlier process with the same ID left behind.
    BadInput() : m_root(fs::temp_directory_path() / ("quellar-e2e-bad-" + std::to_string(::getpid()))) {
        fs::remove_all(m_root);
        fs::create_directories(m_root);
        fs::copy(fs::path(QUELLAR_SOURCE_DIR) / "content", Content(), fs::copy_options::recursive);
    }
    ~BadInput() override { fs::remove_all(m_root); }

    fs::path Content() const { return m_root / "content"; }
    fs::path Data() const { return m_root / "data"; }
    fs::path Scratch(const char* name) const { return m_root / name; }

private:
    fs::path m_root;
};

TEST_F(BadInput, BrokenContentEndsTheRunWithExitCodeOneNamingTheFileAndThePlace) {
    const struct {
        const char* Name;
        std::function<void(const fs::path& content)> Break;
        std::string Message;
    } cases[] = {
        {"no label catalog", [](const fs::path& content) { fs::remove(content / "labels.json"); },
         "labels.json: no label 'Sounds': the catalog file does not exist"},
        {"a label names a missing asset",
         [](const fs::path& content) {
             WriteText(content / "labels.json",
                       R"({"Scenes": ["scenes/start"], "Sounds": ["sounds/coin", "sounds/nothere"]})");
         },
         "labels.json: at /Sounds/1: no asset at address 'sounds/nothere'"},
        {"a number too large for a double",
         [](const fs::path& content) {
             const fs::path file = content / "states/game_states.json";
             std::string text = ReadText(file);
             const std::string state = R"({"Name": "MainState", "Behaviours": ["MainState"]})";
             // Fails the case if the bundled file no longer holds this exact text; without it,
             // replace would get npos as its position and throw. The ASSERT leaves only the
             // lambda, so the executable still runs afterwards.
             ASSERT_NE(text.find(state), std::string::npos);
             text.replace(text.find(state), state.size(), R"({"Name": "MainState", "Behaviours": ["MainState"], "Speed": 1e999})");
             WriteText(file, text);
         },
         "game_states.json: at /States/2/Speed: number overflow parsing '1e999'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case starts from undamaged content, or the damage of the case before could be
        // reported first. The folder has to go because this copy fails on files that already
        // exist.
        fs::remove_all(Content());
        fs::copy(fs::path(QUELLAR_SOURCE_DIR) / "content", Content(), fs::copy_options::recursive);
        c.Break(Content());
        const RunResult run = RunQuellar(Content(), Data(), "--frames 5");
        EXPECT_EQ(run.Code, 1) << run.Output;
        // Joining an empty name adds a trailing separator, so the output must name a path inside
        // the content folder.
        EXPECT_NE(run.Output.find((Content() / "").string()), std::string::npos) << run.Output;
        EXPECT_NE(run.Output.find(c.Message), std::string::npos) << run.Output;
        EXPECT_EQ(run.Output.find("run finished"), std::string::npos) << run.Output;
        EXPECT_EQ(run.Output.find("Unobserved"), std::string::npos) << run.Output;
    }
}

TEST_F(BadInput, BadRecordingsAreRefusedBeforeTheRunNamingTheFile) {
    const fs::path folder = Scratch("recordings");
    fs::create_directories(folder);
    const fs::path recording = Scratch("bad.rec");
    const struct {
        const char* Name;
        std::string Text;  // empty: replay the folder
        std::string Message;
    } cases[] = {
        {"a folder", "", folder.string() + ": is a folder, not a recording"},
        {"an endless frame", "quellar-input 1\nframe 0 1e308\n",
         recording.string() + ":2: time step 1e308 is longer than a frame takes (at most 0.1 seconds)"},
        {"a frame no run reaches", "quellar-input 1\nframe 0 0.01\nframe 90000000000 0.01\n",
         recording.string() + ":3: frame 90000000000 is too large (at most 2147483647)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        if (!c.Text.empty()) {
            WriteText(recording, c.Text);
        }
        const RunResult run = RunQuellar(Content(), Data(),
                                         "--replay '" + (c.Text.empty() ? folder : recording).string() + "'");
        EXPECT_EQ(run.Code, 1) << run.Output;
        EXPECT_NE(run.Output.find("quellar: " + c.Message), std::string::npos) << run.Output;
        EXPECT_EQ(run.Output.find("run finished"), std::string::npos) << run.Output;
    }
}

}  // namespace
}  // namespace Quellar
