// The level controller: loading levels and expeditions, the saved record, completion and analytics.
#include "game/Levels/LevelsController.h"

#include <gtest/gtest.h>

#include "game/Levels/LevelsFixture.h"
#include "framework/Saves/GameSave.h"
#include "game/Levels/SaveSignal.h"
#include "game/UI/LevelPanels.h"
#include "game/Utils/DebugSignal.h"

namespace Quellar::Scripts {
namespace {

using levelstests::FakeTaskEvents;
using levelstests::Journal;
using levelstests::LevelsFixture;
using Strings = std::vector<std::string>;

// Resolves the bus of the whole run, the one the controller listens on, so a test can fire signals
// as the game would.
engine::SignalBus& Bus(engine::Container& container) {
    return container.Resolve<engine::SignalBus>();
}

// The journal fixes the order receivers rely on: injection, with record, zones and tasks already
// available, comes before the loaded call. A receiver may therefore use its injected data as soon
// as it is told of the load.
TEST_F(LevelsFixture, LoadStartLevelBindsTheRecordAndConfigsOpensTheHudAndTellsTheReceivers) {
    Start();
    m_levels->LoadStartLevel();
    LevelInstaller* level = m_levels->CurrentLevelInstaller();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->GetObject().Name(), "A");
    EXPECT_EQ(Journal(), (Strings{"A injected: record 0, its zones, tasks A tasks", "A loaded"}));
    engine::Container* container = m_levels->LevelContainer();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->TryResolve<LevelInstaller>(), level);
    ASSERT_NE(container->TryResolve<LevelReward>(), nullptr);
    EXPECT_EQ(container->TryResolve<LevelReward>()->Rewards(),
              (std::vector<CurrencyWithAmount>{{CurrencyType::Money, 50}}));
    EXPECT_NE(container->TryResolve<PanelsConfig>(), nullptr);
    // The expedition list of a level is not bound into it.
    EXPECT_EQ(container->TryResolve<SublevelsConfig>(), nullptr);
    EXPECT_NE(m_ui->GetPanel<MainStatePanel>(), nullptr);
    EXPECT_EQ(m_tracker.m_events, (Strings{"Start World_1:Level_0"}));
}

// Runs the installer alone, without a scene, to pin the order of its queue. The entries follow the
// order of the calls: the record parts from BindData, the configs and reward from BindContext,
// then whatever BindCustom adds.
TEST_F(LevelsFixture, TheInstallerQueuesTheRecordThenTheConfigsInOrderThenTheRewardAndItselfLast) {
    Start();
    LevelContext context;
    ASSERT_TRUE(m_levels->Levels()->TryGetLevelContext(0, context));
    LevelInstaller installer;
    LevelData data(0);
    installer.BindData(data);
    installer.BindContext(context);
    installer.BindCustom(SublevelContext{});
    EXPECT_EQ(installer.QueuedTypes(), (Strings{"LevelData", "ZonesData", "ZoneDatabase", "TasksDatabase",
                                                "PanelsConfig", "LevelReward", "SublevelContext"}));
}

TEST_F(LevelsFixture, AnUnknownCurrentLevelLogsAndLoadsNothingAndTheHudStaysClosed) {
    Start();
    // Changed after Start and before the load, so the controller itself starts normally and only
    // the look-up of level 5 fails.
    m_levels->Data().CurrentLevelID = 5;
    m_levels->LoadStartLevel();
    EXPECT_EQ(m_levels->CurrentLevelInstaller(), nullptr);
    EXPECT_EQ(m_levels->LevelContainer(), nullptr);
    EXPECT_TRUE(Logged("Cannot find level with index 5"));
    EXPECT_EQ(m_ui->GetPanel<MainStatePanel>(), nullptr);
    EXPECT_TRUE(m_tracker.m_events.empty());
    // With nothing loaded, hiding the HUD and completing the level harm nothing.
    m_levels->HideUIPanels(true);
    // Completing without a level sends no level to the tracker, but the switch to WinState still
    // happens.
    m_levels->LoadNextLevel();
    EXPECT_EQ(StateSwitches(), (Strings{"WinState"}));
}

TEST_F(LevelsFixture, WithoutTheLevelsConfigTheControllerSaysSoAndLoadsNothing) {
    // Must be set before Start, which decides what gets bound. Each entry point below then has to
    // cope with the missing config: loads do nothing, and queries return empty lists and level 0.
    m_withConfig = false;
    Start();
    EXPECT_TRUE(Logged("No LevelsConfig is bound: no level can be loaded"));
    m_levels->LoadStartLevel();
    m_levels->LoadSublevel(7);
    m_levels->LoadCurrentSublevel();
    m_levels->LoadNextLevel();
    EXPECT_EQ(m_levels->CurrentLevelInstaller(), nullptr);
    EXPECT_TRUE(m_levels->GetSublevels().empty());
    EXPECT_TRUE(m_levels->GetRequiredSublevelTasks(0, 7).empty());
    EXPECT_EQ(m_levels->CurrentLevel(), 0);
}

