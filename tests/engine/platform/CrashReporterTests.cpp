// Crash reporting: an uncaught exception ends the process with a report in the data folder.
#include "engine/platform/CrashReporter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "engine/platform/DataFolder.h"

namespace engine {
namespace {

/// A folder of this test run. The death test's child is a new process with a new id, so the parent's
/// choice travels to it in the environment, which the child inherits.
std::filesystem::path TestFolder() {
    constexpr const char* kVariable = "QUELLAR_CRASH_TEST_FOLDER";
    if (const char* inherited = std::getenv(kVariable)) {
        return inherited;
    }
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quellar-crash-" + std::to_string(::getpid()));
    ::setenv(kVariable, folder.c_str(), 1);
    return folder;
}

class CrashReporterFixture : public ::testing::Test {
protected:
    CrashReporterFixture() {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        std::filesystem::remove_all(m_folder);
    }
    ~CrashReporterFixture() override {
        LocalCrashReporter().SetUncaughtExceptionsFatal(false);
        std::filesystem::remove_all(m_folder);
    }
    std::string CrashLog() const {
        std::ifstream in(m_folder / "crash.log");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path m_folder = TestFolder();
    ScopedDataFolder m_data{m_folder};
};

[[noreturn]] void ThrowUncaught() {
    // Thrown on a thread of its own so that nothing of the test framework can catch it.
    std::thread([] { throw std::runtime_error("the barn is on fire"); }).join();
    std::abort();
}

TEST_F(CrashReporterFixture, AnUncaughtExceptionWritesTheReportAndExitsNonZero) {
    EXPECT_EXIT(
        {
            LocalCrashReporter reporter;
            reporter.SetUncaughtExceptionsFatal(true);
            ThrowUncaught();
        },
        ::testing::ExitedWithCode(LocalCrashReporter::kCrashExitCode), "the barn is on fire");
    const std::string log = CrashLog();
    EXPECT_NE(log.find("Uncaught exception std::runtime_error: the barn is on fire"), std::string::npos)
        << log;
    // The report starts with when it happened, in UTC.
    EXPECT_EQ(log.front(), '[');
    EXPECT_NE(log.find("Z] "), std::string::npos) << log;
}

TEST_F(CrashReporterFixture, TurnedOffTheUsualHandlerAbortsAndNoReportIsWritten) {
    LocalCrashReporter reporter;
    reporter.SetUncaughtExceptionsFatal(true);
    EXPECT_TRUE(reporter.UncaughtExceptionsFatal());
    reporter.SetUncaughtExceptionsFatal(false);
    EXPECT_FALSE(reporter.UncaughtExceptionsFatal());
    EXPECT_DEATH(ThrowUncaught(), "");
    EXPECT_FALSE(std::filesystem::exists(m_folder / "crash.log"));
}

TEST(CrashReporter, DescribesWhatWasThrown) {
    EXPECT_EQ(LocalCrashReporter::DescribeCurrentException(), "Terminated without an exception");
    try {
        throw 42;
    } catch (...) {
        EXPECT_EQ(LocalCrashReporter::DescribeCurrentException(), "Uncaught exception int");
    }
}

}  // namespace
}  // namespace engine
