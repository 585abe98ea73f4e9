// The platform services behind the gateway: start-up calls, the logger's check handed to the main thread,
// the session-recording key from content, and analytics lines in the data folder.
#include "game/Controllers/PlatformServicesAdapter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetDatabase.h"
#include "engine/base/Log.h"
#include "engine/data/TypeRegistry.h"
#include "engine/platform/DataFolder.h"
#include "engine/routine/MainThreadQueue.h"
#include "game/Controllers/LogEventController.h"
#include "game/Controllers/SessionRecordingConfig.h"
#include "game/Registration.h"

namespace Quellar::Scripts {
namespace {

/// An event logger whose dependency check reports `status` from a thread of its own.
class ScriptedEventLogger final : public engine::IEventLogger {
public:
    explicit ScriptedEventLogger(engine::DependencyStatus status) : m_status(status) {}
    // Destroying a std::thread that is still joinable ends the process, and the check uses this
    // object, so the destructor waits for it. After WaitForCheck the thread is no longer joinable
    // and is not joined twice.
    ~ScriptedEventLogger() override {
        if (m_check.joinable()) {
            m_check.join();
        }
    }
    void CheckAndFixDependencies(std::function<void(engine::DependencyStatus)> onComplete) override {
        // The callback is copied into the thread because the parameter is gone once this method
        // returns. Starting another check before the first is joined would end the process, as a
        // joinable thread may not be assigned over.
        m_check = std::thread([this, onComplete] {
            // Written without a lock on the check's thread; read it only after WaitForCheck, whose
            // join puts the write before the read.
            m_checkThread = std::this_thread::get_id();
            onComplete(m_status);
        });
    }
    engine::AnalyticsApp DefaultApp() const override { return {"scripted"}; }
    void LogEvent(std::string_view name, const std::vector<engine::AnalyticsParameter>&) override {
        m_events.emplace_back(name);
        // Kept in step with m_events, one thread id for each event, so a test can tell where the
        // sending took place.
        m_eventThreads.push_back(std::this_thread::get_id());
    }
    // Needs a started check and may be called once for each: joining a thread that is not joinable
    // throws.
    void WaitForCheck() { m_check.join(); }

    std::vector<std::string> m_events;
    std::vector<std::thread::id> m_eventThreads;
    std::thread::id m_checkThread;

private:
    engine::DependencyStatus m_status;
    std::thread m_check;
};

// Starts out not fatal, so a true value later shows that the start-up code switched it on.
class RecordingCrashReporter final : public engine::ICrashReporter {
public:
    void SetUncaughtExceptionsFatal(bool fatal) override { m_fatal = fatal; }
    bool UncaughtExceptionsFatal() const override { return m_fatal; }
    bool m_fatal = false;
};

class AdapterFixture : public ::testing::Test {
protected:
    AdapterFixture() {
        LogEventController::ResetForTests();
        engine::MainThreadQueue::Shared().Drain();
    }
    ~AdapterFixture() override {
        // Drained before the reset: a completion still waiting in the shared queue could mark a
        // channel ready, and the reset then clears that as well.
        engine::MainThreadQueue::Shared().Drain();
        LogEventController::ResetForTests();
    }