TEST_F(LevelsFixture, TheOverrideLoadsItsLevelOnTheFirstStartOnly) {
    // The second argument names the override level, 1. It wins over the fresh record, whose
    // current level is 0, and the controller then reports 1 as current.
    WriteLevels(0, "1");
    Start();
    m_levels->LoadStartLevel();
    EXPECT_EQ(m_levels->CurrentLevel(), 1);
    EXPECT_EQ(m_levels->CurrentLevelInstaller()->GetObject().Name(), "B");
    // Puts the record back to 0 so that the second load can tell the two sources apart. Left at 1,
    // level B would load whether or not the override was still in force.
    m_levels->Data().CurrentLevelID = 0;
    m_levels->LoadStartLevel();
    EXPECT_EQ(m_levels->CurrentLevelInstaller()->GetObject().Name(), "A");
    EXPECT_EQ(Journal(), (Strings{"B injected: record 1, its zones, tasks none", "B loaded", "B unloaded",
                                  "A injected: record 0, its zones, tasks A tasks", "A loaded"}));
}

TEST_F(LevelsFixture, LoadNextLevelCompletesTheLevelMovesOnSavesAndEntersWinStateAndStaysOnTheLast) {
    Start();
    m_levels->LoadStartLevel();
    // Hiding the panels is a separate step from LoadNextLevel. Level B below gets no such call,
    // and its journal has no complete entry, although the tracker does receive a Complete event
    // for it.
    m_levels->HideUIPanels(false);
    m_levels->LoadNextLevel();
    EXPECT_EQ(m_levels->CurrentLevel(), 1);
    // Reads the file directly while the run is still up, so the save must come from LoadNextLevel
    // and not from the shutdown.
    EXPECT_NE(m_folder.Read("LevelsData").find("\"CurrentLevelID\": 1"), std::string::npos);
    m_levels->LoadStartLevel();
    m_levels->LoadNextLevel();  // the last configured level
    // There is no level 2 to move to, so the current level stays 1. The Complete event and the
    // switch to WinState are still expected.
    EXPECT_EQ(m_levels->CurrentLevel(), 1);
    EXPECT_EQ(StateSwitches(), (Strings{"WinState", "WinState"}));
    EXPECT_EQ(m_tracker.m_events, (Strings{"Start World_1:Level_0", "Complete World_1:Level_0",
                                           "Start World_1:Level_1", "Complete World_1:Level_1"}));
    EXPECT_EQ(Journal(), (Strings{"A injected: record 0, its zones, tasks A tasks", "A loaded", "A complete",
                                  "A unloaded", "B injected: record 1, its zones, tasks none", "B loaded"}));
}

TEST_F(LevelsFixture, ProgressionEventsQueuedBeforeTheTrackerIsReadyKeepTheLevelOfTheirRequest) {
    // Returns the event controller to its not ready state, so that events wait in its queue
    // instead of going straight to the tracker.
    LogEventController::ResetForTests();
    Start();
    m_levels->LoadStartLevel();
    m_levels->LoadNextLevel();  // moves the level on while both events wait
    EXPECT_TRUE(m_tracker.m_events.empty());
    // Releases the queue when the current level is already 1. Both events must still name Level_0,
    // so their text has to be fixed when they are requested; reading the level at release would
    // give Level_1.
    LogEventController::SetTrackerInitialized(true);
    EXPECT_EQ(m_tracker.m_events, (Strings{"Start World_1:Level_0", "Complete World_1:Level_0"}));
}

