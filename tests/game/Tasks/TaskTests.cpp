// A task's progress: signals, states, the reconciling of saved progress, and the progress text.
#include "game/Tasks/Task.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quellar::Scripts {
namespace {

// Checks how a task turns signals into progress, progress into a state, and progress into text.
// The helpers build objectives, signals and definitions; the plain tests hand them straight to the
// task, objective and settings types. The fixture owns one task with two objectives and records
// what its two events and its completion callback report. Its tests send signals through
// OnTaskEvent and compare those records with the task's own state, so both the change and the
// notification are pinned.
TaskObjectiveContext Objective(ObjectiveType type, EntityGroup group, std::int32_t id, float amount,
                               ProgressSettings settings = ProgressSettings::Default()) {
    return TaskObjectiveContext{type, group, id, amount, std::move(settings)};
}

// A signal wraps the same structure as an objective, but here the amount is the step to add and
// not a target. The display settings stay empty because the amount and the key are what these
// tests send.
TaskEventSignal Signal(ObjectiveType type, EntityGroup group, std::int32_t id, float amount) {
    return TaskEventSignal{Objective(type, group, id, amount, {})};
}

// The initial state defaults to InProgress so that a task built from the definition counts signals
// at once, without a state change first.
TaskContext Definition(std::int32_t id, std::vector<TaskObjectiveContext> objectives,
                       TaskState initial = TaskState::InProgress) {
    TaskContext context;
    context.ID = id;
    context.InitialState = initial;
    context.SetObjectives(std::move(objectives));
    return context;
}

struct ApplyRoundCase {
    float Value;
    ValueRounding Rounding;
    std::int32_t Expected;
};

TEST(TaskProgressTextTests, ApplyRoundFollowsEachRounding) {
    // Round sends ties to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Eps goes up only
    // when the fraction is at least about 0.95: 2.95 gives 3, 2.94 gives 2. None and Percent cut
    // towards zero, so -2.9 gives -2, where Floor would go down. A value too large for the result,
    // such as 1e12, stops at the largest 32-bit integer.
    const ApplyRoundCase cases[] = {
        {2.5f, ValueRounding::Round, 2},
        {3.5f, ValueRounding::Round, 4},
        {-2.5f, ValueRounding::Round, -2},
        {2.1f, ValueRounding::Ceil, 3},
        {2.9f, ValueRounding::Floor, 2},
        {-2.1f, ValueRounding::Floor, -3},
        {4.96f, ValueRounding::Eps, 5},
        {4.9f, ValueRounding::Eps, 4},
        {2.95f, ValueRounding::Eps, 3},
        {2.94f, ValueRounding::Eps, 2},
        {3.0f, ValueRounding::Eps, 3},
        {2.9f, ValueRounding::None, 2},
        {-2.9f, ValueRounding::None, -2},
        {7.9f, ValueRounding::Percent, 7},
        {1e12f, ValueRounding::Round, 2147483647},
    };
    for (const ApplyRoundCase& c : cases) {
        EXPECT_EQ(ProgressSettings::ApplyRound(c.Value, c.Rounding), c.Expected)
            << c.Value << " " << static_cast<int>(c.Rounding);
    }
}

struct FormatCase {
    ProgressSettings Settings;
    float Value;
    float Target;
    std::string Expected;
};

TEST(TaskProgressTextTests, FormatRoundsValueAndTargetAndPercentStaysFinite) {
    // A percentage is value / target * 100, held between 0 and 100: 7.5 of 10 gives 75, 30 of 10
    // gives 100. It is not rounded to an integer, so 1 of 3 prints all its digits unless the
    // format asks for one decimal. Doubled braces print as literal ones: 4.7 floors to 4, 9.2
    // rises to 10, giving {4}/10.
    const FormatCase cases[] = {
        {ProgressSettings::Default(), 12.5f, 20.0f, "12|20"},
        // Progress beyond the target is shown as it is.
        {ProgressSettings::Default(), 25.0f, 20.0f, "25|20"},
        {{ValueRounding::Eps, ValueRounding::Round, "{0} of {1}", false}, 2.95f, 3.0f, "3 of 3"},
        {{ValueRounding::Percent, ValueRounding::Round, "{0}%", false}, 7.5f, 10.0f, "75%"},
        {{ValueRounding::Percent, ValueRounding::Round, "{0}%", false}, 1.0f, 3.0f, "33.333336%"},
        {{ValueRounding::Percent, ValueRounding::Round, "{0:0.0}%", false}, 1.0f, 3.0f, "33.3%"},
        {{ValueRounding::Percent, ValueRounding::Round, "{0}%", false}, 30.0f, 10.0f, "100%"},
        // A target of 0: reached at once, never 0 / 0.
        {{ValueRounding::Percent, ValueRounding::Round, "{0}%", false}, 0.0f, 0.0f, "100%"},
        {{ValueRounding::Percent, ValueRounding::Round, "{0}%", false}, -1.0f, 0.0f, "0%"},
        {{ValueRounding::Floor, ValueRounding::Ceil, "{{{0}}}/{1}", false}, 4.7f, 9.2f, "{4}/10"},
    };
    for (const FormatCase& c : cases) {
        EXPECT_EQ(c.Settings.Format(c.Value, c.Target), c.Expected) << c.Settings.ProgressFormat;
    }
}

TEST(TaskProgressTextTests, AutoFormatNamesTheLevelAndShowsKillsInShortestForm) {
    // The number shown is the objective's ID, not its progress or its target of 1.
    EXPECT_EQ(Objective(ObjectiveType::Reach, EntityGroup::Level, 3, 1.0f).AutoFormatProgress(0.0f),
              "Level 3");
    // Kill progress keeps its fraction, while the Collect case below goes through the default
    // rounding and shows 4.4 as 4.
    EXPECT_EQ(Objective(ObjectiveType::Kill, EntityGroup::Enemies, 0, 3.0f).AutoFormatProgress(2.5f),
              "2.5|3");
    EXPECT_EQ(Objective(ObjectiveType::Collect, EntityGroup::Currency, 1, 10.0f).AutoFormatProgress(4.4f),
              "4|10");
}

TEST(TaskObjectiveTests, TheLevelIndexOfAReachObjectiveIsBoundChecked) {
    // Starts at a value no call should produce, so an index left unwritten would be noticed.
    std::size_t index = 99;
    // Levels count from 1 and indexes from 0: level 3 of 5 gives index 2, and level 5, the last
    // valid one, gives 4.
    EXPECT_TRUE(Objective(ObjectiveType::Reach, EntityGroup::Level, 3, 1.0f).TryGetLevelIndex(5, index));
    EXPECT_EQ(index, 2u);
    EXPECT_TRUE(Objective(ObjectiveType::Reach, EntityGroup::Level, 5, 1.0f).TryGetLevelIndex(5, index));
    EXPECT_EQ(index, 4u);
    // The index still holds 4 from the check above, so reading 0 after the first refusal shows
    // that a failed call resets it.
    for (const std::int32_t level : {0, -1, 6, 1000}) {
        EXPECT_FALSE(
            Objective(ObjectiveType::Reach, EntityGroup::Level, level, 1.0f).TryGetLevelIndex(5, index))
            << level;
        EXPECT_EQ(index, 0u);
    }
    // With no levels at all even level 1 is out of range.
    EXPECT_FALSE(Objective(ObjectiveType::Reach, EntityGroup::Level, 1, 1.0f).TryGetLevelIndex(0, index));
    // The level itself is valid here; the call fails because the type is not Reach.
    EXPECT_FALSE(Objective(ObjectiveType::Collect, EntityGroup::Level, 1, 1.0f).TryGetLevelIndex(5, index));
}

/// A task with two objectives and what it raised.
class TaskFixture : public ::testing::Test {
protected:
    // The constructor body runs after all members are initialised, so the handlers may write to
    // vectors declared after the task.
    TaskFixture() {
        m_task.OnObjectiveUpdate()
            .Subscribe([this](const TaskObjectiveContext& objective, const TaskObjectiveContext& status) {
                m_updates.push_back({objective.EntityID, status.Amount});
            })
            .TakeDisposer();
        m_task.OnStateChanged()
            .Subscribe([this](Task& task, TaskState previous) {
                m_states.push_back({previous, task.State()});
            })
            .TakeDisposer();
    }
    // Every callback made here raises the same counter, so a count of 1 after several signals
    // means that just one of them completed the task.
    Task::OnComplete Counting() {
        return [this](Task&) { ++m_completions; };
    }

