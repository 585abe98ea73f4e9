// The first level's HUD as the bundled game opens it: the task panel beside it and the debug line.
#include "game/States/StartSceneFixture.h"

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "framework/UI/UIController.h"
#include "game/UI/Hud/MainStatePanel.h"
#include "game/UI/Tasks/TaskElement.h"
#include "game/UI/Tasks/TaskPanel.h"

namespace Quellar::Scripts::shelltests {
namespace {

TEST_F(StartSceneFixture, TheLevelHudOpensTheTaskPanelWithTheLevelsTasksAndWritesTheDebugLine) {
    StartUp();
    Steps(110);
    ASSERT_TRUE(Flow().IsInState("MainState"));
    auto& panels = Service<Corvane::UIController>();
    MainStatePanel* hud = panels.GetPanel<MainStatePanel>();
    ASSERT_NE(hud, nullptr);
    TaskPanel* tasks = panels.GetPanel<TaskPanel>();
    ASSERT_NE(tasks, nullptr) << "the HUD opens the task panel when the level shows tasks";
    const std::vector<TaskElement*> rows = tasks->TasksParent()->Get<TaskElement>();
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_NE(rows.front()->GetTask(), nullptr);
    EXPECT_EQ(rows.front()->GetTask()->State(), TaskState::InProgress);
    EXPECT_EQ(rows.front()->Title()->GetText(), rows.front()->GetTask()->Context().Metadata.Name);

    // The tasks button answers nothing: the panel stays the only one.
    hud->GetObject().Find("Tasks")->GetComponent<engine::Button>()->Click();
    Steps(2);
    EXPECT_EQ(panels.GetPanels<TaskPanel>().size(), 1u);

    const engine::SceneObject* info = hud->GetObject().Find("LevelDebugInfo");
    ASSERT_NE(info, nullptr);
    // Level 1 opens in its start area, zone 1.
    EXPECT_EQ(info->GetComponent<engine::Text>()->GetText(), "World_1; Level_0; Zone_1");
    EXPECT_TRUE(ErrorLines().empty());
}

}  // namespace
}  // namespace Quellar::Scripts::shelltests