TEST_F(LevelsFixture, EverySaveSignalWritesTheWholeRecordAndItSurvivesARestart) {
    Start();
    m_levels->LoadStartLevel();
    engine::Container* level = m_levels->LevelContainer();
    ASSERT_NE(level, nullptr);
    // This is the controller's own record, reached through the level's container, so changes made
    // here must show up in the saved file.
    LevelData& data = level->Resolve<LevelData>();
    for (SaveSignal::Type type : {SaveSignal::Type::Zones, SaveSignal::Type::Containers,
                                  SaveSignal::Type::Tasks, SaveSignal::Type::Construction}) {
        // Each pass adds a task before firing, so the expected sizes are 1, 2, 3 and 4. A signal
        // type that did not save would leave the previous file with one task too few.
        data.Tasks().Data.emplace_back();
        Bus(m_run->Container).Fire(SaveSignal{type});
        std::optional<LevelsData> saved = Corvane::GameSave::Load<LevelsData>();
        ASSERT_TRUE(saved.has_value());
        EXPECT_EQ(saved->TryGetData(0)->Tasks().Data.size(), data.Tasks().Data.size());
    }
    // No signal follows this change, so the shutdown alone can carry it to disk.
    data.SetState(LevelState::Unlocked);
    Stop();  // destroying the controller saves too

    Start();
    ASSERT_NE(m_levels->Data().TryGetData(0), nullptr);
    EXPECT_EQ(m_levels->Data().TryGetData(0)->State(), LevelState::Unlocked);
    // One task was added for each of the four signal types.
    EXPECT_EQ(m_levels->Data().TryGetData(0)->Tasks().Data.size(), 4u);
}

TEST_F(LevelsFixture, ANewConfigVersionDropsTheSavedLevelsButKeepsTheCurrentLevel) {
    Start();
    m_levels->LoadStartLevel();
    m_levels->LoadNextLevel();
    // Gives level 0 a record with content, so the empty list after the restart shows that
    // something was really dropped.
    m_levels->Data().GetOrCreate(0).Tasks().Data.emplace_back();
    Stop();
    // Raises the config version from 0 to 1 after the old run has saved. The next Start sees the
    // difference, clears the level records and adopts the new version, while the current level
    // stays 1.
    WriteLevels(1);
    Start();
    EXPECT_EQ(m_levels->CurrentLevel(), 1);
    EXPECT_EQ(m_levels->Data().Version, 1);
    EXPECT_TRUE(m_levels->Data().Data.empty());
}

// A single signal does the work of HideUIPanels followed by LoadNextLevel, and its effects are
// checked as soon as Fire returns.
TEST_F(LevelsFixture, TheDebugCommandHidesThePanelsAndMovesToTheNextLevel) {
    Start();
    m_levels->LoadStartLevel();
    Bus(m_run->Container).Fire(DebugSignal{Command::NextGameLevel});
    EXPECT_EQ(m_levels->CurrentLevel(), 1);
    EXPECT_EQ(m_ui->GetPanel<MainStatePanel>(), nullptr);
    EXPECT_EQ(StateSwitches(), (Strings{"WinState"}));
}

TEST_F(LevelsFixture, AnExpeditionLoadsInPlaceOfItsLevelWithItsOwnRecordAndCompletesWhenItsTasksDo) {
    Start();
    m_levels->LoadStartLevel();
    // Drops the entries of the first load, so the comparison below covers the change to the
    // expedition alone.
    Journal().clear();
    // Loading takes two calls. This one switches the states and settles which expedition is meant;
    // LoadCurrentSublevel takes no ID and loads that one. The test makes the second call by hand.
    m_levels->LoadSublevel(7);
    EXPECT_EQ(StateSwitches(), (Strings{"ViewTransitionState", "SublevelState"}));
    m_levels->LoadCurrentSublevel();
    ASSERT_NE(m_levels->CurrentLevelInstaller(), nullptr);
    EXPECT_EQ(Journal(),
              (Strings{"A complete", "A unloaded",
                       "X injected: record 7, its zones, tasks X tasks, expedition 7", "X loaded"}));
    LevelData& record = m_levels->GetSublevelData(0, 7);
    // Compares addresses, not contents: the expedition's container must hold the very record the
    // controller saves, or progress made in the expedition would be lost.
    EXPECT_EQ(&m_levels->LevelContainer()->Resolve<LevelData>(), &record);
    EXPECT_EQ(record.State(), LevelState::Locked);
    EXPECT_EQ(m_ui->GetPanel<SublevelWinButtonPanel>(), nullptr);

    // Task 99 is unknown to the controller and counts as complete; 1 and 2 are required.
    FakeTaskEvents::SetComplete(1);
    auto& tasks = m_levels->LevelContainer()->Resolve<FakeTaskEvents>();
    // With task 1 done and task 2 still open, the event triggers a check that must leave the
    // record Locked.
    tasks.OnTasksComplete().Invoke({});
    EXPECT_EQ(record.State(), LevelState::Locked);
    FakeTaskEvents::SetComplete(2);
    tasks.OnTasksComplete().Invoke({});
    EXPECT_EQ(record.State(), LevelState::Complete);
    EXPECT_NE(m_ui->GetPanel<SublevelWinButtonPanel>(), nullptr);
    tasks.OnTasksComplete().Invoke({});  // the open button stops a second completion
    EXPECT_EQ(m_ui->GetPanels<SublevelWinButtonPanel>().size(), 1u);
    EXPECT_TRUE(m_levels->IsSublevelComplete(0, 7));
    // The expedition's own start goes out while it loads, before the level start that follows the load.
    EXPECT_EQ(m_tracker.m_events,
              (Strings{"Start World_1:Level_0", "Start World_1:Level_0:Expedition_7", "Start World_1:Level_0",
                       "Complete World_1:Level_0:Expedition_7"}));
}

