// The task panels drawn by the OpenGL renderer over the first level, written as PNGs for a person to look
// at: the main screen's task panel (collapsed and expanded) and the zone task list.
#include "game/States/StartSceneFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "framework/UI/UIController.h"
#include "game/Levels/LevelInstaller.h"
#include "game/Levels/LevelsController.h"
#include "game/Tasks/TaskController.h"
#include "game/UI/Tasks/TaskElement.h"
#include "game/UI/Tasks/TaskObjectiveText.h"
#include "game/UI/Tasks/TaskPanel.h"
#include "game/Zones/ZoneTasksPanel.h"
#include "support/RenderedCheck.h"

namespace Quellar::Scripts::shelltests {
namespace {

TEST_F(StartSceneFixture, TheTaskPanelsDrawTheirRowsReadably) {
    DrawInMainState(
        [&](engine::testing::RenderedFrames& frames) {
            auto& panels = Service<Corvane::UIController>();
            // The level's HUD opened the task panel with the level's tasks in progress.
            TaskPanel* tasks = panels.GetPanel<TaskPanel>();
            ASSERT_NE(tasks, nullptr);
            const std::vector<TaskElement*> rows = tasks->TasksParent()->Get<TaskElement>();
            ASSERT_FALSE(rows.empty());
            EXPECT_FALSE(rows.front()->ProgressText()->GetText().empty());
            // The title counts the tasks the next locked zone (the farmyard) waits for.
            EXPECT_EQ(tasks->TitleText()->GetText(), "Tasks 0|1");
            EXPECT_TRUE(
                engine::testing::WriteCheckScreenshot(frames.Renderer(), "task_panel.png", "task panel")
                    .has_filename());

            tasks->SetExpand(true, true);
            frames.Run(*m_scene, 30);
            engine::testing::WriteCheckScreenshot(frames.Renderer(), "task_panel_expanded.png",
                                                  "expanded task panel");

            auto& levels = Service<LevelsController>();
            ASSERT_NE(levels.CurrentLevelInstaller(), nullptr);
            engine::Container* level = levels.CurrentLevelInstaller()->LevelContainer();
            ASSERT_NE(level, nullptr);
            ZoneTasksPanel& zone = panels.ShowPanel<ZoneTasksPanel>(true, nullptr, 0, level);
            zone.InstantiateTasks(nullptr);
            frames.Run(*m_scene, 40);
            const std::vector<TaskObjectiveText*> lines = zone.TasksParent()->Get<TaskObjectiveText>();
            ASSERT_FALSE(lines.empty());
            EXPECT_EQ(lines.front()->TextField()->GetText().rfind("Collect ", 0), 0u)
                << lines.front()->TextField()->GetText();
            engine::testing::WriteCheckScreenshot(frames.Renderer(), "zone_tasks_panel.png",
                                                  "zone task list");
            for (const std::string& line : ErrorLines()) {
                ADD_FAILURE() << line;
            }
        },
        110);
}

}  // namespace
}  // namespace Quellar::Scripts::shelltests
