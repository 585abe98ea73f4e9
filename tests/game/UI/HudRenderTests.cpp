// HUD panels drawn by the OpenGL renderer over the start scene, written as PNGs for a person to look at:
// the steering stick while the player drags it (with a hint text), and the debug panel.
#include "game/States/StartSceneFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Joystick.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Window.h"
#include "engine/ui/UiFrame.h"
#include "framework/UI/UIController.h"
#include "game/UI/Hud/DebugPanel.h"
#include "game/UI/Hud/PlayerControlPanel.h"
#include "game/UI/Hud/TextHintPanel.h"
#include "support/RenderedCheck.h"

namespace Quellar::Scripts::shelltests {
namespace {

TEST_F(StartSceneFixture, TheSteeringStickDrawsItsRingAndKnobWhereThePlayerDrags) {
    // Drawing needs a real window. Where none can be had the test is skipped with the reason
    // given, and does not fail.
    const engine::testing::RenderedCheckWindow window;
    if (!window) {
        GTEST_SKIP() << window.Unavailable();
    }
    {
        engine::Input input;
        engine::Joystick joystick;
        engine::testing::RenderedFrames rendered(window);
        StartUp([&] { m_scene->AddSystem<engine::InputSystem>(input, joystick); });
        // Runs count rendered frames and calls events between BeginFrame and the stick's update,
        // so an event applied there moves the stick in the same frame. The frame number has to
        // begin at 0 on each call, since the drag below presses on frame 0.
        const auto frames = [&](int count, auto&& events) {
            rendered.Run(*m_scene, count, [&](int frame) {
                input.BeginFrame();
                events(frame);
                const glm::vec2 size = input.WindowSize();
                joystick.Update(input, {PlayerControlPanel::JoystickCanvasWidth,
                                        PlayerControlPanel::JoystickCanvasWidth * size.y / size.x});
            });
        };
        const auto none = [](int) {};
        // Has to come before the first frame, because the lambda above divides by the window's
        // width.
        input.SetWindowSize(glm::vec2(rendered.Renderer().FrameSize()));
        frames(70, none);
        ASSERT_TRUE(Flow().IsInState("MainState"));
        auto& panels = Service<Corvane::UIController>();
        PlayerControlPanel* found = panels.GetPanel<PlayerControlPanel>();
        PlayerControlPanel& panel = found ? *found : panels.ShowPanel<PlayerControlPanel>(false);
        panels.ShowPanel<TextHintPanel>(false).SetText("Drag anywhere to steer", nullptr);
        // Press low on the screen and drag up and to the right, past half the stick's reach.
        frames(20, [&](int frame) {
            if (frame == 0) {
                input.Apply({engine::InputEventType::PointerDown, {270.0f, 760.0f}});
            } else if (frame < 10) {
                input.Apply(
                    {engine::InputEventType::PointerMove,
                     {270.0f + 5.0f * static_cast<float>(frame), 760.0f - 3.0f * static_cast<float>(frame)}});
            }
        });
        // The last move is on frame 9, 45 pixels right and 27 up. In a frame 540 wide that is 90
        // and 54 of 150 units, or 0.6 and 0.36. The remaining frames send nothing, and the stick
        // has to stay held, as no release was sent.
        EXPECT_TRUE(panel.Joystick().IsPressed());
        EXPECT_GT(panel.Horizontal(), 0.5f);
        EXPECT_GT(panel.Vertical(), 0.3f);
        // Errors from drawing reach the test only through the log, so it is searched for them.
        EXPECT_FALSE(m_log.Contains("OpenGL error"));

        const std::filesystem::path path = engine::testing::WriteCheckScreenshot(
            rendered.Renderer(), "steering_stick.png", "steering stick");
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
        // The scene is dropped inside the block, while the input, the stick and the renderer that
        // it was run with still exist.
        m_scene.reset();
    }
}

TEST_F(StartSceneFixture, TheDebugPanelListsEveryCommandReadably) {
    const engine::testing::RenderedCheckWindow window;
    if (!window) {
        GTEST_SKIP() << window.Unavailable();
    }
    {
        engine::testing::RenderedFrames frames(window);
        // No input system is added, as this test sends no input.
        StartUp();
        frames.Run(*m_scene, 70);
        ASSERT_TRUE(Flow().IsInState("MainState"));
        DebugPanel& panel = Service<Corvane::UIController>().ShowPanel<DebugPanel>(false);
        frames.Run(*m_scene, 40);  // the loading screen's logo fades out meanwhile
        // One button per command, so a command added to the enum has to turn up in the panel, and
        // in the picture, too.
        EXPECT_EQ(panel.Buttons().size(), DescribeEnum(Command{}).Entries().size());
        EXPECT_FALSE(m_log.Contains("OpenGL error"));
        const std::filesystem::path path =
            engine::testing::WriteCheckScreenshot(frames.Renderer(), "debug_panel.png", "debug panel");
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
        // As above, the scene goes before the renderer and the window do.
        m_scene.reset();
    }
}

}  // namespace
}  // namespace Quellar::Scripts::shelltests
