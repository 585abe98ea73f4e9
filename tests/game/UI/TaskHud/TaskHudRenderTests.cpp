// The HUD task in its completion celebration and the level-end task list, drawn by the OpenGL renderer
// over the first level and written as PNGs for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/di/SignalBus.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Window.h"
#include "engine/ui/UiFrame.h"
#include "framework/UI/UIController.h"
#include "game/Controllers/SignalController.h"
#include "game/Levels/LevelsController.h"
#include "game/States/StartSceneFixture.h"
#include "game/Tasks/TaskController.h"
#include "game/UI/TaskHud/LevelEndTaskPanel.h"
#include "game/UI/TaskHud/TopTaskPanel.h"
#include "support/RenderedCheck.h"

namespace Quellar::Scripts::shelltests {
namespace {

TEST_F(StartSceneFixture, TheHudTaskCelebratesAndTheLevelEndListDrawReadably) {
    DrawInMainState([&](engine::testing::RenderedFrames& frames) {
        engine::Container* level = Service<LevelsController>().LevelContainer();
        ASSERT_NE(level, nullptr);
        auto& ui = Service<Corvane::UIController>();
        // This ASSERT and the one before it leave only the lambda when they fail, which still
        // keeps the lines below from using a null level or HUD.
        TopTaskPanel* hud = ui.GetPanel<TopTaskPanel>();
        ASSERT_NE(hud, nullptr);

        TaskObjectiveContext bales;
        bales.Type = ObjectiveType::Collect;
        bales.EntityGroup = EntityGroup::DestroyableObjects;
        bales.EntityID = 2;
        bales.Amount = 5.0f;
        // The one signal carries the whole amount of 5, so the task completes in a single step. A
        // smaller amount would leave it in progress, and the first picture would show no
        // celebration.
        Service<SignalController>().SignalBus()->Fire(TaskEventSignal{bales});
        frames.Run(*m_scene, 24);
        EXPECT_TRUE(hud->CurrentElement()->CompletionPlayed());
        const std::filesystem::path celebration =
            engine::testing::WriteCheckScreenshot(frames.Renderer(), "hud_task_complete.png", "HUD task");
        EXPECT_TRUE(std::filesystem::exists(celebration)) << celebration;

        // The celebration gets 120 more frames before its panel is hidden, and hiding it keeps the
        // HUD task out of the second picture.
        frames.Run(*m_scene, 120);
        ui.HidePanels<TopTaskPanel>(false);
        // The level's container is handed over so that the list is built from this level's tasks.
        LevelEndTaskPanel& list = ui.ShowPanel<LevelEndTaskPanel>(true, nullptr, 0, level);
        frames.Run(*m_scene, 40);
        // The row count is checked before the picture is written, so an empty list cannot pass
        // merely because a file exists.
        EXPECT_EQ(list.Rows().size(), 2u);
        const std::filesystem::path levelEnd = engine::testing::WriteCheckScreenshot(
            frames.Renderer(), "level_end_tasks.png", "level-end tasks");
        EXPECT_TRUE(std::filesystem::exists(levelEnd)) << levelEnd;
    });
}

}  // namespace
}  // namespace Quellar::Scripts::shelltests