TEST_F(LevelsFixture, AnExpeditionCompleteAtLoadShowsItsButtonAndSendsCompleteBeforeStart) {
    // Both required tasks are complete before the run starts and no task event is invoked, so the
    // button can come only from a check made during the load. That check runs before the
    // expedition's Start is sent, which gives the unusual order of events below.
    FakeTaskEvents::Known() = {{1, true}, {2, true}};
    Start();
    m_levels->LoadStartLevel();
    m_levels->LoadSublevel(7);
    m_levels->LoadCurrentSublevel();
    EXPECT_NE(m_ui->GetPanel<SublevelWinButtonPanel>(), nullptr);
    EXPECT_EQ(m_tracker.m_events, (Strings{"Start World_1:Level_0", "Complete World_1:Level_0:Expedition_7",
                                           "Start World_1:Level_0:Expedition_7", "Start World_1:Level_0"}));
}

TEST_F(LevelsFixture, TheCheckerMarksTheExpeditionCompleteOnATaskActivation) {
    Start();
    m_levels->LoadStartLevel();
    m_levels->LoadSublevel(7);
    m_levels->LoadCurrentSublevel();
    // The listener already showed nothing; make its check impossible so only the checker acts.
    auto& tasks = m_levels->LevelContainer()->Resolve<FakeTaskEvents>();
    FakeTaskEvents::SetComplete(1);
    FakeTaskEvents::SetComplete(2);
    // Uses the activation event instead of the completion one. The record becomes Complete but no
    // button opens, which shows that marking the record and showing the button are done by
    // separate listeners.
    tasks.OnTaskActivate().Invoke({});
    EXPECT_EQ(m_levels->GetSublevelData(0, 7).State(), LevelState::Complete);
    EXPECT_EQ(m_ui->GetPanel<SublevelWinButtonPanel>(), nullptr);
}

TEST_F(LevelsFixture, AnUnknownExpeditionStillUnloadsTheLevelAndLoadsNothing) {
    Start();
    m_levels->LoadStartLevel();
    // The ID is not checked up front: level 0 is already gone when the look-up of 9 fails, so no
    // installer is left afterwards. Callers should pass an ID that GetSublevels returns.
    m_levels->LoadSublevel(9);
    m_levels->LoadCurrentSublevel();
    EXPECT_EQ(m_levels->CurrentLevelInstaller(), nullptr);
    EXPECT_TRUE(Logged("Cannot find expedition 9 of level 0"));
}

TEST_F(LevelsFixture, SublevelQueriesFillTasksFromTheDatabaseAndKeepExpeditionsOfLevelsApart) {
    Start();
    m_levels->LoadStartLevel();
    std::vector<LevelContext> sublevels = m_levels->GetSublevels();
    ASSERT_EQ(sublevels.size(), 2u);
    EXPECT_EQ(sublevels[0].ID, 7);
    EXPECT_EQ(sublevels[1].ID, 8);
    // The expedition has not been loaded, so its record has to be filled from the database for
    // this query. All three tasks come back here, while the required query narrows them to 1 and
    // 2.
    EXPECT_EQ(m_levels->GetSublevelTasks(0, 7).size(), 3u);
    std::vector<const TaskData*> required = m_levels->GetRequiredSublevelTasks(0, 7);
    ASSERT_EQ(required.size(), 2u);
    EXPECT_EQ(required[0]->ID, 1);
    EXPECT_EQ(required[1]->ID, 2);
    EXPECT_TRUE(m_levels->GetSublevelTasks(1, 7).empty());  // level 1 has no expeditions
    // Completion is stored per pair of level and expedition. Marking (0, 7) must not affect (1,
    // 7), even though the expedition ID is the same.
    m_levels->GetSublevelData(0, 7).SetState(LevelState::Complete);
    EXPECT_TRUE(m_levels->IsSublevelComplete(0, 7));
    EXPECT_FALSE(m_levels->IsSublevelComplete(1, 7));
}

}  // namespace
}  // namespace Quellar::Scripts
