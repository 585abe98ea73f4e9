// A counter row and a reward particles panel of the bundled content drawn by the OpenGL renderer over
// the start scene at the window's 540 x 960, written as a PNG for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Window.h"
#include "engine/ui/UiFrame.h"
#include "framework/UI/UIController.h"
#include "game/GameResources/GameResourcesController.h"
#include "game/States/StartSceneFixture.h"
#include "game/UI/Resources/BigResourcePanel.h"
#include "game/UI/Resources/ResourceParticlesPanel.h"
#include "game/UI/Resources/ResourcesPanel.h"
#include "support/RenderedCheck.h"

namespace Quellar::Scripts::shelltests {
namespace {

// Draws the main state with a counter row, money particles and a big DNA icon, saves the picture
// while they fly, then runs on until the money counter shows the credited total. The wallet is
// filled before the row opens, so the row starts from known numbers. The test is skipped where the
// check window is unavailable.
TEST_F(StartSceneFixture, TheCounterRowAndRewardParticlesDrawReadably) {
    const engine::testing::RenderedCheckWindow window;
    if (!window) {
        GTEST_SKIP() << window.Unavailable();
    }
    {
        engine::testing::RenderedFrames frames(window);
        StartUp();
        frames.Run(*m_scene, 70);
        ASSERT_TRUE(Flow().IsInState("MainState"));
        EXPECT_EQ(frames.Renderer().FrameSize(), glm::ivec2(540, 960));
        auto& wallet = Service<GameResourcesController>();
        wallet.GetResource(CurrencyType::Money).Set(1250);
        wallet.GetResource(CurrencyType::DNA).Set(36);
        wallet.GetResource(CurrencyType::Wood).Set(7);
        auto& panels = Service<Corvane::UIController>();
        ResourcesPanel& row = panels.ShowPanel<ResourcesPanel>(
            m_assets->Load<engine::ObjectTemplate>("ui/resources/resources_row"));
        frames.Run(*m_scene, 40);
        ASSERT_EQ(row.ResourceElements().size(), 3u);
        EXPECT_EQ(row.ResourceElements()[0]->TextField()->GetText(), "1250");

        ResourceParticlesPanel& particles = panels.ShowPanel<ResourceParticlesPanel>();
        particles.AutoEmit(CurrencyType::Money, 40, 14);
        BigResourcePanel& big = panels.ShowPanel<BigResourcePanel>();
        // The icon stays hidden until it has a start, so this comes before AutoEmit.
        big.SetStartPosition(row.GetTransform().Position() + glm::vec3(300.0f, -900.0f, 0.0f));
        big.AutoEmit(CurrencyType::DNA, 5, {});
        frames.Run(*m_scene, 16);  // the particles are out and on their way
        // Guards the choice of 16 frames: if the particles had all landed by now, the picture
        // would show none of them.
        EXPECT_GT(particles.ParticleHost()->Outstanding(), 0);
        EXPECT_FALSE(m_log.Contains("OpenGL error"));

        const std::filesystem::path path = engine::testing::WriteCheckScreenshot(
            frames.Renderer(), "resource_counters.png", "resource counters");
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
        // Leaves time for the rest of the flight and for the counter to scroll from 1250 to 1250 +
        // 40 = 1290.
        frames.Run(*m_scene, 90);
        EXPECT_EQ(wallet.GetResource(CurrencyType::Money).Amount(), 1290);
        EXPECT_EQ(row.ResourceElements()[0]->TextField()->GetText(), "1290");
        // The scene is a fixture member and would otherwise outlive the renderer and the window,
        // which are locals of this test. It is released here while both still exist.
        m_scene.reset();
    }
}

}  // namespace
}  // namespace Quellar::Scripts::shelltests
