// The experience bar, the expedition list and the level-complete panel drawn by the OpenGL renderer over
// level 1, written as PNGs for a person to look at.
#include "game/States/StartSceneFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "framework/UI/UIController.h"
#include "game/GameResources/GameResourcesController.h"
#include "game/Levels/LevelsController.h"
#include "game/UI/LevelPanels.h"
#include "game/UI/WinPanel.h"
#include "support/RenderedCheck.h"

namespace Quellar::Scripts::shelltests {
namespace {

class ProgressRenderFixture : public StartSceneFixture {
protected:
    /// Level 1 drawn, `setUp` run in it, 60 frames more, and the frame written to `name`.
    void Draw(const std::string& name, const std::function<void()>& setUp) {
        DrawInMainState([&](engine::testing::RenderedFrames& frames) {
            setUp();
            frames.Run(*m_scene, 60);
            const std::filesystem::path path =
                engine::testing::WriteCheckScreenshot(frames.Renderer(), name, name.c_str());
            EXPECT_TRUE(std::filesystem::exists(path)) << path;
        });
    }
};

TEST_F(ProgressRenderFixture, TheLevelBarDrawsItsLevelAndExperience) {
    Draw("level_bar.png",
         [this] { Service<GameResourcesController>().GetResource(CurrencyType::XP).Add(20); });
}

TEST_F(ProgressRenderFixture, TheExpeditionListDrawsItsExpeditionsWithTheirTasks) {
    Draw("expedition_list.png", [this] {
        auto& levels = Service<LevelsController>();
        levels.GetSublevelData(levels.CurrentLevel(), 1).SetState(LevelState::Complete);
        Service<Corvane::UIController>().ShowPanel<SublevelPanel>(true);
    });
}

TEST_F(ProgressRenderFixture, TheLevelCompletePanelDrawsItsReward) {
    Draw("win_panel.png", [this] {
        auto& levels = Service<LevelsController>();
        levels.HideUIPanels(false);
        levels.LoadNextLevel();
    });
}

}  // namespace
}  // namespace Quellar::Scripts::shelltests
