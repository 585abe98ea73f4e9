// A bundled level runs its tasks: its container hands out the task controller, progress signals move the
// first task, and the level record on disk carries the chain.
#include <gtest/gtest.h>

#include <cstdlib>

#include "framework/Saves/GameSave.h"
#include "game/Levels/LevelsFixture.h"
#include "game/Tasks/TaskCompanions.h"
#include "game/Tasks/TaskController.h"

namespace Quellar::Scripts {
namespace {

// Runs the levels fixture on the game's bundled content instead of small files written for a test,
// so these tests also depend on what that content defines.
class LevelTasksFixture : public levelstests::LevelsFixture {
protected:
    LevelTasksFixture() {
        // The environment variable wins, so the tests can run against content kept elsewhere;
        // otherwise the content folder of the source tree is used.
        const char* root = std::getenv("QUELLAR_CONTENT_DIR");
        m_contentRoot =
            root ? std::filesystem::path(root) : std::filesystem::path(QUELLAR_SOURCE_DIR) / "content";
        m_configAddress = "levels/levels_config";
        m_panelsLabel = "LevelPanels";
    }
};

TEST_F(LevelTasksFixture, TheFirstLevelsTasksRunAndTheirProgressIsSavedWithTheLevelRecord) {
    Start();
    m_levels->Data().CurrentLevelID = 0;
    m_levels->LoadStartLevel();
    LevelInstaller* level = m_levels->CurrentLevelInstaller();
    ASSERT_NE(level, nullptr);
    ASSERT_NE(level->LevelContainer(), nullptr);
    // TryResolve may give null, and a dynamic_cast of null is null again, so the one assertion
    // below covers both an unbound interface and one bound to another class.
    auto* tasks = dynamic_cast<TaskController*>(level->LevelContainer()->TryResolve<ITaskEvents>());
    ASSERT_NE(tasks, nullptr);
    ASSERT_FALSE(tasks->Tasks().empty());
    Task& first = *tasks->Tasks().front();
    EXPECT_EQ(first.State(), TaskState::InProgress);

    // Sending the task's own objective back as progress matches its type, group and id and carries
    // its full target amount, so one signal completes it whatever the content says.
    const TaskObjectiveContext objective = first.MainObjective();
    m_run->Container.Resolve<engine::SignalBus>().Fire(TaskEventSignal{objective});
    EXPECT_EQ(first.State(), TaskState::Complete);
    ASSERT_GE(tasks->Tasks().size(), 2u);
    // No frame has run since the signal: completing the first task activates the second within the
    // same Fire call.
    EXPECT_EQ(tasks->Tasks()[1]->State(), TaskState::InProgress);

    // The second task's activation asked for a save: the record on disk has the chain.
    std::optional<LevelsData> saved = Corvane::GameSave::Load<LevelsData>();
    ASSERT_TRUE(saved.has_value());
    const LevelData* record = saved->TryGetData(0);
    ASSERT_NE(record, nullptr);
    ASSERT_GE(record->TasksData.Data.size(), 2u);
    EXPECT_EQ(record->TasksData.Data[0].State, TaskState::Complete);
    EXPECT_EQ(record->TasksData.Data[0].ObjectivesStatus.at(0).Amount, objective.Amount);
    EXPECT_EQ(record->TasksData.Data[1].State, TaskState::InProgress);
}

TEST_F(LevelTasksFixture, ATaskOfAnExpeditionAlreadyCompleteIsCompletedSilently) {
    Start();
    m_levels->Data().CurrentLevelID = 0;
    // Marked complete before the checker exists, so the checker has to find it while initializing
    // rather than hear of it later.
    m_levels->GetSublevelData(0, 2).SetState(LevelState::Complete);
    // Takes the task id first and the expedition second: task 1 waits for expedition 2, which is
    // complete, and task 2 for expedition 1, which is not.
    auto expedition = [](std::int32_t id, std::int32_t sublevel) {
        TaskContext context;
        context.ID = id;
        context.SetObjectives({TaskObjectiveContext{ObjectiveType::CompleteExpedition, EntityGroup::Level,
                                                    sublevel, 1.0f, ProgressSettings::Default()}});
        return context;
    };
    TasksDatabase database;
    database.SetTasks({expedition(1, 2), expedition(2, 1)});
    LevelData record(0);
    auto& object = m_run->Scene.CreateObject("Tasks");
    TaskController& tasks = object.AddComponent<TaskController>();
    // With no signal bus, no progress signal can reach the tasks, so a change of state comes from
    // the checker. The listener is added before the checker, or an announcement made during its
    // Initialize would be missed.
    tasks.Initialize(database, nullptr, record);
    int announced = 0;
    engine::Subscription listener =
        tasks.OnTasksComplete().Subscribe([&announced](const ITaskEvents::TaskContexts&) { ++announced; });

    object.AddComponent<SublevelTaskChecker>().Initialize(tasks, *m_levels);
    EXPECT_EQ(tasks.TryGetTask(1)->State(), TaskState::Complete);
    // Silent completion still fills the progress up to the target of 1.
    EXPECT_EQ(tasks.GetObjectivesState(1).at(0).Amount, 1.0f);
    EXPECT_EQ(tasks.TryGetTask(2)->State(), TaskState::InProgress);
    EXPECT_EQ(announced, 0);
}

}  // namespace
}  // namespace Quellar::Scripts
