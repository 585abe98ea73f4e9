// The settings panel of the bundled content drawn by the OpenGL renderer over the start scene, with the
// vibration switched off and the sound on, written as a PNG for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>

#include "engine/render/GlRenderer.h"
#include "support/RenderedCheck.h"
#include "engine/render/Window.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFrame.h"
#include "framework/UI/UIController.h"
#include "game/States/StartSceneFixture.h"
#include "game/UI/SettingsPanel.h"

namespace Quellar::Scripts::shelltests {
namespace {

TEST_F(StartSceneFixture, TheSettingsPanelDrawsItsTogglesReadably) {
    DrawInMainState([&](engine::testing::RenderedFrames& frames) {
        SettingsPanel& panel = Service<Corvane::UIController>().ShowPanel<SettingsPanel>();
        panel.GetObject().Find("Window/Vibration/Toggle")->GetComponent<engine::Toggle>()->SetIsOn(true);
        panel.GetObject().Find("Window/Sound/Toggle")->GetComponent<engine::Toggle>()->SetIsOn(false);
        frames.Run(*m_scene, 40);
        EXPECT_FALSE(panel.IsVibrate());
        EXPECT_TRUE(panel.IsSound());
        EXPECT_EQ(panel.Context().State, Corvane::AnimatorState::Showed);

        const std::filesystem::path path =
            engine::testing::WriteCheckScreenshot(frames.Renderer(), "settings_panel.png", "settings");
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
    });
}

}  // namespace
}  // namespace Quellar::Scripts::shelltests
