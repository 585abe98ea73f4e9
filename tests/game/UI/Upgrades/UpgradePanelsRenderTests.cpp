// The upgrade shop and the saucer-level popup of the bundled content drawn by the OpenGL renderer over
// level 1, written as PNGs for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/Instantiate.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Window.h"
#include "framework/UI/UIController.h"
#include "game/GameResources/GameResourcesController.h"
#include "game/Levels/LevelInstaller.h"
#include "game/Levels/LevelsController.h"
#include "game/Objects/UpgradingAlien.h"
#include "game/States/StartSceneFixture.h"
#include "game/UI/LevelPanels.h"
#include "game/UI/Upgrades/UpgradeElement.h"
#include "game/UI/Upgrades/UpgradingAlienPanel.h"
#include "game/Upgrades/UpgradeController.h"
#include "support/RenderedCheck.h"

namespace Quellar::Scripts::shelltests {
namespace {

TEST_F(StartSceneFixture, TheUpgradeShopDrawsItsRowsReadably) {
    DrawInMainState([&](engine::testing::RenderedFrames& frames) {
        // The money is set before the shop opens, so the rows are drawn for a wallet of 45 from
        // the start.
        Service<GameResourcesController>().GetResource(CurrencyType::Money).Set(45);
        engine::Container* level = Service<LevelsController>().LevelContainer();
        ASSERT_NE(level, nullptr);
        UpgradesPanel& shop =
            Service<Corvane::UIController>().ShowPanel<UpgradesPanel>(true, nullptr, 0, level);
        // The picture is taken after forty frames, so it shows the shop as it stands then and not
        // at the moment it opens.
        frames.Run(*m_scene, 40);
        // The expected count comes from the level's own parameters, so adding one to the content
        // does not break the test.
        EXPECT_EQ(shop.Rows().size(), level->Resolve<UpgradeController>().ParameterInfos().size());
        const std::filesystem::path path =
            engine::testing::WriteCheckScreenshot(frames.Renderer(), "upgrades_panel.png", "upgrades");
        // The check stops at the file being there. Whether the rows can be read is for the person
        // who opens it.
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
    });
}

TEST_F(StartSceneFixture, TheSaucerLevelPopupDrawsOverTheAlien) {
    DrawInMainState([&](engine::testing::RenderedFrames& frames) {
        Service<GameResourcesController>().GetResource(CurrencyType::Money).Set(90);
        engine::Container* level = Service<LevelsController>().LevelContainer();
        // An ASSERT returns from the function it stands in. Here that is the lambda, so a failure
        // ends the drawing step while DrawInMainState still carries on after it.
        ASSERT_NE(level, nullptr);
        UpgradeController& upgrades = level->Resolve<UpgradeController>();
        auto& tpl = m_assets->Load<engine::ObjectTemplate>("templates/upgrading_alien");
        // The alien hangs under the level's installer object and takes its dependencies from the
        // level's container. The quaternion lists w first, so 1, 0, 0, 0 means no rotation.
        engine::SceneObject& object = engine::Instantiate(
            tpl, *level, *m_scene, &Service<LevelsController>().CurrentLevelInstaller()->GetObject(),
            glm::vec3(-3.0f, 0.0f, 4.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        auto* alien = object.GetComponent<UpgradingAlien>();
        ASSERT_NE(alien, nullptr);
        // The entry is reported by a direct call, so no character has to walk up to the alien. The
        // popup must exist as soon as the call returns.
        alien->OnPlayerEnter(*upgrades.Player());
        ASSERT_NE(alien->Panel(), nullptr);
        frames.Run(*m_scene, 60);
        // One line is expected for each cost in the data of level 1, whatever the content charges
        // there.
        EXPECT_EQ(alien->Panel()->Lines().size(), upgrades.GetDataFor(1).CostList.size());
        const std::filesystem::path path =
            engine::testing::WriteCheckScreenshot(frames.Renderer(), "upgrading_alien_panel.png", "alien");
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
    });
}

}  // namespace
}  // namespace Quellar::Scripts::shelltests