    Task m_task{Definition(1, {Objective(ObjectiveType::Collect, EntityGroup::DestroyableObjects, 4, 10.0f),
                               Objective(ObjectiveType::Collect, EntityGroup::Currency, 2, 3.0f)})};
    std::vector<std::pair<std::int32_t, float>> m_updates;
    std::vector<std::pair<TaskState, TaskState>> m_states;
    int m_completions = 0;
};

TEST_F(TaskFixture, AMatchingSignalAdvancesItsObjectiveAndTheFirstToReachItsTargetCompletesTheTask) {
    m_task.OnTaskEvent(Signal(ObjectiveType::Collect, EntityGroup::DestroyableObjects, 4, 6.0f), Counting());
    // Another key (same group, other ID; same ID, other group) changes nothing and raises nothing.
    m_task.OnTaskEvent(Signal(ObjectiveType::Collect, EntityGroup::DestroyableObjects, 2, 6.0f), Counting());
    // Group and ID match the first objective and only the type differs, so the type is part of the
    // key.
    m_task.OnTaskEvent(Signal(ObjectiveType::Kill, EntityGroup::DestroyableObjects, 4, 6.0f), Counting());
    EXPECT_EQ(m_updates, (std::vector<std::pair<std::int32_t, float>>{{4, 6.0f}}));
    EXPECT_EQ(m_task.ObjectivesStatus()[0].Amount, 6.0f);
    EXPECT_EQ(m_task.State(), TaskState::InProgress);

    // 4 passes this objective's target of 3 while the other stands at 6 of 10: one reached target
    // is enough.
    m_task.OnTaskEvent(Signal(ObjectiveType::Collect, EntityGroup::Currency, 2, 4.0f), Counting());
    EXPECT_EQ(m_task.ObjectivesStatus()[1].Amount, 4.0f);  // beyond the target, not clamped
    EXPECT_EQ(m_task.State(), TaskState::Complete);
    EXPECT_TRUE(m_task.Data().TaskObjectivesComplete);
    EXPECT_EQ(m_completions, 1);
    EXPECT_EQ(m_states,
              (std::vector<std::pair<TaskState, TaskState>>{{TaskState::InProgress, TaskState::Complete}}));

    // Once complete, signals are ignored.
    m_task.OnTaskEvent(Signal(ObjectiveType::Collect, EntityGroup::DestroyableObjects, 4, 6.0f), Counting());
    EXPECT_EQ(m_task.ObjectivesStatus()[0].Amount, 6.0f);
    // Two accepted signals, two updates: neither the mismatched signals nor the late one added an
    // entry.
    EXPECT_EQ(m_updates.size(), 2u);
}

TEST_F(TaskFixture, OnlyBackgroundAndInProgressTasksCountAndEarlierSignalsAreNotCountedLater) {
    // The 9 sent in this state is dropped. Had it been kept, the next 9 would make 18 and complete
    // the task too early.
    m_task.SetState(TaskState::NotAvailable);
    m_task.OnTaskEvent(Signal(ObjectiveType::Collect, EntityGroup::DestroyableObjects, 4, 9.0f), Counting());
    m_task.Background();
    m_task.OnTaskEvent(Signal(ObjectiveType::Collect, EntityGroup::DestroyableObjects, 4, 9.0f), Counting());
    EXPECT_EQ(m_task.ObjectivesStatus()[0].Amount, 9.0f);
    // 9 + 1 is exactly the target of 10, so reaching the target counts, not only passing it.
    m_task.OnTaskEvent(Signal(ObjectiveType::Collect, EntityGroup::DestroyableObjects, 4, 1.0f), Counting());
    // A background task may complete before it ever was in progress.
    EXPECT_EQ(m_task.State(), TaskState::Complete);
    // Only the last change is compared, since the two calls that set up the states were recorded
    // as well.
    EXPECT_EQ(m_states.back(), (std::pair{TaskState::Background, TaskState::Complete}));
}

TEST_F(TaskFixture, TheRewardIsClaimedOnlyFromCompleteAndResetClearsProgress) {
    // Claiming before completion leaves the state alone and raises no event, as the empty record
    // below confirms.
    m_task.GetReward();
    EXPECT_EQ(m_task.State(), TaskState::InProgress);
    m_task.SetState(TaskState::InProgress);  // the same state: no event
    EXPECT_TRUE(m_states.empty());

    // Filling sets each status to its own target, 10 and 3, where signals would have completed the
    // task on one of them.
    m_task.ForceSetCompleteWithFill();
    EXPECT_EQ(m_task.ObjectivesStatus()[0].Amount, 10.0f);
    EXPECT_EQ(m_task.ObjectivesStatus()[1].Amount, 3.0f);
    m_task.GetReward();
    EXPECT_EQ(m_task.State(), TaskState::RewardIssued);
    // Complete() stays true after the reward has been issued, so it covers more than the Complete
    // state.
    EXPECT_TRUE(m_task.Complete());
    EXPECT_EQ(m_completions, 0);  // forcing runs no callback

    m_task.ForceReset();
    EXPECT_EQ(m_task.State(), TaskState::InProgress);
    EXPECT_EQ(m_task.ObjectivesStatus()[0].Amount, 0.0f);
    EXPECT_FALSE(m_task.Data().TaskObjectivesComplete);
}

TEST(TaskTests, ATaskWithoutObjectivesCompletesOnlyByForceAndHasNoMainObjective) {
    Task task(Definition(2, {}));
    // With nothing to reach the flag is true from the start, yet the state stays InProgress: the
    // flag alone does not complete a task.
    EXPECT_TRUE(task.Data().TaskObjectivesComplete);
    EXPECT_THROW((void)task.MainObjective(), std::out_of_range);
    task.OnTaskEvent(Signal(ObjectiveType::Collect, EntityGroup::Currency, 0, 5.0f), {});
    EXPECT_EQ(task.State(), TaskState::InProgress);
    task.ForceSetComplete();
    EXPECT_EQ(task.State(), TaskState::Complete);
}

TEST(TaskTests, ATaskWithEventObjectivesReachesItsTargetsButStaysInProgress) {
    TaskContext context = Definition(3, {Objective(ObjectiveType::Collect, EntityGroup::Currency, 1, 2.0f)});
    // The event objective holds the task back. Reaching 2 of 2 sets the flag, but neither the
    // state change nor the callback follows.
    context.SetEventObjectives({EventObjectiveContext{GameEvent::MoneySpend, 1}});
    Task task(context);
    bool completed = false;
    task.OnTaskEvent(Signal(ObjectiveType::Collect, EntityGroup::Currency, 1, 2.0f),
                     [&completed](Task&) { completed = true; });
    EXPECT_TRUE(task.Data().TaskObjectivesComplete);
    EXPECT_EQ(task.State(), TaskState::InProgress);
    EXPECT_FALSE(completed);
}

TEST(TaskTests, ANewDefinitionKeepsTheProgressOfUnchangedKeysDropsRemovedOnesAndAddsNewOnesAtZero) {
    TasksData list;
    list.Data.emplace_back(
        Definition(4, {Objective(ObjectiveType::Collect, EntityGroup::Currency, 1, 5.0f),
                       Objective(ObjectiveType::Collect, EntityGroup::Currency, 2, 5.0f)}));
    list.Data[0].ObjectivesStatus[0].Amount = 3.0f;
    list.Data[0].ObjectivesStatus[1].Amount = 4.0f;
    Task task(list, 0);
    // ID 2 is gone and its 4 with it, ID 1 keeps its 3 under a new target of 8, and ID 7 is new.
    // The statuses put the kept entry first, although the definition lists 7 first, so a status
    // must not be paired with an objective by position.
    task.SetContext(Definition(4, {Objective(ObjectiveType::Collect, EntityGroup::Currency, 7, 1.0f),
                                   Objective(ObjectiveType::Collect, EntityGroup::Currency, 1, 8.0f)}));
    ASSERT_EQ(task.ObjectivesStatus().size(), 2u);
    EXPECT_EQ(task.ObjectivesStatus()[0].EntityID, 1);
    EXPECT_EQ(task.ObjectivesStatus()[0].Amount, 3.0f);
    EXPECT_EQ(task.ObjectivesStatus()[1].EntityID, 7);
    EXPECT_EQ(task.ObjectivesStatus()[1].Amount, 0.0f);
    // The task works on the list's entry, which may move when the list grows.
    list.Data.resize(64);
    task.OnTaskEvent(Signal(ObjectiveType::Collect, EntityGroup::Currency, 1, 1.0f), {});
    // The kept 3 plus 1 gives 4, read from the list itself to show that the signal reached the
    // entry after the move.
    EXPECT_EQ(list.Data[0].ObjectivesStatus[0].Amount, 4.0f);
    // 64 entries end at index 63, so 64 is the first index refused.
    EXPECT_THROW(Task(list, 64), std::out_of_range);
}

}  // namespace
}  // namespace Quellar::Scripts
