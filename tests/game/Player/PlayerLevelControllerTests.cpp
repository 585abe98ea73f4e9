// The pilot's experience level: level-ups at the table's thresholds, the saved level, the level-up
// signal and event, level tasks and a saved level the table does not know.
#include "game/Player/PlayerLevelController.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/di/SignalBus.h"
#include "engine/platform/PlatformServices.h"
#include "framework/Controllers/LogController.h"
#include "framework/Controllers/StateController.h"
#include "framework/Saves/GameSave.h"
#include "game/Controllers/LogEventController.h"
#include "game/Controllers/SignalController.h"
#include "game/GameResources/GameResourcesController.h"
#include "game/Levels/LevelData.h"
#include "game/Levels/LevelsConfig.h"
#include "game/Levels/LevelsTestSupport.h"
#include "game/Tasks/TaskController.h"
#include "game/Tasks/TaskObjectiveContext.h"
#include "game/Upgrades/PlayerData.h"
#include "game/Upgrades/UpgradeController.h"

namespace Quellar::Scripts {
namespace {

// Keeps the design events, which is where level-ups are reported, and ignores progression events.
class RecordingTracker final : public engine::IProgressionTracker {
public:
    void InitializeTracker() override {}
    void AddDesignEvent(std::string_view id) override { Events.emplace_back(id); }
    void AddProgressionEvent(engine::ProgressionStatus, std::string_view, std::string_view,
                             std::string_view) override {}
    std::vector<std::string> Events;
};

// The wanted level travels in the entity id, while the amount is 1: reaching a level happens once
// and is not counted up.
TaskObjectiveContext ReachLevel(std::int32_t level) {
    return TaskObjectiveContext{ObjectiveType::Reach, EntityGroup::Level, level, 1.0f, {}};
}

TaskContext LevelTask(std::int32_t id, std::int32_t level) {
    TaskContext context;
    context.ID = id;
    context.SetObjectives({ReachLevel(level)});
    return context;
}

/// The level services (logger, states, signals, wallet, the upgrade controller that owns the player
/// record, tasks) and a saucer container holding the record and the level controller. Levels 1 to 4.
class PlayerLevelFixture : public ::testing::Test {
protected:
    PlayerLevelFixture() {
        // The event log's state is static and outlives a single test, so it is cleared here and
        // again in the destructor. The tracker has to be marked as initialized for the event
        // checks below.
        LogEventController::ResetForTests();
        LogEventController::SetTrackerInitialized(true);
        // Each row is a level and the XP that leads to it, counted from zero after the previous
        // level-up. Going from level 1 to 3 therefore takes 50 and then another 120, not 120 in
        // total.
        m_table.SetCosts({{1, 0}, {2, 50}, {3, 120}, {4, 220}});
    }
    ~PlayerLevelFixture() override {
        // The run goes first, while everything it uses still exists. m_signals is declared after
        // m_run, so left to the member order it would be destroyed earlier, although the run's
        // subscription writes to it.
        m_run.reset();
        LogEventController::ResetForTests();
    }

    // Members are destroyed in reverse order: the subscription first, then the saucer container,
    // then its parent container, and last the scene that owns the bound components.
    struct Run {
        engine::Scene Scene;
        engine::Container Services{nullptr, "Services"};
        std::unique_ptr<engine::Container> Saucer;
        GameResourcesController* Wallet = nullptr;
        TaskController* Tasks = nullptr;
        PlayerLevelController* Level = nullptr;
        PlayerData* Record = nullptr;
        engine::Subscription Signals;
    };

    // Decides whether the tasks are activated before or after the level controller is set up. Both
    // orders have to complete tasks for levels already reached.
    enum class TasksStart { BeforeSaucer, AfterSaucer };

