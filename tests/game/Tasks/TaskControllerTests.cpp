// The task controller: load order, chains, signals, announcements, saves, analytics and debug commands.
#include "game/Tasks/TaskController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/PlatformServices.h"
#include "framework/Controllers/LogController.h"
#include "framework/Controllers/StateController.h"
#include "framework/Saves/GameSave.h"
#include "game/Controllers/LogEventController.h"
#include "game/Controllers/SignalController.h"
#include "game/Levels/LevelData.h"
#include "game/Levels/LevelsTestSupport.h"
#include "game/Levels/LevelsConfig.h"
#include "game/Levels/SaveSignal.h"
#include "game/Tasks/TaskCompanions.h"
#include "game/Utils/DebugSignal.h"

namespace Quellar::Scripts {
namespace {

using Ids = std::vector<std::int32_t>;
using Strings = std::vector<std::string>;

// Writes each analytics call as one line of text, so that a test can compare content and order
// together. A progression status other than Start is written as "Complete".
class RecordingTracker final : public engine::IProgressionTracker {
public:
    void InitializeTracker() override {}
    void AddDesignEvent(std::string_view id) override { Events.push_back("Design " + std::string(id)); }
    void AddProgressionEvent(engine::ProgressionStatus status, std::string_view p1, std::string_view p2,
                             std::string_view p3) override {
        Events.push_back(std::string(status == engine::ProgressionStatus::Start ? "Start " : "Complete ") +
                         std::string(p1) + ":" + std::string(p2) + ":" + std::string(p3));
    }
    Strings Events;
};

// Serves both sides: in a task's definition the amount is the target, in a signal it is the
// progress to add.
TaskObjectiveContext Collect(std::int32_t id, float amount) {
    return TaskObjectiveContext{ObjectiveType::Collect, EntityGroup::DestroyableObjects, id, amount,
                                ProgressSettings::Default()};
}

// The objective takes the task's own id, so Send(2, x) moves task 2 alone unless a test replaces
// the objectives. Required tasks must be complete before this one is activated; background ones
// need only have started for it to begin counting.
TaskContext Definition(std::int32_t id, float target, Ids required = {}, Ids background = {}) {
    TaskContext context;
    context.ID = id;
    context.SetObjectives({Collect(id, target)});
    context.SetRequiredTasks(std::move(required));
    context.SetBackgroundRequiredTasks(std::move(background));
    return context;
}

// Turns one announcement into one list of ids. The recorded lists therefore show which tasks were
// announced together: {{1, 2}} is one announcement, {{1}, {2}} is two.
Ids IdsOf(const ITaskEvents::TaskContexts& contexts) {
    Ids ids;
    for (const TaskContext& context : contexts) {
        ids.push_back(context.ID);
    }
    return ids;
}

/// A controller in a scene of its own, on the level record `m_levels.GetOrCreate(4)`, recording what it
/// announces, the saves it asks for and the analytics it sends.
class TaskControllerFixture : public ::testing::Test {
protected:
    TaskControllerFixture() {
        LogEventController::ResetForTests();
        // With the tracker marked as ready, events reach the recording tracker at once instead of
        // waiting in the queue.
        LogEventController::SetTrackerInitialized(true);
    }
    // The run has to go here, in the body. m_activated and m_completed are declared after m_run
    // and would otherwise be destroyed before it, while its listeners still refer to them.
    ~TaskControllerFixture() override {
        m_run.reset();
        LogEventController::ResetForTests();
    }

    // Members are destroyed from last to first: the subscriptions end while the bus still exists,
    // and the container goes before the scene that owns the components bound in it.
    struct Run {
        engine::Scene Scene;
        std::unique_ptr<engine::Container> Container;
        TaskController* Controller = nullptr;
        engine::SignalBus* Bus = nullptr;
        std::vector<engine::Subscription> Listeners;
    };