    engine::ScopedLogCapture m_log;
    RecordingCrashReporter m_crash;
};

TEST_F(AdapterFixture, TheLoggersCheckIsHandedToTheMainThreadBeforeItSendsTheQueue) {
    // Declared before the services scope, so it is destroyed after the scope that holds its
    // address.
    ScriptedEventLogger logger(engine::DependencyStatus::Available);
    engine::ScopedPlatformServices services({.EventLogger = &logger, .CrashReporter = &m_crash});
    PlatformServicesAdapter::SendLogEvent("Game", {{"FirstEnter", std::int64_t{0}}});
    PlatformServicesAdapter::SendLogEvent("ad_impression");
    std::string app;
    PlatformServicesAdapter::StartEventLogger(
        [&app](const engine::AnalyticsApp& handle) { app = handle.Name; });
    // Joining proves the check has finished, so the expectations below show a result that is
    // waiting and not one that is merely late.
    logger.WaitForCheck();

    // Checked, but nothing touched yet: the result waits for the main thread.
    EXPECT_NE(logger.m_checkThread, std::this_thread::get_id());
    EXPECT_FALSE(LogEventController::IsEventLoggerInitialized());
    EXPECT_TRUE(logger.m_events.empty());
    EXPECT_FALSE(m_crash.m_fatal);

    // The drain runs the handed-over completion on this thread: the channel turns ready, crash
    // reporting turns fatal, the app callback runs and both queued events go out.
    engine::MainThreadQueue::Shared().Drain();
    EXPECT_TRUE(LogEventController::IsEventLoggerInitialized());
    EXPECT_TRUE(m_crash.m_fatal);
    EXPECT_EQ(app, "scripted");
    EXPECT_EQ(logger.m_events, (std::vector<std::string>{"Game", "ad_impression"}));
    for (std::thread::id thread : logger.m_eventThreads) {
        EXPECT_EQ(thread, std::this_thread::get_id());
    }
}

TEST_F(AdapterFixture, AFailedCheckQuotesTheStatusAndTheQueueStays) {
    ScriptedEventLogger logger(engine::DependencyStatus::UnavailableUpdateRequired);
    engine::ScopedPlatformServices services({.EventLogger = &logger, .CrashReporter = &m_crash});
    PlatformServicesAdapter::SendLogEvent("Game");
    bool available = false;
    PlatformServicesAdapter::StartEventLogger(
        [&available](const engine::AnalyticsApp&) { available = true; });
    // Without this wait the drain could come before the completion was queued, and the test would
    // pass or fail by timing.
    logger.WaitForCheck();
    engine::MainThreadQueue::Shared().Drain();

    EXPECT_TRUE(m_log.Contains("Could not resolve all event logger dependencies: UnavailableUpdateRequired"));
    EXPECT_FALSE(available);
    EXPECT_FALSE(m_crash.m_fatal);
    EXPECT_FALSE(LogEventController::IsEventLoggerInitialized());
    // The one action is the "Game" event sent before the start; a failed check neither sends nor
    // drops it.
    EXPECT_EQ(LogEventController::QueuedEventLoggerActions(), 1u);
    EXPECT_TRUE(logger.m_events.empty());
}

TEST_F(AdapterFixture, TheDesktopSinkWritesTheQueuedEventsOnceBothChannelsAreReady) {
    // The process id keeps test processes running side by side out of each other's folder.
    const auto folder =
        std::filesystem::temp_directory_path() / ("quellar-adapter-" + std::to_string(::getpid()));
    // Clears what an interrupted run with the same process id may have left, since the test
    // expects exactly three lines.
    std::filesystem::remove_all(folder);
    engine::ScopedDataFolder data(folder);
    engine::LocalAnalyticsSink sink;
    // One sink fills both the tracker and the event logger slot, so both channels end up in the
    // same file.
    engine::ScopedPlatformServices services(
        {.Tracker = &sink, .EventLogger = &sink, .CrashReporter = &m_crash});

    PlatformServicesAdapter::SendDesignEvent("Game:Enter:First");
    PlatformServicesAdapter::SendProgressionEvent(engine::ProgressionStatus::Start, "World_1", "Level_1");
    PlatformServicesAdapter::SendLogEvent("Game", {{"FirstEnter", std::int64_t{0}}});
    EXPECT_FALSE(std::filesystem::exists(folder / "analytics.jsonl"));

    // Each channel has its own queue, so the order of lines depends on which channel opens first
    // and not on one shared order. The tracker's two events are expected ahead of the logger's.
    PlatformServicesAdapter::StartTracker();
    PlatformServicesAdapter::StartEventLogger();
    // The check may finish at any moment, so the loop keeps draining and yielding until the flag
    // turns. The limit on tries turns a check that never reports into a failed assertion instead
    // of a hang.
    for (int i = 0; i < 10000 && !LogEventController::IsEventLoggerInitialized(); ++i) {
        engine::MainThreadQueue::Shared().Drain();
        std::this_thread::yield();
    }
    ASSERT_TRUE(LogEventController::IsEventLoggerInitialized());

    std::vector<std::string> names;
    std::ifstream in(folder / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) {
        // A line that is not valid JSON, or has no "name", throws here and fails the test.
        names.push_back(nlohmann::json::parse(line).at("name"));
    }
    // World and level are joined with a colon, "World_1" and "Level_1" giving "World_1:Level_1";
    // the Start status is not part of the name.
    EXPECT_EQ(names, (std::vector<std::string>{"Game:Enter:First", "World_1:Level_1", "Game"}));
    std::filesystem::remove_all(folder);
}

TEST_F(AdapterFixture, SessionRecordingReadsItsKeyFromContentAndNeverLogsIt) {
    engine::TypeRegistry types;
    RegisterGameTypes(types);
    engine::AssetDatabase assets(engine::AssetDatabase::DefaultRoot(), &types);
    const auto& config = assets.Load<SessionRecordingConfig>("configs/session_recording");
    // Asserted first because the log searches below only prove something when there is a real key
    // to look for.
    ASSERT_TRUE(engine::SessionRecordingOptions::IsValidProjectKey(config.ProjectKey()));

    PlatformServicesAdapter::StartSessionRecording(config);
    EXPECT_TRUE(m_log.Contains("Session recording is not available on this desktop"));
    EXPECT_FALSE(m_log.Contains(config.ProjectKey()));
    // Not even a part of it.
    EXPECT_FALSE(m_log.Contains(config.ProjectKey().substr(0, 12)));
}

TEST_F(AdapterFixture, AppEventsInitialiseOnTheFirstStartAndReportActivationAfter) {
    engine::LocalAppEvents appEvents;
    // Only this slot is named; the others keep their default values.
    engine::ScopedPlatformServices services({.AppEvents = &appEvents});
    PlatformServicesAdapter::StartAppEvents();
    EXPECT_TRUE(appEvents.IsInitialized());
    EXPECT_FALSE(m_log.Contains("app activated"));
    // The same call takes a different path now that the service is initialised: it reports an
    // activation, which was absent from the log after the first start.
    PlatformServicesAdapter::StartAppEvents();
    EXPECT_TRUE(m_log.Contains("App events: app activated"));
}

}  // namespace
}  // namespace Quellar::Scripts
