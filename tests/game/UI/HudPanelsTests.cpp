// The HUD panels of the bundled content: the steering stick driven by replayed input, the debug
// commands and the rising hint text.
#include "game/States/StartSceneFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/di/SignalBus.h"
#include "engine/input/Input.h"
#include "engine/input/InputReplay.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Joystick.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/UI/UIButton.h"
#include "framework/UI/UIController.h"
#include "game/UI/Hud/DebugPanel.h"
#include "game/UI/Hud/PlayerControlPanel.h"
#include "game/UI/Hud/TextHintPanel.h"
#include "game/UI/OneButtonPanel.h"
#include "engine/render/RenderAssets.h"
#include "engine/ui/UiImage.h"

namespace Quellar::Scripts::shelltests {
namespace {

/// The start scene with the run's input and stick, fed frame by frame as the executable feeds them.
class HudFixture : public StartSceneFixture {
protected:
    // The input system is added from the callback given to StartUp, at a point where m_scene
    // already exists. The 70 steps take the flow through loading, and the tests start from the
    // main state.
    void StartWithInput() {
        StartUp([this] { m_scene->AddSystem<engine::InputSystem>(m_input, m_joystick); });
        Steps(70);
        ASSERT_TRUE(Flow().IsInState("MainState"));
    }
    /// One frame of the executable's loop with `replay`'s events (the stick measured as it measures it).
    void ReplayFrame(const engine::InputReplay& replay) {
        // The sequence is fixed: open the new frame, feed its recorded events, measure the stick
        // from them, then step the scene, so that the panels see this frame's stick and not the
        // last one's.
        m_input.BeginFrame();
        replay.Feed(m_input);
        const glm::vec2 window = m_input.WindowSize();
        // The canvas keeps a width of 1080 and takes its height from the window's proportions: 540
        // x 960 gives 1080 x 1920.
        m_joystick.Update(m_input, {1080.0f, 1080.0f * window.y / window.x});
        // The recorded duration is used where there is one, which keeps replays equal; a frame
        // without one counts as 1/60 s.
        m_scene->Step(replay.FrameDelta(m_input.Frame()).value_or(1.0 / 60.0));
    }
    // Takes the panel that is already open if there is one, and shows it otherwise, so a test does
    // not open a second one.
    PlayerControlPanel& ControlPanel() {
        auto& ui = Service<Corvane::UIController>();
        PlayerControlPanel* panel = ui.GetPanel<PlayerControlPanel>();
        return panel ? *panel : ui.ShowPanel<PlayerControlPanel>(false);
    }

    engine::Input m_input;
    engine::Joystick m_joystick;
};

// At 540 x 960 the stick's canvas is 1080 units wide: one window pixel is two stick units, and a full
// push (radius 150) is 75 pixels.
constexpr const char* kDrag = R"(quellar-input 1
frame 0 0.016666668
window 540 960
frame 1 0.016666668
down 270 600
frame 2 0.016666668
move 345 600
frame 3 0.016666668
move 270 637.5
frame 4 0.016666668
move 270 300
frame 5 0.016666668
up 270 300
frame 6 0.016666668
key_down D
frame 7 0.016666668
key_down W
frame 8 0.016666668
key_up D
key_up W
)";

// The stick's reading after one frame, each axis from -1 to 1, with right and up positive.
struct Expected {
    float Horizontal;
    float Vertical;
};

TEST_F(HudFixture, ARecordedDragAndKeysDriveTheStickTheSameWayEachReplay) {
    StartWithInput();
    PlayerControlPanel& panel = ControlPanel();
    EXPECT_EQ(&panel.Joystick(), &m_joystick);
    const engine::InputReplay replay = engine::InputReplay::Parse(kDrag, "drag");
    const float diagonal = 0.70710677f;
    // One entry per recorded frame. Frame 3 is 37.5 pixels below the press, so 75 of 150 units and
    // -0.5, since window y grows downwards. Frame 4 is 300 pixels above it, 600 units, and is held
    // to 1. D and W together give a direction of length 1 and not (1, 1).
    const Expected expected[] = {
        {0, 0}, {0, 0}, {1, 0}, {0, -0.5f}, {0, 1}, {0, 0}, {1, 0}, {diagonal, diagonal}, {0, 0}};
    for (int run = 0; run < 2; ++run) {
        // New values are assigned to the same two objects, because the input system and the panel
        // still refer to them. The frame count has to start over as well, or the recording would
        // not play from its beginning.
        m_input = engine::Input();
        m_joystick = engine::Joystick();
        for (int frame = 0; frame < static_cast<int>(replay.FrameCount()); ++frame) {
            ReplayFrame(replay);
            const Expected& e = expected[frame];
            EXPECT_NEAR(panel.Horizontal(), e.Horizontal, 1e-4f) << "run " << run << " frame " << frame;
            EXPECT_NEAR(panel.Vertical(), e.Vertical, 1e-4f) << "run " << run << " frame " << frame;
            if (frame == 2) {
                // The ring sits where the press was (canvas units of the 1080 x 1920 panel), the knob a full
                // reach to the right of its centre.
                const auto* base =
                    dynamic_cast<engine::RectTransform*>(&panel.GetObject().Find("Base")->GetTransform());
                const auto* knob = dynamic_cast<engine::RectTransform*>(
                    &panel.GetObject().Find("Base/Handle")->GetTransform());
                // The press at (270, 600) is doubled to (540, 1200) in canvas units. The canvas
                // measures y from the bottom, so the height is 1920 - 1200 = 720.
                EXPECT_NEAR(base->AnchoredPosition().x, 540.0f, 1e-3f);
                EXPECT_NEAR(base->AnchoredPosition().y, 720.0f, 1e-3f);
                // The ring is as wide as two full pushes, 2 x 150, and the knob's offset of 150
                // puts it on the ring's edge.
                EXPECT_NEAR(base->SizeDelta().x, 300.0f, 1e-3f);
                EXPECT_NEAR(knob->AnchoredPosition().x, 150.0f, 1e-3f);
            }
        }
    }
}

TEST_F(HudFixture, TheDebugPanelLabelsEveryCommandAndFiresItsSignal) {
    StartWithInput();
    auto& ui = Service<Corvane::UIController>();
    DebugPanel& panel = ui.ShowPanel<DebugPanel>(false);
    const auto& names = DescribeEnum(Command{}).Entries();
    ASSERT_EQ(panel.Buttons().size(), names.size());
    // Buttons are looked up by the command's numeric value, so the enum's values have to run from
    // 0 without gaps, in the order of the buttons.
    engine::SceneObject* next = panel.Buttons()[static_cast<size_t>(Command::NextGameLevel)].Get();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->GetComponentInChildren<engine::Text>()->GetText(), "Next Game Level");
    EXPECT_EQ(panel.Buttons()[0]->GetComponentInChildren<engine::Text>()->GetText(), "Add Resources");