    // Builds a new run and replaces any earlier one. The level record, the recorded lists and the
    // save count carry over, so a second call acts as a reload, and a test that wants only the new
    // announcements must clear the lists first.
    TaskController& Start(std::vector<TaskContext> tasks) {
        m_database.SetTasks(std::move(tasks));
        m_run = std::make_unique<Run>();
        auto& object = m_run->Scene.CreateObject("Controllers");
        m_run->Container = std::make_unique<engine::Container>();
        m_run->Container->BindInstance(object.AddComponent<Corvane::LogController>());
        m_run->Container->BindInstance(object.AddComponent<Corvane::StateController>());
        m_run->Container->BindInstance(object.AddComponent<SignalController>());
        auto& controller = object.AddComponent<TaskController>();
        m_run->Container->BindInstance(controller);
        m_run->Container->Start();
        m_run->Bus = &m_run->Container->Resolve<engine::SignalBus>();
        // Subscriptions come before Initialize, because initializing already activates the first
        // tasks and asks for a save. Added later, they would miss both.
        m_run->Listeners.push_back(m_run->Bus->Subscribe<SaveSignal>([this](const SaveSignal& signal) {
            if (signal.SaveType == SaveSignal::Type::Tasks) {
                ++m_saves;
            }
        }));
        m_run->Listeners.push_back(controller.OnTaskActivate().Subscribe(
            [this](const ITaskEvents::TaskContexts& contexts) { m_activated.push_back(IdsOf(contexts)); }));
        m_run->Listeners.push_back(controller.OnTasksComplete().Subscribe(
            [this](const ITaskEvents::TaskContexts& contexts) { m_completed.push_back(IdsOf(contexts)); }));
        controller.Initialize(m_database, m_run->Bus, Level());
        m_run->Controller = &controller;
        return controller;
    }
    // Gives the same record each time, so tests see what the controller writes into it without a
    // save in between.
    LevelData& Level() { return m_levels.GetOrCreate(4); }
    void Send(std::int32_t id, float amount) { m_run->Bus->Fire(TaskEventSignal{Collect(id, amount)}); }
    // Only for tasks the controller holds: TryGetTask gives null for an unknown id, and the result
    // is used unchecked.
    TaskState StateOf(std::int32_t id) const { return m_run->Controller->TryGetTask(id)->State(); }
    Ids Order() const {
        Ids ids;
        for (const auto& task : m_run->Controller->Tasks()) {
            ids.push_back(task->Data().ID);
        }
        return ids;
    }

