// The main screen's task panel: which tasks have rows and when they leave, claiming rewards, expanding,
// the zone progress title, and the expedition task list.
#include "game/UI/Tasks/TaskPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Instantiate.h"
#include "game/Levels/LevelsConfig.h"
#include "game/UI/Resources/ResourceParticlesPanel.h"
#include "game/UI/Tasks/BaseTaskElement.h"
#include "game/UI/Tasks/SublevelTaskPanel.h"
#include "game/UI/Tasks/TaskElement.h"
#include "game/Zones/ZonesFixture.h"

namespace Quellar::Scripts::zonestests {
namespace {

// The panel is opened in the container of the running level, so each test must start a level
// before it calls ShowPanel.
class TaskPanelTests : public ZonesFixture {
protected:
    TaskPanel& ShowPanel() { return m_ui->ShowPanel<TaskPanel>(false, nullptr, 0, &m_run->Container); }
    static std::vector<std::int32_t> RowIds(const TaskPanel& panel) {
        std::vector<std::int32_t> ids;
        for (const TaskElement* row : panel.TasksParent()->Get<TaskElement>()) {
            ids.push_back(row->TaskID());
        }
        return ids;
    }
    // A missing row throws with the task id, which gtest reports as a failure of that test, so
    // callers can use the result without a null check.
    static TaskElement& Row(const TaskPanel& panel, std::int32_t id) {
        for (TaskElement* row : panel.TasksParent()->Get<TaskElement>()) {
            if (row->TaskID() == id) {
                return *row;
            }
        }
        throw std::out_of_range("no row for the task " + std::to_string(id));
    }
    // A null element counts as not shown.
    static bool Shown(const Corvane::AnimatorElement* element) {
        return element && element->Context().State == Corvane::AnimatorState::Showed;
    }
    // The task's own main objective is copied and only its amount replaced, so the signal matches
    // that task whatever type or entity it has. The task must exist.
    void Collect(std::int32_t taskId, float amount) {
        TaskObjectiveContext step = m_tasks->TryGetTask(taskId)->MainObjective();
        step.Amount = amount;
        Bus().Fire(TaskEventSignal{step});
    }
    static std::vector<CurrencyWithAmount> Coins(std::int32_t amount) {
        return {{CurrencyType::Money, amount}};
    }
};

TEST_F(TaskPanelTests, RowsListTasksInProgressAndRewardsToClaimAndLeaveWhenDone) {
    // Tasks 1 and 2 run from the start, and only the first of them has a reward. Task 3 waits for
    // task 1. Task 4 waits for a task 9 that is not in the level, so it never gets a row.
    StartLevelWith({MakeTask(1, Coins(30)), MakeTask(2), MakeTask(3, {}, TaskState::NotAvailable, {1}),
                    MakeTask(4, Coins(5), TaskState::NotAvailable, {9})});
    TaskPanel& panel = ShowPanel();
    EXPECT_EQ(RowIds(panel), (std::vector<std::int32_t>{1, 2}));

    // Without a reward a completed task leaves the list, and its row goes once hidden.
    TaskElement& second = Row(panel, 2);
    // The Ref turns false once the row is destroyed, whereas the plain reference must not be
    // touched after that. The row drops out of the ids at once but is destroyed only after its
    // hiding, hence the 60 frames in between.
    engine::Ref<TaskElement> secondRef(second);
    Collect(2, 1.0f);
    EXPECT_EQ(RowIds(panel), (std::vector<std::int32_t>{1}));
    Steps(60);
    EXPECT_FALSE(secondRef);

    // With a reward it stays with its claim button; the task it opened joins the list.
    Collect(1, 1.0f);
    EXPECT_EQ(RowIds(panel), (std::vector<std::int32_t>{1, 3}));
    EXPECT_TRUE(Shown(Row(panel, 1).OnCompleteMark()));
    EXPECT_FALSE(Shown(Row(panel, 3).OnCompleteMark()));
    // Comparing the position with 4 checks that the amount follows exactly four characters of
    // other text; finding it anywhere else fails too.
    EXPECT_EQ(Row(panel, 1).GetRewardText()->GetText().find("30"), 4u)
        << Row(panel, 1).GetRewardText()->GetText();

    // Rebuilding makes no second row for a task that has one.
    panel.InstantiateTasks();
    EXPECT_EQ(RowIds(panel), (std::vector<std::int32_t>{1, 3}));
}

TEST_F(TaskPanelTests, ARowShowsItsProgressAsTextAndBar) {
    StartLevelWith({MakeTask(1, Coins(3), TaskState::InProgress, {}, 8.0f)});
    TaskPanel& panel = ShowPanel();
    TaskElement& row = Row(panel, 1);
    EXPECT_EQ(row.ProgressText()->GetText(), "0|8");
    EXPECT_EQ(row.Title()->GetText(), "Task 1");
    Collect(1, 2.0f);
    EXPECT_EQ(row.ProgressText()->GetText(), "2|8");
    EXPECT_NE(row.ProgressText()->SpriteSheet(), nullptr);
    // The text changes with the signal, but the bar needs frames to move. Two of 8 is a quarter,
    // so the right anchor of the fill settles at 0.25.
    Steps(60);
    const auto* fill = row.Bar()->ProgressAnimator();
    ASSERT_NE(fill, nullptr);
    EXPECT_NEAR(fill->RectTransform()->AnchorMax().x, 0.25f, 0.01f);
}

TEST_F(TaskPanelTests, ProgressTextsByObjectiveType) {
    const struct {
        ObjectiveType Type;
        float Value;
        const char* Text;
    } cases[] = {
        {ObjectiveType::Collect, 3.0f, "3|10"},
        {ObjectiveType::Kill, 2.5f, "2.5|10"},
        {ObjectiveType::Reach, 0.0f, "Level 4"},
    };
    // Collect and Kill print the value against the amount of 10. Reach uses neither and names the
    // entity id, 4.
    for (const auto& c : cases) {
        const TaskObjectiveContext objective{c.Type, EntityGroup::Level, 4, 10.0f,
                                             ProgressSettings::Default()};
        EXPECT_EQ(TaskElement::ProgressString(objective, c.Value), c.Text);
    }
    // A site to build or a rocket to fix reads as its authored progress format.
    ProgressSettings steps = ProgressSettings::Default();
    // The first placeholder takes the current value and the second the amount, so 1 of 3 reads
    // 1|3.
    steps.ProgressFormat = "{0}|{1}";
    const TaskObjectiveContext fix{ObjectiveType::Fix, EntityGroup::Rocket, 1, 3.0f, steps};
    EXPECT_EQ(TaskElement::ProgressString(fix, 1.0f), "1|3");
}

TEST_F(TaskPanelTests, AClaimedRewardFliesAtMostFiftyParticlesCreditsOnceAndTheRowLeaves) {
    // The particle cap limits only what flies: 120 coins send 50 particles yet credit all 120, and
    // a single coin sends one.
    const struct {
        std::int32_t Amount;
        std::int32_t Particles;
    } cases[] = {{120, 50}, {1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Amount);
        StartLevelWith({MakeTask(1, Coins(c.Amount))});
        // The balance is read anew in each round, so the credit of one round does not count in the
        // next.
        const std::int32_t before = m_wallet->GetResource(CurrencyType::Money).Amount();
        TaskPanel& panel = ShowPanel();
        Collect(1, 1.0f);
        TaskElement& row = Row(panel, 1);
        int arrived = 0;
        // The callback belongs to the whole flight and not to a particle, so it is expected once
        // even with 50 of them.
        row.GetReward([&arrived] { ++arrived; });
        row.GetReward();  // a second claim while the row hides claims nothing
        const std::vector<ResourceParticlesPanel*> flights = m_ui->GetPanels<ResourceParticlesPanel>();
        ASSERT_EQ(flights.size(), 1u);
        EXPECT_EQ(flights[0]->ParticlesCount(), c.Particles);
        // The state changes and the row leaves the list as soon as the claim is made, while the
        // particles are still flying. This is what leaves the second claim nothing to take.
        EXPECT_EQ(m_tasks->TryGetTask(1)->State(), TaskState::RewardIssued);
        EXPECT_TRUE(RowIds(panel).empty());
        Steps(300);
        EXPECT_EQ(arrived, 1);
        EXPECT_EQ(m_wallet->GetResource(CurrencyType::Money).Amount(), before + c.Amount);
        Stop();
    }
}

TEST_F(TaskPanelTests, ARewardThatCannotFlyIsCreditedAtOnceAndNotLost) {
    StartLevelWith({MakeTask(1, Coins(40))});
    TaskPanel& panel = ShowPanel();
    // A row built by a container without a panel controller: its reward has no flight to open.
    engine::Container bare(nullptr, "Bare");
    // Only the wallet and the entities are bound. With no UIController to resolve, the row cannot
    // open the particle panel and has to take its fallback path.
    bare.BindInstance(*m_wallet);
    bare.BindInstance(*m_entities);
    bare.Start();
    engine::SceneObject& object =
        engine::Instantiate(m_run->Loader->Load<engine::ObjectTemplate>("ui/tasks/task_row"), bare,
                            m_run->Scene, &panel.GetObject());
    TaskElement& row = *object.GetComponent<TaskElement>();
    Task& task = *m_tasks->TryGetTask(1);
    // The row is made outside the panel's own list, so the test must give it its panel and task by
    // hand before the task completes.
    row.Initialize(panel, task);
    Collect(1, 1.0f);
    // No frame runs between the claim and the checks, so the credit and the callback must both
    // happen inside GetReward.
    const std::int32_t before = m_wallet->GetResource(CurrencyType::Money).Amount();
    int done = 0;
    row.GetReward([&done] { ++done; });
    EXPECT_EQ(m_wallet->GetResource(CurrencyType::Money).Amount(), before + 40);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(task.State(), TaskState::RewardIssued);
    EXPECT_TRUE(Logged("the reward of the task 1 cannot fly"));
}

TEST_F(TaskPanelTests, ExpandingShowsDescriptionsAndATaskActivatedMeanwhileJoinsExpanded) {
    StartLevelWith({MakeTask(1, Coins(2)), MakeTask(2, {}, TaskState::NotAvailable, {1})});
    TaskPanel& panel = ShowPanel();
    TaskElement& first = Row(panel, 1);
    EXPECT_FALSE(panel.Expanded());
    EXPECT_EQ(first.Title()->GetText(), "Task 1");
    panel.ExpandButton()->Button()->Click();
    EXPECT_TRUE(panel.Expanded());
    EXPECT_EQ(first.Title()->GetText(), "Bring in what task 1 asks");
    // The expanded completion mark shows exactly while the task is complete and the row expanded.
    EXPECT_FALSE(Shown(first.OnCompleteExpandedMark()));
    // Completing task 1 activates task 2 while the panel is expanded, so the new row has to take
    // over the panel's state when it is made.
    Collect(1, 1.0f);
    EXPECT_TRUE(Shown(first.OnCompleteExpandedMark()));
    TaskElement& second = Row(panel, 2);
    EXPECT_TRUE(second.Expanded());
    EXPECT_EQ(second.Title()->GetText(), "Bring in what task 2 asks");
    panel.SetExpand(false, false);
    // The task is still complete here; collapsing the row alone is enough to take this mark away.
    EXPECT_FALSE(Shown(first.OnCompleteExpandedMark()));
    EXPECT_EQ(second.Title()->GetText(), "Task 2");
}

TEST_F(TaskPanelTests, TheTitleCountsTheNextZonesTasksAndFallsBackToTheDefault) {
    // This level has tasks but no zones, so there is nothing to count and the title stays at its
    // default.
    StartLevel(5);
    {
        TaskPanel& alone = ShowPanel();
        EXPECT_EQ(alone.TitleText()->GetText(), "Tasks");
        // The panel belongs to the first level's container, so it is closed before StartZones sets
        // up another level.
        m_ui->HideInstantiatedPanel(alone, false);
    }
    StartZones({MakeZone(1, {}), MakeZone(2, {1, 2, 3, 4, 5}), MakeZone(3, {9})});
    Install(1);
    Install(2);
    // Two tasks of zone 2 are done before the panel opens, so the title must count past
    // completions when it is first written and not only those it hears about.
    Complete(1);
    Complete(2);
    TaskPanel& panel = ShowPanel();
    EXPECT_EQ(panel.TitleText()->GetText(), "Tasks 2|5");
    Complete(3);
    EXPECT_EQ(panel.TitleText()->GetText(), "Tasks 3|5");
    Complete(4);
    // The fifth completion finishes zone 2 while zone 3 is not installed, so no next zone is left
    // to count.
    Complete(5);
    // Zone 2 opened; zone 3 registers later and becomes the next.
    EXPECT_EQ(panel.TitleText()->GetText(), "Tasks");
    // Installing zone 3 must refresh the open panel's title by itself. The zone asks for task 9
    // alone, which gives 0|1.
    Install(3);
    EXPECT_EQ(panel.TitleText()->GetText(), "Tasks 0|1");
}

TEST_F(TaskPanelTests, TheExpeditionListShowsItsRequiredTasksInControllerOrder) {
    StartLevel(4);
    SublevelContext expedition;
    // The level has four tasks, so id 99 matches none and is skipped without a row. The other two
    // appear as 1 then 3, in the controller's order and not in the order listed here.
    expedition.RequiredTasks = {3, 1, 99};
    // The expedition is bound before the panel is shown, because the panel gets its required tasks
    // through this container.
    m_run->Container.BindInstance(expedition);
    SublevelTaskPanel& panel = m_ui->ShowPanel<SublevelTaskPanel>(false, nullptr, 0, &m_run->Container);
    const std::vector<ITaskElement*> rows = panel.TaskList().Elements();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(dynamic_cast<BaseTaskElement&>(*rows[0]).Data().ID, 1);
    EXPECT_EQ(dynamic_cast<BaseTaskElement&>(*rows[1]).Data().ID, 3);
    EXPECT_EQ(dynamic_cast<BaseTaskElement&>(*rows[0]).ProgressText()->GetText(), "0|1");
}

}  // namespace
}  // namespace Quellar::Scripts::zonestests
