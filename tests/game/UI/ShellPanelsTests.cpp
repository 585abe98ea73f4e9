// The shell panels of the bundled content: the settings panel and its saved record, the tutorial hand,
// the click-catching panel and the bobbing world marker.
#include "game/UI/SettingsPanel.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "framework/Haptic/HapticImpacts.h"
#include "framework/Haptic/HapticsController.h"
#include "framework/Saves/GameSave.h"
#include "framework/UI/UIController.h"
#include "game/States/StartSceneFixture.h"
#include "game/UI/AttentionSign.h"
#include "game/UI/HandPointer.h"

namespace Quellar::Scripts::shelltests {
namespace {

// Opens the shell panels in the running start scene and works them through their own buttons and
// toggles, then reads the effect from the panel, the services and the saved record. The settings
// tests go from toggle to live setting to save on closing, and one starts the scene a second time
// to see the record applied. The hand and the attention sign are run over several seconds to check
// how often their animations repeat and that they stop with their owner.
class ShellPanelsFixture : public StartSceneFixture {
protected:
    void SetUp() override {
        StartUp();
        Steps(70);  // through the loading screen
    }
    Corvane::UIController& Panels() const { return Service<Corvane::UIController>(); }
    // The row name becomes part of the object path, so "Sound" looks up "Window/Sound/Toggle". It
    // has to match the panel's template, as the result is dereferenced directly.
    engine::Toggle& ToggleOf(SettingsPanel& panel, const char* row) const {
        return *panel.GetObject()
                    .Find(std::string("Window/") + row + "/Toggle")
                    ->GetComponent<engine::Toggle>();
    }
    // Goes through the real close button, because closing is what writes the record. The 30 frames
    // let the panel finish hiding and leave the controller.
    void Close(SettingsPanel& panel) {
        panel.GetObject().Find("Window/Close")->GetComponent<engine::Button>()->Click();
        Steps(30);
    }
    static std::optional<SettingsData> Saved() { return Corvane::GameSave::Load<SettingsData>(); }
};

TEST_F(ShellPanelsFixture, AFreshInstallVibratesWithoutSoundAndClosingSavesBothUnchanged) {
    SettingsPanel& panel = Panels().ShowPanel<SettingsPanel>();
    // Each toggle shows "on" when its setting is off.
    EXPECT_FALSE(ToggleOf(panel, "Vibration").IsOn());
    EXPECT_TRUE(ToggleOf(panel, "Sound").IsOn());
    EXPECT_TRUE(panel.IsVibrate());
    EXPECT_FALSE(panel.IsSound());
    // Opening the panel writes nothing; the record first appears when it closes.
    EXPECT_FALSE(Saved().has_value());
    Close(panel);
    EXPECT_EQ(Panels().GetPanel<SettingsPanel>(), nullptr);
    ASSERT_TRUE(Saved().has_value());
    EXPECT_TRUE(Saved()->IsVibrate);
    EXPECT_FALSE(Saved()->IsSound);
}

TEST_F(ShellPanelsFixture, TogglesChangeTheSettingsAtOnceAndTheyHoldInTheNextRun) {
    SettingsPanel& panel = Panels().ShowPanel<SettingsPanel>();
    // The toggles are inverted: on switches vibration off, and off switches sound on.
    ToggleOf(panel, "Vibration").SetIsOn(true);
    ToggleOf(panel, "Sound").SetIsOn(false);
    EXPECT_FALSE(panel.IsVibrate());
    EXPECT_TRUE(panel.IsSound());
    // Checked before closing, so the haptics service has to follow the toggle without waiting for
    // the save.
    EXPECT_FALSE(Service<Corvane::HapticsController>().Enabled());
    EXPECT_FALSE(Corvane::HapticImpacts::HapticsActive());
    Close(panel);
    ASSERT_TRUE(Saved().has_value());
    EXPECT_FALSE(Saved()->IsVibrate);
    EXPECT_TRUE(Saved()->IsSound);

    // The next run starts without vibration and the panel shows what was saved.
    StartUp();
    Steps(70);
    // Read before the panel is opened, so the saved setting must have been applied during
    // start-up.
    EXPECT_FALSE(Service<Corvane::HapticsController>().Enabled());
    SettingsPanel& again = Panels().ShowPanel<SettingsPanel>();
    EXPECT_TRUE(ToggleOf(again, "Vibration").IsOn());
    EXPECT_FALSE(ToggleOf(again, "Sound").IsOn());
    ToggleOf(again, "Vibration").SetIsOn(false);
    EXPECT_TRUE(Service<Corvane::HapticsController>().Enabled());
    EXPECT_TRUE(Corvane::HapticImpacts::HapticsActive());
}

TEST_F(ShellPanelsFixture, TheHandPlaysItsGestureOnceThenCompletesOrRepeatsWithoutCompleting) {
    struct Case {
        int Loops;
        int Clicks;
        int Completions;
    };
    // Loops of 0 plays the gesture once and completes; 2 plays it twice and never calls the
    // completion.
    for (const Case c : {Case{0, 1, 1}, Case{2, 2, 0}}) {
        SCOPED_TRACE(c.Loops);
        HandPointer& hand = Panels().ShowPanel<HandPointer>();
        // Its image element is hidden at once (scaled to nothing), not only marked hidden.
        EXPECT_EQ(hand.ImageAnimator()->GetTransform().LocalScale().x, 0.0f);
        int clicks = 0;
        int completions = 0;
        hand.PointFromTo(
            glm::vec3(0.0f), glm::vec3(2.0f, 0.0f, 0.0f), c.Loops, [&completions] { ++completions; },
            [&clicks] { ++clicks; });
        // One pass: 0.2 + 0.3 + 0.6 + 0.6 + 0.3 + 0.2 = 2.2 s.
        Steps(1, 1.0);
        EXPECT_EQ(clicks, 1);
        // This brings the total to 11 s, well past two passes of 4.4 s, so a surplus click or
        // completion would show up.
        Steps(10, 1.0);
        EXPECT_EQ(clicks, c.Clicks);
        EXPECT_EQ(completions, c.Completions);
        EXPECT_FALSE(hand.Gesture().IsActive());
        // The next case needs a fresh hand, and the callbacks refer to counters that end with this
        // iteration.
        Panels().HidePanel<HandPointer>(false);
        Steps(1);
    }
}

TEST_F(ShellPanelsFixture, HidingTheHandStopsAnEndlessGesture) {
    HandPointer& hand = Panels().ShowPanel<HandPointer>();
    int clicks = 0;
    hand.PointFromTo(glm::vec3(0.0f), glm::vec3(1.0f), -1, {}, [&clicks] { ++clicks; });
    // 6 s covers two full passes of 2.2 s, hence at least two clicks. A loop count of -1 repeats
    // without end.
    Steps(6, 1.0);
    EXPECT_GE(clicks, 2);
    Panels().HidePanel<HandPointer>(true);
    // Checked before another frame runs, so hiding itself must stop the gesture, not the later
    // removal of the panel.
    EXPECT_FALSE(hand.Gesture().IsActive());
    const int seen = clicks;
    // An endless gesture would fit four more passes into these 10 s.
    Steps(10, 1.0);
    EXPECT_EQ(clicks, seen);
    EXPECT_EQ(Panels().GetPanel<HandPointer>(), nullptr);
}

TEST_F(ShellPanelsFixture, TheClickPanelHandsOutItsButtonsClicks) {
    ClickHandlePanel& panel = Panels().ShowPanel<ClickHandlePanel>();
    int clicks = 0;
    auto subscription = panel.OnClick().Subscribe([&clicks] { ++clicks; });
    panel.GetObject().GetComponent<engine::Button>()->Click();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ShellPanelsFixture, TheAttentionSignBobsAndTurnsForeverAroundItsStartAndStopsWhenDestroyed) {
    const auto& prefab = m_assets->Load<engine::ObjectTemplate>("templates/attention_sign");
    engine::SceneObject& sign = engine::Instantiate(prefab, Services(), *m_scene, nullptr);
    // Taken before the first step, because the bobbing changes this same local position.
    const glm::vec3 start = sign.GetTransform().LocalPosition();
    AttentionSign& component = *sign.GetComponent<AttentionSign>();
    Steps(60);  // 1 s: in the air, half turned
    EXPECT_GT(sign.GetTransform().LocalPosition().y, start.y + 0.1f);
    Steps(60);
    Steps(60);  // 3 s: the second pass is under way
    EXPECT_TRUE(component.Loop().IsActive());
    EXPECT_GT(sign.GetTransform().LocalPosition().y, start.y + 0.1f);
    // The handle is copied because the component goes away with the sign and can't be asked
    // afterwards.
    const engine::Sequence loop = component.Loop();
    sign.Destroy();
    Steps(1);
    EXPECT_FALSE(loop.IsActive());
}

}  // namespace
}  // namespace Quellar::Scripts::shelltests
