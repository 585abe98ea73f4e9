// The first state: the saved settings applied, the outside services started in order, the launch events
// and the saved launch counter, over two start-ups on one data folder.
#include "game/States/EntryState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "framework/Haptic/HapticImpacts.h"
#include "framework/Haptic/HapticsController.h"
#include "framework/Saves/GameSave.h"
#include "game/States/StartSceneFixture.h"
#include "game/States/StaticGameData.h"
#include "game/UI/SettingsData.h"

namespace Quellar::Scripts::shelltests {
namespace {

using Calls = std::vector<std::string>;

// Reads the launch record back from disk rather than from memory. When no record can be loaded it
// gives -1, so a launch that saved nothing stands apart from a saved count of 0.
std::int32_t SavedGameCount() {
    const auto saved = Corvane::GameSave::Load<StaticGameData::Data>();
    return saved ? saved->GameCount : -1;
}

// Two start-ups share one data folder. The second StartUp tears down the first scene and resets
// the statics, so only the saved record can tell the second launch that it is a return.
TEST_F(StartSceneFixture, AFreshInstallSendsTheFirstLaunchEventsAndTheNextLaunchReturns) {
    StartUp();
    Steps(1);
    EXPECT_TRUE(Flow().IsInState("EntryState"));
    EXPECT_TRUE(StaticGameData::IsAssetsPreloaded());
    // The logger's check has come back but waits for the next frame; the tracker is ready at once.
    EXPECT_EQ(m_services.Calls, (Calls{"tracker", "logger check", "session recording", "app events",
                                       "design Game:Enter:First"}));
    EXPECT_EQ(SavedGameCount(), 1);
    Steps(1);
    // The logger is ready only now, after the count went up: its launch event was decided before.
    EXPECT_EQ(m_services.Calls, (Calls{"tracker", "logger check", "session recording", "app events",
                                       "design Game:Enter:First", "crash fatal", "event Game FirstEnter=0"}));
    EXPECT_EQ(State<EntryState>().EventLoggerApp().Name, "recorded");
    EXPECT_TRUE(ErrorLines().empty()) << ErrorLines().front();

    // The recording services outlive the scene, so without this the second launch would add its
    // calls to those of the first.
    m_services.Calls.clear();
    StartUp();
    Steps(2);
    // The logger is ready after two frames here too, but no "event Game FirstEnter" follows "crash
    // fatal": a returning launch sends only its design event.
    EXPECT_EQ(m_services.Calls, (Calls{"tracker", "logger check", "session recording", "app events",
                                       "design Game:Enter:Return", "crash fatal"}));
    EXPECT_EQ(SavedGameCount(), 2);
    // The line quotes the count as loaded, before this launch raises it from 1 to 2.
    EXPECT_TRUE(m_log.Contains("Launch record loaded: 1 start-ups so far"));
}

TEST_F(StartSceneFixture, WithoutTheServiceSwitchNothingStartsNothingIsSentAndNothingIsCounted) {
    // The callback runs after the scene is built but before its first frame, so the switch is
    // already off when the entry state does its work.
    StartUp([this] { State<EntryState>().SetLoadSdk(false); });
    Steps(3);
    EXPECT_TRUE(m_services.Calls.empty());
    EXPECT_EQ(SavedGameCount(), -1);
    EXPECT_EQ(StaticGameData::GameCount(), 0);
    // The launch event is not even queued, so nothing is left to go out should the tracker become
    // ready later.
    EXPECT_EQ(LogEventController::QueuedTrackerActions(), 0u);
    // The assets still load, so the loading screen goes on.
    EXPECT_TRUE(StaticGameData::IsAssetsPreloaded());
    EXPECT_TRUE(Flow().IsInState("LoadingScreenState"));
}

TEST_F(StartSceneFixture, AFailingServiceIsLoggedAndTheStepsAfterItStillRun) {
    // A failing service throws before it records its call, which is why Calls stays empty although
    // all four were tried.
    m_services.Failing = {"tracker", "logger check", "session recording", "app events"};
    StartUp();
    Steps(2);
    EXPECT_TRUE(m_services.Calls.empty());
    const Calls errors = ErrorLines();
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_NE(errors[0].find("Start-up step 'tracker' failed: tracker is down"), std::string::npos);
    // The quoted step name is the entry state's own, 'event logger', while the rest of the line is
    // the exception's text, which uses the service's name, "logger check".
    EXPECT_NE(errors[1].find("'event logger' failed: logger check is down"), std::string::npos);
    EXPECT_NE(errors[2].find("'session recording' failed: session recording is down"), std::string::npos);
    EXPECT_NE(errors[3].find("'app events' failed: app events is down"), std::string::npos);
    // Neither channel became ready: both launch events wait in their queues; the launch still counts.
    EXPECT_EQ(LogEventController::QueuedTrackerActions(), 1u);
    EXPECT_EQ(LogEventController::QueuedEventLoggerActions(), 1u);
    EXPECT_EQ(SavedGameCount(), 1);
}

TEST_F(StartSceneFixture, AFailedLoggerCheckQuotesItsStatusAndKeepsTheLoggersQueue) {
    // Set before StartUp, because the recording service reports this status as soon as the check
    // is asked for.
    m_services.CheckStatus = engine::DependencyStatus::UnavailableUpdateRequired;
    StartUp();
    Steps(3);
    // The two channels are independent: the tracker still gets its design event, while "crash
    // fatal" and the logger's launch event stay away even after three frames.
    EXPECT_EQ(m_services.Calls, (Calls{"tracker", "logger check", "session recording", "app events",
                                       "design Game:Enter:First"}));
    ASSERT_EQ(ErrorLines().size(), 1u);
    EXPECT_NE(ErrorLines()[0].find(engine::DependencyStatusName(m_services.CheckStatus)), std::string::npos);
    EXPECT_FALSE(LogEventController::IsEventLoggerInitialized());
    EXPECT_EQ(LogEventController::QueuedEventLoggerActions(), 1u);
    EXPECT_TRUE(State<EntryState>().EventLoggerApp().Name.empty());
}

TEST_F(StartSceneFixture, TheSavedVibrationSettingHoldsFromTheStartNotOnlyOnceTheSettingsPanelOpens) {
    // Both values are tried, so a fixed default cannot satisfy the test.
    for (const bool vibrate : {false, true}) {
        SCOPED_TRACE(vibrate);
        SettingsData saved;
        saved.IsVibrate = vibrate;
        Corvane::GameSave::Save(saved);
        StartUp();
        Steps(1);
        EXPECT_EQ(Service<Corvane::HapticsController>().Enabled(), vibrate);
        EXPECT_EQ(Corvane::HapticImpacts::HapticsActive(), vibrate);
    }
}

TEST_F(StartSceneFixture, AnUnreadableLaunchRecordCountsAsAFirstLaunch) {
    // An output stream creates no folders. Without this line the bad record would not be written,
    // and the test would pass as an ordinary first launch.
    std::filesystem::create_directories(Corvane::GameSave::GetDirectory());
    std::ofstream(Corvane::GameSave::GetFilePath<StaticGameData::Data>()) << "{ not json";
    StartUp();
    Steps(1);
    EXPECT_NE(std::find(m_services.Calls.begin(), m_services.Calls.end(), "design Game:Enter:First"),
              m_services.Calls.end());
    // The count starts over at 1, and the unreadable file has been replaced by one that loads.
    EXPECT_EQ(SavedGameCount(), 1);
}

}  // namespace
}  // namespace Quellar::Scripts::shelltests