    /// Starts a run on the saved record (a fresh one when none is saved), with `tasks` in the level.
    PlayerLevelController& Start(std::vector<TaskContext> tasks = {},
                                 TasksStart tasksStart = TasksStart::BeforeSaucer) {
        // The old run is destroyed before the new one is built; assigning directly would let both
        // exist for a moment. Calling Start twice thus acts as a reload, with only the saved data
        // carried over.
        m_run.reset();
        m_run = std::make_unique<Run>();
        Run& run = *m_run;
        auto& services = run.Scene.CreateObject("Services");
        run.Services.BindInstance(services.AddComponent<Corvane::LogController>());
        run.Services.BindInstance(services.AddComponent<Corvane::StateController>());
        run.Services.BindInstance(services.AddComponent<SignalController>());
        auto& wallet = services.AddComponent<GameResourcesController>();
        wallet.SetLoadFromSave(false);
        run.Services.BindInstance(wallet);
        auto& upgrades = services.AddComponent<UpgradeController>();
        run.Services.BindInstance(upgrades);
        auto& taskController = services.AddComponent<TaskController>();
        run.Services.BindInstance(taskController);
        run.Services.BindInstance(m_table);
        // All shared services are bound before the container starts, and the bus is resolved only
        // afterwards.
        run.Services.Start();
        run.Wallet = &wallet;
        run.Tasks = &taskController;
        auto& bus = run.Services.Resolve<engine::SignalBus>();
        // Subscribed before the saucer is built, so a signal raised during set-up would be
        // recorded as well. The filter leaves out other task signals, such as those for XP gains.
        run.Signals = bus.Subscribe<TaskEventSignal>([this](const TaskEventSignal& signal) {
            if (signal.Context.Type == ObjectiveType::Reach) {
                m_signals.push_back(signal.Context);
            }
        });
        m_database.SetTasks(std::move(tasks));
        if (tasksStart == TasksStart::BeforeSaucer) {
            taskController.Initialize(m_database, &bus, m_levels.GetOrCreate(1));
        }

        run.Record = &upgrades.LoadPlayerData(UpgradeParametersContext{});
        auto& saucer = run.Scene.CreateObject("Saucer");
        auto& level = run.Scene.CreateObject("Level", &saucer).AddComponent<PlayerLevelController>();
        // The saucer's container has the services as its parent, so the level controller can reach
        // both the record bound here and the shared wallet, table and bus.
        run.Saucer = std::make_unique<engine::Container>(&run.Services, "Saucer");
        run.Saucer->BindInstance(*run.Record);
        run.Saucer->BindInstance(level);
        run.Saucer->Start();
        run.Level = &level;
        if (tasksStart == TasksStart::AfterSaucer) {
            taskController.Initialize(m_database, &bus, m_levels.GetOrCreate(1));
        }
        return level;
    }

    void AddXP(std::int32_t amount) { m_run->Wallet->GetResource(CurrencyType::XP).Add(amount); }
    std::int32_t XP() const { return m_run->Wallet->GetResource(CurrencyType::XP).Amount(); }
    // Reads the save anew on each call instead of looking at the live record, so it shows what was
    // really written. An empty result means that nothing has been saved yet.
    static std::optional<std::int32_t> SavedLevel() {
        const std::optional<PlayerData> saved = Corvane::GameSave::Load<PlayerData>();
        return saved ? std::optional<std::int32_t>(saved->Level) : std::nullopt;
    }
    static void SaveLevel(std::int32_t level) {
        PlayerData record;
        record.Level = level;
        Corvane::GameSave::Save(record);
    }
    // The id has to belong to a task that was passed to Start.
    TaskState StateOf(std::int32_t id) const { return m_run->Tasks->TryGetTask(id)->State(); }

