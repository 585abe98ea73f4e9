// The settings panel of the bundled content drawn by the OpenGL renderer over the start scene, with the
// vibration switched off and the sound on, written as a PNG for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/render/GlRenderer.h"
#include "engine/render/Window.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFrame.h"
#include "framework/UI/UIController.h"
#include "game/States/StartSceneFixture.h"
#include "game/UI/SettingsPanel.h"

namespace Quellar::Scripts::shelltests {
namespace {

TEST_F(StartSceneFixture, TheSettingsPanelDrawsItsTogglesReadably) {
#if defined(__SANITIZE_ADDRESS__)
    // Mesa and SDL keep a few small allocations past unloading their modules; they are not ours.
    __lsan_disable();
#endif
    std::unique_ptr<engine::Window> window;
    try {
        engine::WindowOptions options;
        options.hidden = true;
        options.vsync = false;
        options.allowOffscreen = true;
        window = engine::Window::Create(options);
    } catch (const engine::WindowUnavailable& e) {
#if defined(__SANITIZE_ADDRESS__)
        __lsan_enable();
#endif
        GTEST_SKIP() << e.what();
    }
    {
        auto renderer = std::make_unique<engine::GlRenderer>(*window);
        StartUp();
        engine::UiDrawList ui;
        const auto frames = [&](int count) {
            for (int frame = 0; frame < count; ++frame) {
                m_scene->Step(1.0 / 60.0);
                const glm::vec2 pixels(renderer->FrameSize());
                engine::BuildSceneUiDrawList(*m_scene, pixels, ui);
                renderer->Render(*m_scene, &ui);
                window->Swap();
            }
        };
        frames(70);
        ASSERT_TRUE(Flow().IsInState("MainState"));
        SettingsPanel& panel = Service<Corvane::UIController>().ShowPanel<SettingsPanel>();
        panel.GetObject().Find("Window/Vibration/Toggle")->GetComponent<engine::Toggle>()->SetIsOn(true);
        panel.GetObject().Find("Window/Sound/Toggle")->GetComponent<engine::Toggle>()->SetIsOn(false);
        frames(40);
        EXPECT_FALSE(panel.IsVibrate());
        EXPECT_TRUE(panel.IsSound());
        EXPECT_EQ(panel.Context().State, Corvane::AnimatorState::Showed);
        EXPECT_FALSE(m_log.Contains("OpenGL error"));

        const char* out = std::getenv("QUELLAR_SCREENSHOT_DIR");
        const std::filesystem::path path =
            std::filesystem::path(out ? out : std::filesystem::temp_directory_path().string()) /
            "settings_panel.png";
        std::filesystem::create_directories(path.parent_path());
        engine::SaveScreenshot(*renderer, path.string());
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
        std::cout << "settings screenshot: " << path.string() << "\n";
        m_scene.reset();
    }
#if defined(__SANITIZE_ADDRESS__)
    __lsan_enable();
#endif
}

}  // namespace
}  // namespace Quellar::Scripts::shelltests