    std::vector<Command> fired;
    // The handler writes to fired by reference. The subscription is declared after the list and is
    // therefore destroyed before it.
    auto subscription = Service<engine::SignalBus>().Subscribe<DebugSignal>(
        [&fired](const DebugSignal& signal) { fired.push_back(signal.DebugCommand); });
    panel.Buttons()[static_cast<size_t>(Command::AddResources)]->GetComponent<engine::Button>()->Click();
    panel.Buttons()[static_cast<size_t>(Command::UpgradeAll)]->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(fired, (std::vector<Command>{Command::AddResources, Command::UpgradeAll}));

    panel.GetObject().Find("Window/Close")->GetComponent<engine::Button>()->Click();
    // Closing takes some frames; after one second the controller must no longer know the panel.
    Steps(60);
    EXPECT_EQ(ui.GetPanel<DebugPanel>(), nullptr);
    EXPECT_TRUE(ErrorLines().empty()) << ::testing::PrintToString(ErrorLines());
}

TEST_F(HudFixture, AHintRisesFadesOverItsSecondHalfAndHidesAndTheNextHintIsVisibleAgain) {
    StartWithInput();
    auto& ui = Service<Corvane::UIController>();
    TextHintPanel& panel = ui.ShowPanel<TextHintPanel>(false);
    // Hiding may destroy the panel, so the test keeps a Ref that can be asked whether it is still
    // there, without touching the panel itself.
    const engine::Ref<TextHintPanel> ref(panel);
    auto* rect = dynamic_cast<engine::RectTransform*>(&panel.GetObject().Find("Hint")->GetTransform());
    panel.SetTextOnTime("Upgrade the beam", 1.0f, 100.0f, nullptr);
    EXPECT_EQ(panel.TextElement()->GetText(), "Upgrade the beam");
    Steps(30);  // halfway: risen part of the way (the default ease), not faded yet
    EXPECT_GT(rect->AnchoredPosition().y, 40.0f);
    EXPECT_LT(rect->AnchoredPosition().y, 100.0f);
    EXPECT_NEAR(panel.TextElement()->Color().w, 1.0f, 0.01f);
    Steps(28);  // the exponential fade is mostly at the end
    EXPECT_LT(panel.TextElement()->Color().w, 0.5f);
    // 64 frames in all, a few past the 60 that the one-second hint lasts.
    Steps(6);
    // Either outcome counts as hidden: the object is gone, or the controller no longer lists it.
    EXPECT_TRUE(!ref || ui.GetPanel<TextHintPanel>() == nullptr);

    TextHintPanel& again = ui.ShowPanel<TextHintPanel>(false);
    // The earlier hint ended faded out. If its panel is used again, the text has to return to full
    // alpha, which the last check of this test looks at.
    again.SetTextOnTime("Fly to the farm", 1.0f, 100.0f, nullptr);
    again.SetTextOnTime("Fly to the farm!", 1.0f, 100.0f, nullptr);  // the first run completes at once
    Steps(6);
    EXPECT_EQ(again.TextElement()->GetText(), "Fly to the farm!");
    EXPECT_NEAR(again.TextElement()->Color().w, 1.0f, 0.01f);
}

TEST_F(HudFixture, AOneButtonPromptShowsItsIconOnlyWhenGivenASprite) {
    StartWithInput();
    auto& button = Service<Corvane::UIController>().ShowPanel<OneButtonPanel>(false);
    engine::SceneObject& icon = *button.GetObject().Find("Button/Icon");
    // The icon is looked up before this call, while the test does not yet depend on its state;
    // without a sprite Initialize has to switch it off, and the second call, on the same panel,
    // has to switch it on again.
    button.Initialize("Enter");
    EXPECT_EQ(button.GetText(), "Enter");
    EXPECT_FALSE(icon.ActiveSelf());
    const engine::Sprite& ring = m_assets->Load<engine::SpriteAsset>("sprites/ring").GetSprite();
    button.Initialize("Launch", ring);
    EXPECT_EQ(button.GetText(), "Launch");
    EXPECT_TRUE(icon.ActiveSelf());
    // Asserted first because the next line dereferences the optional.
    ASSERT_TRUE(icon.GetComponent<engine::UiImage>()->GetSprite().has_value());
    EXPECT_EQ(icon.GetComponent<engine::UiImage>()->GetSprite()->texture, ring.texture);
}

}  // namespace
}  // namespace Quellar::Scripts::shelltests