    // Declared first, so the temporary folder exists before every other member and is removed
    // after them, and the saves of a test stay inside it.
    levelstests::TemporaryDataFolder m_folder;
    engine::ScopedLogCapture m_log;
    RecordingTracker m_tracker;
    // Holds a pointer to m_tracker, which is declared above it and therefore outlives it.
    engine::ScopedPlatformServices m_platform{{.Tracker = &m_tracker}};
    PlayerLevelConfig m_table;
    TasksDatabase m_database;
    LevelsData m_levels;
    std::unique_ptr<Run> m_run;
    std::vector<TaskObjectiveContext> m_signals;
};

TEST_F(PlayerLevelFixture, AFreshRecordStartsAtLevelOneAndIsSavedOnceWithNoLevelUp) {
    ASSERT_FALSE(SavedLevel().has_value());
    PlayerLevelController& level = Start();

    EXPECT_EQ(level.Level().Value(), 1);
    EXPECT_EQ(SavedLevel(), 1);
    EXPECT_EQ(level.NextPlayerLevelContext(), (PlayerLevelContext{2, 50}));
    EXPECT_EQ(level.GetNextLevelContext(), (PlayerLevelContext{2, 50}));
    // Starting at level 1 writes the record but is not a level-up, so neither a signal nor an
    // event may appear.
    EXPECT_TRUE(m_signals.empty());
    EXPECT_TRUE(m_tracker.Events.empty());
}

TEST_F(PlayerLevelFixture, XpReachingTheNextRowRaisesTheLevelByOneAndStartsXpAgain) {
    PlayerLevelController& level = Start();

    AddXP(49);
    EXPECT_EQ(level.Level().Value(), 1);
    EXPECT_EQ(XP(), 49);
    EXPECT_TRUE(m_signals.empty());

    AddXP(1);  // exactly the threshold
    EXPECT_EQ(level.Level().Value(), 2);
    EXPECT_EQ(XP(), 0);
    // The new level has to arrive everywhere at once: in the live record, in the save, in one
    // signal and in one event.
    EXPECT_EQ(m_run->Record->Level, 2);
    EXPECT_EQ(SavedLevel(), 2);
    EXPECT_EQ(level.NextPlayerLevelContext(), (PlayerLevelContext{3, 120}));
    ASSERT_EQ(m_signals.size(), 1u);
    EXPECT_TRUE(m_signals[0].Equals(ObjectiveType::Reach, EntityGroup::Level, 2));
    EXPECT_EQ(m_signals[0].Amount, 1.0f);
    EXPECT_EQ(m_signals[0].ProgressSettings.ValueRounding, ValueRounding::None);
    EXPECT_TRUE(m_signals[0].ProgressSettings.ProgressFormat.empty());
    EXPECT_EQ(m_tracker.Events, (std::vector<std::string>{"Player:Level:2"}));

    // A gain past two thresholds gives one level; the rest is dropped with the reset.
    AddXP(500);
    // At level 2 the next row asks for 120, and 500 would cover the 220 of the row after it too.
    // Only level 3 is reached, and the remaining 380 do not count towards level 4.
    EXPECT_EQ(level.Level().Value(), 3);
    EXPECT_EQ(XP(), 0);
    EXPECT_EQ(level.NextPlayerLevelContext(), (PlayerLevelContext{4, 220}));

    // At the last row the level stays and XP keeps growing.
    AddXP(220);
    EXPECT_EQ(level.Level().Value(), 4);
    AddXP(1000);
    AddXP(1000);
    EXPECT_EQ(level.Level().Value(), 4);
    // Reaching level 4 reset the XP to 0, and without a further row nothing resets it again, so
    // the two gains add up to 2000. The next-level context keeps showing the last row.
    EXPECT_EQ(XP(), 2000);
    EXPECT_EQ(level.NextPlayerLevelContext(), (PlayerLevelContext{4, 220}));
    EXPECT_EQ(m_tracker.Events,
              (std::vector<std::string>{"Player:Level:2", "Player:Level:3", "Player:Level:4"}));
    EXPECT_EQ(m_signals.size(), 3u);
    EXPECT_EQ(SavedLevel(), 4);
}

TEST_F(PlayerLevelFixture, TheSavedLevelSurvivesAReload) {
    Start();
    AddXP(50);
    AddXP(120);
    ASSERT_EQ(SavedLevel(), 3);

    PlayerLevelController& reloaded = Start();
    EXPECT_EQ(reloaded.Level().Value(), 3);
    EXPECT_EQ(reloaded.NextPlayerLevelContext(), (PlayerLevelContext{4, 220}));
    // Stops one short of the 220 needed. The next single point raises the level, which shows that
    // the reloaded run began with no XP left over.
    AddXP(219);
    EXPECT_EQ(reloaded.Level().Value(), 3);
    AddXP(1);
    EXPECT_EQ(reloaded.Level().Value(), 4);
    EXPECT_EQ(SavedLevel(), 4);
}

TEST_F(PlayerLevelFixture, ASavedLevelBeyondTheTableIsClampedToItsLastRow) {
    struct Case {
        std::int32_t Saved;
        std::int32_t Expected;
        bool Warned;
    };
    // 5 is the first level past the table and 4 its last row, so the pair marks the border between
    // a clamped value with a warning and a valid one without.
    for (const Case& c : {Case{9, 4, true}, Case{5, 4, true}, Case{4, 4, false}, Case{2, 2, false}}) {
        SCOPED_TRACE(c.Saved);
        m_log.Clear();
        m_signals.clear();
        SaveLevel(c.Saved);
        // The task asks for level 7, which a saved 9 would satisfy. The clamp to 4 therefore has
        // to happen before the level is reported to the tasks.
        PlayerLevelController& level = Start({LevelTask(1, 7)});

        EXPECT_EQ(level.Level().Value(), c.Expected);
        EXPECT_EQ(m_run->Record->Level, c.Expected);
        // The clamped value is written back, so the next start finds a valid level and has nothing
        // to warn about.
        EXPECT_EQ(SavedLevel(), c.Expected);
        EXPECT_EQ(m_log.Contains("The saved player level " + std::to_string(c.Saved) +
                                 " is beyond the level table; it is set to 4"),
                  c.Warned);
        // A level the table does not have completes no task that asks for more than the table holds.
        EXPECT_EQ(StateOf(1), TaskState::InProgress);
        AddXP(10000);
        // 10000 XP is more than any row needs, but a gain gives one level at most: 2 becomes 3,
        // and 4 stays 4.
        EXPECT_EQ(level.Level().Value(), c.Expected == 2 ? 3 : 4);
    }
}

TEST_F(PlayerLevelFixture, LevelTasksAlreadyReachedCompleteAtSetUpAndOnEachLevelUp) {
    SaveLevel(3);
    Start({LevelTask(1, 2), LevelTask(2, 3), LevelTask(3, 4)});
    // The saved level 3 completes the tasks for 2 and for 3, so a task for a lower level counts as
    // reached too, not just one for the exact level.
    EXPECT_EQ(StateOf(1), TaskState::Complete);
    EXPECT_EQ(StateOf(2), TaskState::Complete);
    EXPECT_EQ(StateOf(3), TaskState::InProgress);

    AddXP(220);
    EXPECT_EQ(StateOf(3), TaskState::Complete);
}

TEST_F(PlayerLevelFixture, ALevelTaskActivatedAfterTheLevelWasReachedCompletesAtOnce) {
    SaveLevel(4);
    // The tasks become active after the level controller has finished its set-up, so a signal sent
    // during set-up would come too early for them. They have to complete from the level already
    // held, with no XP gained.
    Start({LevelTask(1, 3), LevelTask(2, 4)}, TasksStart::AfterSaucer);
    EXPECT_EQ(StateOf(1), TaskState::Complete);
    EXPECT_EQ(StateOf(2), TaskState::Complete);
    EXPECT_EQ(SavedLevel(), 4);
}

}  // namespace
}  // namespace Quellar::Scripts
