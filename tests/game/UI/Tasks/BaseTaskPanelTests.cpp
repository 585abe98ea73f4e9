// The plain task list: rows made from a template for live tasks and for saved records, what a row shows
// as its task moves, and the lists that cannot make rows.
#include "game/UI/Tasks/BaseTaskPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/UI/Tasks/BaseTaskElement.h"
#include "game/UI/Tasks/TaskRowsFixture.h"

namespace Quellar::Scripts::taskrowstests {
namespace {

class BaseTaskPanelTests : public TaskRowsFixture {
protected:
    BaseTaskPanel MakePanel() {
        BaseTaskPanel panel;
        panel.SetRows(Template("ui/tasks/base_task_row"), *m_list);
        panel.InitializeContainer(m_container);
        return panel;
    }
    static BaseTaskElement& Row(ITaskElement* element) { return dynamic_cast<BaseTaskElement&>(*element); }
    static bool MarkShown(BaseTaskElement& row) {
        return row.OnCompleteMark()->Context().State == Corvane::AnimatorState::Showed;
    }
};

TEST_F(BaseTaskPanelTests, RowsFollowTheirTasksInOrderWithIconTitleAndProgress) {
    auto first = MakeTask(1, TaskState::InProgress, ObjectiveType::Collect, 10.0f);
    auto second = MakeTask(2, TaskState::InProgress, ObjectiveType::Kill, 4.0f, EntityGroup::Enemies, 1);
    auto third = MakeTask(3, TaskState::NotAvailable, ObjectiveType::Reach, 3.0f, EntityGroup::Level, 3);
    BaseTaskPanel panel = MakePanel();
    panel.InstantiateTasks({first.get(), second.get(), third.get()});
    Steps(2);

    const std::vector<ITaskElement*> rows = panel.Elements();
    ASSERT_EQ(rows.size(), 3u);
    // Each row is a child element of the list, in task order.
    EXPECT_EQ(m_list->Children().size(), 3u);
    EXPECT_EQ(Row(rows[0]).Data().ID, 1);
    EXPECT_EQ(Row(rows[1]).Data().ID, 2);
    EXPECT_EQ(Row(rows[2]).Data().ID, 3);
    EXPECT_EQ(Row(rows[0]).TitleText()->GetText(), "Task 1");
    EXPECT_EQ(Row(rows[0]).ProgressText()->GetText(), "0|10");
    EXPECT_EQ(Row(rows[1]).ProgressText()->GetText(), "0|4");
    EXPECT_EQ(Row(rows[2]).ProgressText()->GetText(), "Level 3");
    // The icon is the sprite of the objective's entity.
    const engine::Sprite* cow = m_entities->GetSprite(EntityGroup::DestroyableObjects, 1).GetImage();
    ASSERT_NE(cow, nullptr);
    ASSERT_TRUE(Row(rows[0]).Icon()->GetSprite().has_value());
    EXPECT_EQ(Row(rows[0]).Icon()->GetSprite()->name, cow->name);
    EXPECT_FALSE(MarkShown(Row(rows[0])));

    Progress(*first, 4.0f);
    EXPECT_EQ(Row(rows[0]).ProgressText()->GetText(), "4|10");
    EXPECT_EQ(Row(rows[1]).ProgressText()->GetText(), "0|4");
    Progress(*first, 6.0f);
    EXPECT_EQ(first->State(), TaskState::Complete);
    EXPECT_TRUE(MarkShown(Row(rows[0])));
    // A row outlives nothing: its task going first leaves the row as it was.
    first.reset();
    Steps(2);
    EXPECT_EQ(Row(rows[0]).ProgressText()->GetText(), "10|10");
    EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(BaseTaskPanelTests, ADestroyedRowNoLongerHearsItsTask) {
    auto task = MakeTask(1, TaskState::InProgress);
    BaseTaskPanel panel = MakePanel();
    panel.InstantiateTasks({task.get()});
    ASSERT_EQ(panel.Elements().size(), 1u);
    Row(panel.Elements()[0]).GetObject().Destroy();
    Steps(1);
    EXPECT_TRUE(panel.Elements().empty());
    Progress(*task, 10.0f);  // would write into the row if its subscription had survived it
    EXPECT_EQ(task->State(), TaskState::Complete);
}

TEST_F(BaseTaskPanelTests, SavedRecordsShowOnceWithTheirStateAndFollowNothing) {
    auto done = MakeTask(5, TaskState::InProgress, ObjectiveType::Collect, 8.0f);
    Progress(*done, 8.0f);
    auto running = MakeTask(6, TaskState::InProgress, ObjectiveType::Collect, 8.0f);
    Progress(*running, 3.0f);
    BaseTaskPanel panel = MakePanel();
    panel.InstantiateTasksByData({done->Data(), running->Data()});
    Steps(30);
    const std::vector<ITaskElement*> rows = panel.Elements();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(MarkShown(Row(rows[0])));
    EXPECT_EQ(Row(rows[1]).ProgressText()->GetText(), "3|8");
    EXPECT_FALSE(MarkShown(Row(rows[1])));
    Progress(*running, 2.0f);
    EXPECT_EQ(Row(rows[1]).ProgressText()->GetText(), "3|8");
}

TEST_F(BaseTaskPanelTests, AListThatCannotMakeRowsSaysWhyAndMakesNone) {
    auto task = MakeTask(1, TaskState::InProgress);
    {
        BaseTaskPanel noContainer;
        noContainer.SetRows(Template("ui/tasks/base_task_row"), *m_list);
        noContainer.InstantiateTasks({task.get()});
        EXPECT_TRUE(noContainer.Elements().empty());
    }
    {
        // A template whose root is no task row.
        BaseTaskPanel wrongTemplate;
        wrongTemplate.SetRows(Template("ui/panels/debug_button"), *m_list);
        wrongTemplate.InitializeContainer(m_container);
        wrongTemplate.InstantiateTasksByData({task->Data()});
        Steps(1);
        EXPECT_TRUE(wrongTemplate.Elements().empty());
        EXPECT_TRUE(m_list->GetObject().Children().empty());
    }
    const std::vector<std::string> errors = ErrorLines();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("no container"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("ui/panels/debug_button"), std::string::npos) << errors[1];

    // A task with no objective is logged by its row, which stays blank.
    BaseTaskPanel panel = MakePanel();
    Task bare(TaskContext{});
    panel.InstantiateTasks({&bare});
    ASSERT_EQ(panel.Elements().size(), 1u);
    EXPECT_EQ(Row(panel.Elements()[0]).ProgressText()->GetText(), "");
    EXPECT_EQ(ErrorLines().size(), 3u);
}

}  // namespace
}  // namespace Quellar::Scripts::taskrowstests