    levelstests::TemporaryDataFolder m_folder;
    engine::ScopedLogCapture m_log;
    RecordingTracker m_tracker;
    engine::ScopedPlatformServices m_services{{.Tracker = &m_tracker}};
    // The database and the level data are declared before m_run because the controller works on
    // them and they must outlive it.
    TasksDatabase m_database;
    LevelsData m_levels;
    std::unique_ptr<Run> m_run;
    std::vector<Ids> m_activated;
    std::vector<Ids> m_completed;
    int m_saves = 0;
};

TEST_F(TaskControllerFixture, AChainActivatesStepByStepAndABackgroundTaskStartsWithItsPrerequisite) {
    // Task 2 needs task 1 complete. Task 3 names task 2 in both lists, so it counts in the
    // background while 2 is in progress.
    Start({Definition(1, 5.0f), Definition(2, 3.0f, {1}), Definition(3, 2.0f, {2}, {2})});
    EXPECT_EQ(StateOf(1), TaskState::InProgress);
    EXPECT_EQ(StateOf(2), TaskState::NotAvailable);
    EXPECT_EQ(m_activated, (std::vector<Ids>{{1}}));
    EXPECT_EQ(m_saves, 1);
    EXPECT_EQ(m_tracker.Events, (Strings{"Start World_1:Level_4:Task_1"}));

    Send(3, 1.0f);  // task 3 is not yet available: not counted
    Send(1, 4.0f);  // completes nothing: no pass, no announcement
    EXPECT_TRUE(m_completed.empty());
    EXPECT_EQ(m_saves, 1);

    m_tracker.Events.clear();
    // 4 + 1 reaches the target of 5, and this one signal drives the whole pass checked below.
    Send(1, 1.0f);
    EXPECT_EQ(StateOf(1), TaskState::Complete);
    EXPECT_EQ(StateOf(2), TaskState::InProgress);
    EXPECT_EQ(StateOf(3), TaskState::Background);
    // Task 3 is missing here: moving to the background is not announced as an activation, although
    // it does save and send a start event.
    EXPECT_EQ(m_activated, (std::vector<Ids>{{1}, {2}}));
    EXPECT_EQ(m_completed, (std::vector<Ids>{{1}}));
    EXPECT_EQ(m_saves, 3);  // activation of 2, background of 3
    // The order matters: the follow-up tasks' start events go out before the completion events of
    // the task that released them.
    EXPECT_EQ(m_tracker.Events,
              (Strings{"Start World_1:Level_4:Task_2", "Start World_1:Level_4:Task_3",
                       "Design Tasks:Complete:Level_4:Task_1", "Complete World_1:Level_4:Task_1"}));

    // The background task counts and completes before it is ever in progress.
    Send(3, 2.0f);
    EXPECT_EQ(StateOf(3), TaskState::Complete);
    Send(2, 3.0f);
    EXPECT_EQ(StateOf(2), TaskState::Complete);
    // Task 2's completion would now allow task 3 to be activated, but a task already complete
    // stays as it is.
    EXPECT_EQ(StateOf(3), TaskState::Complete);
    bool complete = false;
    EXPECT_TRUE(m_run->Controller->TryGetTaskComplete(2, complete));
    EXPECT_TRUE(complete);
    // An unknown id makes TryGetTaskComplete return false, with the answer itself in the second
    // argument, whereas GetContext throws.
    EXPECT_FALSE(m_run->Controller->TryGetTaskComplete(9, complete));
    EXPECT_THROW((void)m_run->Controller->GetContext(9), std::out_of_range);
}

TEST_F(TaskControllerFixture, OneSignalThatCompletesTwoTasksAnnouncesThemTogether) {
    TaskContext second = Definition(2, 2.0f);
    // Task 2 now collects the same id as task 1, so a single signal reaches both targets.
    second.SetObjectives({Collect(1, 2.0f)});
    Start({Definition(1, 2.0f), second});
    m_tracker.Events.clear();
    Send(1, 2.0f);
    EXPECT_EQ(m_completed, (std::vector<Ids>{{1, 2}}));
    EXPECT_EQ(m_tracker.Events,
              (Strings{"Design Tasks:Complete:Level_4:Task_1", "Complete World_1:Level_4:Task_1",
                       "Design Tasks:Complete:Level_4:Task_2", "Complete World_1:Level_4:Task_2"}));
    // Game events change no task.
    m_run->Bus->Fire(GameEventSignal(GameEvent::MoneySpend));
    EXPECT_EQ(m_completed.size(), 1u);
}

TEST_F(TaskControllerFixture, ProgressAndStatesSurviveAReloadAndNewTasksComeLastInDatabaseOrder) {
    // Tasks 2 and 3 both wait for task 1, so its completion leaves both in progress, and both are
    // saved that way.
    Start({Definition(1, 5.0f), Definition(2, 3.0f, {1}), Definition(3, 4.0f, {1})});
    Send(1, 5.0f);
    Send(2, 1.0f);
    Corvane::GameSave::Save(m_levels);
    // The controller works on the record inside m_levels, so it must be gone before that data is
    // replaced by the loaded copy.
    m_run.reset();

    std::optional<LevelsData> loaded = Corvane::GameSave::Load<LevelsData>();
    ASSERT_TRUE(loaded.has_value());
    m_levels = std::move(*loaded);
    m_activated.clear();
    // The database now lists a new task first, and task 3 has been taken out.
    TaskContext added = Definition(7, 1.0f);
    added.InitialState = TaskState::NotAvailable;
    Start({added, Definition(1, 5.0f), Definition(2, 3.0f, {1})});
    // Saved tasks keep the order of the record, whatever the database order; task 7 has no record
    // yet and is appended.
    EXPECT_EQ(Order(), (Ids{1, 2, 7}));
    EXPECT_EQ(StateOf(1), TaskState::Complete);
    EXPECT_EQ(StateOf(2), TaskState::InProgress);
    EXPECT_EQ(m_run->Controller->GetObjectivesState(2).at(0).Amount, 1.0f);
    EXPECT_EQ(StateOf(7), TaskState::InProgress);
    // Task 2 was already in progress when saved, so loading does not announce it again. Task 7 has
    // no prerequisites and is activated at once, in spite of its initial state.
    EXPECT_EQ(m_activated, (std::vector<Ids>{{7}}));
    // The task the database no longer has is skipped with a line; its record stays in the save.
    EXPECT_EQ(m_run->Controller->TryGetTask(3), nullptr);
    EXPECT_TRUE(m_log.Contains("The saved task 3 is not in the task database"));
    // Records 1, 2 and 3 from the save plus the new 7. The controller holds only three tasks, so
    // positions in the record and in Tasks() differ from the third on.
    ASSERT_EQ(Level().Tasks().Data.size(), 4u);
    EXPECT_EQ(Level().Tasks().Data[2].ID, 3);
    EXPECT_EQ(Level().Tasks().Data[2].State, TaskState::InProgress);

    Send(2, 2.0f);
    EXPECT_EQ(Level().Tasks().Data[1].State, TaskState::Complete);
    // The saved 1 plus the 2 just sent. The live record follows progress directly; nothing is
    // reloaded here.
    EXPECT_EQ(Level().Tasks().Data[1].ObjectivesStatus.at(0).Amount, 3.0f);
}

TEST_F(TaskControllerFixture, EveryTaskCountsThePlayTimeWhateverItsState) {
    Start({Definition(1, 1.0f), Definition(2, 1.0f, {1})});
    m_run->Scene.Step(0.25);
    m_run->Scene.Step(0.25);
    EXPECT_NEAR(m_run->Controller->TryGetTask(1)->Data().ElapsedTime, 0.5f, 1e-4f);
    // Task 2 is still unavailable and has counted the same two frames of 0.25 s.
    EXPECT_NEAR(m_run->Controller->TryGetTask(2)->Data().ElapsedTime, 0.5f, 1e-4f);
}

TEST_F(TaskControllerFixture, ALevelWithoutTasksActivatesNothing) {
    Start({});
    EXPECT_TRUE(m_run->Controller->Tasks().empty());
    EXPECT_TRUE(m_activated.empty());
    EXPECT_EQ(m_saves, 0);
}

TEST_F(TaskControllerFixture, RewardClaimsAndPausesSave) {
    TaskController& controller = Start({Definition(1, 1.0f)});
    Send(1, 1.0f);
    // Start and the completion may already have asked for saves, so the checks below count from
    // here.
    const int before = m_saves;
    controller.TryGetTask(1)->GetReward();
    EXPECT_EQ(m_saves, before + 1);
    // Coming back from a pause saves nothing; only going into one does.
    controller.OnApplicationPause(false);
    EXPECT_EQ(m_saves, before + 1);
    controller.OnApplicationPause(true);
    EXPECT_EQ(m_saves, before + 2);
}

TEST_F(TaskControllerFixture, DebugCommandsCompleteTheActiveTasksOrEveryTaskWithoutFillingProgress) {
    Start({Definition(1, 5.0f), Definition(2, 3.0f, {1}), Definition(3, 3.0f, {2})});
    // A debug command that is not about tasks must leave them alone.
    m_run->Bus->Fire(DebugSignal{Command::AddResources});
    EXPECT_TRUE(m_completed.empty());

    m_run->Bus->Fire(DebugSignal{Command::CompleteActiveTasks});
    EXPECT_EQ(m_completed, (std::vector<Ids>{{1}}));
    // Task 2 became active only because the command completed task 1; the same command does not go
    // on to complete it.
    EXPECT_EQ(StateOf(2), TaskState::InProgress);
    EXPECT_EQ(m_run->Controller->GetObjectivesState(1).at(0).Amount, 0.0f);

    // Claiming moves task 1 on to RewardIssued, so the next command meets a task that is past
    // Complete.
    m_run->Controller->TryGetTask(1)->GetReward();
    m_run->Bus->Fire(DebugSignal{Command::CompleteAllTasks});
    // All three share one announcement: task 1 is announced a second time, and task 3 completes
    // without waiting for its prerequisite.
    EXPECT_EQ(m_completed.back(), (Ids{1, 2, 3}));
    EXPECT_EQ(StateOf(1), TaskState::Complete);  // back from RewardIssued
    EXPECT_EQ(StateOf(3), TaskState::Complete);
}

TEST_F(TaskControllerFixture, ForcingATaskCompleteFillsItsProgressAndRunsTheChain) {
    TaskController& controller = Start({Definition(1, 5.0f), Definition(2, 3.0f, {1})});
    controller.ForceSetComplete(*controller.TryGetTask(1));
    // Unlike the debug commands, which leave the amount at 0, forcing fills it to the target of 5.
    EXPECT_EQ(controller.GetObjectivesState(1).at(0).Amount, 5.0f);
    EXPECT_EQ(StateOf(2), TaskState::InProgress);
    EXPECT_EQ(m_completed, (std::vector<Ids>{{1}}));
}

TEST_F(TaskControllerFixture, TheAllCompleteEventFiresOnLoadWithoutTasksAndWhenTheLastTaskCompletes) {
    int fired = 0;
    // Returns the subscription, which the caller keeps for as long as it wants to count. Other
    // game events add nothing.
    auto count = [&fired](engine::SignalBus& bus) {
        return bus.Subscribe<GameEventSignal>([&fired](const GameEventSignal& signal) {
            fired += signal.Context.ID == GameEvent::GlobalTasksCompleted ? 1 : 0;
        });
    };
    TaskController& empty = Start({});
    // Subscribed before the provider is created, because with no tasks the event fires inside the
    // provider's Initialize.
    engine::Subscription listener = count(*m_run->Bus);
    m_run->Scene.CreateObject("Provider")
        .AddComponent<GlobalTaskEventProvider>()
        .Initialize(empty, *m_run->Bus);
    EXPECT_EQ(fired, 1);

    fired = 0;
    TaskController& controller = Start({Definition(1, 1.0f), Definition(2, 1.0f, {1})});
    listener = count(*m_run->Bus);
    m_run->Scene.CreateObject("Provider")
        .AddComponent<GlobalTaskEventProvider>()
        .Initialize(controller, *m_run->Bus);
    Send(1, 1.0f);
    // One of two tasks is complete, which is not enough; the event comes once, with the second.
    EXPECT_EQ(fired, 0);
    Send(2, 1.0f);
    EXPECT_EQ(fired, 1);
}

TEST_F(TaskControllerFixture, EnteringAnExpeditionAgainRestartsEveryTaskButTheKeptOnes) {
    // Task 3 opens when task 1 completes, so the signals below leave 1 and 2 complete and 3 in
    // progress with 2 of 5.
    TaskController& controller = Start({Definition(1, 1.0f), Definition(2, 1.0f), Definition(3, 5.0f, {1})});
    Send(1, 1.0f);
    Send(2, 1.0f);
    Send(3, 2.0f);
    SublevelContext sublevel;
    sublevel.TasksToNotReset = {2};
    m_run->Scene.CreateObject("Reset").AddComponent<TaskDataResetController>().InitializeTasks(controller,
                                                                                               sublevel);
    EXPECT_EQ(StateOf(1), TaskState::InProgress);  // reset to NotAvailable, then activated again
    EXPECT_EQ(StateOf(2), TaskState::Complete);
    // Its prerequisite, task 1, is no longer complete, so after the reset task 3 has to wait
    // again, with its progress back from 2 to 0.
    EXPECT_EQ(StateOf(3), TaskState::NotAvailable);
    EXPECT_EQ(controller.GetObjectivesState(3).at(0).Amount, 0.0f);
}

}  // namespace
}  // namespace Quellar::Scripts
