// The pay-in panel over the saucer and the HUD construction strip, drawn by the OpenGL renderer over
// the bundled level and written as PNGs for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/render/GlRenderer.h"
#include "framework/UI/UIController.h"
#include "game/Construction/ConstructionModel.h"
#include "game/GameResources/GameResourcesController.h"
#include "game/Levels/LevelData.h"
#include "game/Levels/LevelInstaller.h"
#include "game/Levels/LevelsController.h"
#include "game/Player/PlayerController.h"
#include "game/States/StartSceneFixture.h"
#include "game/UI/Construction/ResourceRequirementsPanel.h"
#include "game/UI/Construction/TopConstructionResourcesPanel.h"
#include "support/RenderedCheck.h"

namespace Quellar::Scripts::shelltests {
namespace {

// Sets up a one-step construction model, opens the strip and the pay-in panel on it inside the
// main state, pays one currency and saves a frame. Both panels share the model, so the payment
// made through one also changes what the other shows. The wallet holds more than enough wood, too
// little stone and no steel, which puts three different cases in one picture.
TEST_F(StartSceneFixture, ThePayInPanelAndTheConstructionStripDrawReadably) {
    ConstructionTaskConfig config;
    config.SetName("Render").SetSteps(
        {ConstructionStep{{{CurrencyType::Wood, 50}, {CurrencyType::Stone, 20}, {CurrencyType::Steel, 12}}}});
    LevelData record(0);
    ConstructionModel model;
    model.InitializeConfig(config);
    model.InitializeData(record);
    DrawInMainState([&](engine::testing::RenderedFrames& frames) {
        auto& wallet = Service<GameResourcesController>();
        wallet.GetResource(CurrencyType::Wood).Set(80);
        wallet.GetResource(CurrencyType::Stone).Set(6);
        wallet.GetResource(CurrencyType::Steel).Set(0);
        auto& ui = Service<Corvane::UIController>();
        // Stays null when there is no current level or it has no player; the panel is then given a
        // null anchor.
        engine::Transform* anchor = nullptr;
        if (LevelInstaller* level = Service<LevelsController>().CurrentLevelInstaller()) {
            if (PlayerController* saucer = level->GetObject().GetComponentInChildren<PlayerController>()) {
                anchor = &saucer->GetTransform();
            }
        }
        auto& strip = ui.ShowPanel<TopConstructionResourcesPanel>();
        strip.Initialize(Services(), model, true);
        auto& panel = ui.ShowPanel<ResourceRequirementsPanel>();
        panel.Initialize(model.Objective(), model.Remain());
        panel.SetTitle("Build the barn");
        panel.TrackTransform(anchor, Corvane::UpdateMode::FixedUpdate);
        // Lets the panels run for a while before the payment changes a number.
        frames.Run(*m_scene, 30);
        panel.GetElement(CurrencyType::Stone)->Pay();
        // Gives the number time to scroll, since the text is compared below as well as the model.
        frames.Run(*m_scene, 60);
        // 20 stone needed less the 6 in the wallet leaves 14.
        EXPECT_EQ(model.Remain().at(CurrencyType::Stone)->Value(), 14);
        EXPECT_EQ(panel.GetElement(CurrencyType::Stone)->TextElement()->GetText(), "14");
        const std::filesystem::path path = engine::testing::WriteCheckScreenshot(
            frames.Renderer(), "construction_panels.png", "construction");
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
    });
}

}  // namespace
}  // namespace Quellar::Scripts::shelltests
