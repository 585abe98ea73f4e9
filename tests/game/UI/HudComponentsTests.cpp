// The HUD's small components: command labels, the toggler, the button bounce, the saucer icon's bob
// and the graphic that tints several others.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/platform/Device.h"
#include "framework/Haptic/Haptics.h"
#include "framework/Haptic/HapticsController.h"
#include "game/UI/Hud/HapticsButton.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRotator.h"
#include "framework/Animators/SetActiveAnimator.h"
#include "game/UI/Hud/AnimatorToggler.h"
#include "game/UI/Hud/ButtonAnimator.h"
#include "game/UI/Hud/DebugPanel.h"
#include "game/UI/Hud/MultipleTargetGraphic.h"
#include "game/UI/Hud/UpgradeUFOAnimator.h"

namespace Quellar::Scripts {
namespace {

// A space goes before a capital that follows a small letter or a digit, and before the last
// capital of a run when a small letter comes after it: in "AddXPBoost" the B starts a word while X
// and P stay together. The empty and one-letter names check that nothing is split at the ends.
TEST(DebugPanel, CommandNamesAreSpacedIntoWords) {
    const struct {
        const char* Name;
        const char* Label;
    } cases[] = {
        {"NextGameLevel", "Next Game Level"},
        {"AddResources", "Add Resources"},
        {"AddXPBoost", "Add XP Boost"},
        {"UI", "UI"},
        {"A", "A"},
        {"", ""},
        {"already spaced", "already spaced"},
        {"X2Speed", "X2 Speed"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DebugPanel::Label(c.Name), c.Label) << c.Name;
    }
}

// Puts the rectangle under a plain root object of its own, named after it, so several can share a
// scene. The scene owns both, and the reference is good only while the scene lives.
engine::RectTransform& UiObject(engine::Scene& scene, const std::string& name) {
    return engine::RectTransform::CreateChild(scene.CreateObject(name + "Root"), name);
}

TEST(AnimatorToggler, StartsAtItsDefaultAndEachToggleFlipsTheTarget) {
    engine::Scene scene;
    engine::SceneObject& lamp = scene.CreateObject("lamp");
    auto& shows = scene.CreateObject("animator").AddComponent<Corvane::SetActiveAnimator>();
    shows.SetTarget(lamp);
    engine::SceneObject& holder = scene.CreateObject("toggler");
    // The holder stays inactive while the toggler is added and configured, so that the target and
    // the default state are already set when it wakes.
    holder.SetActive(false);
    auto& toggler = holder.AddComponent<AnimatorToggler>();
    toggler.SetTarget(shows).SetDefaultState(false);
    holder.SetActive(true);
    EXPECT_FALSE(toggler.State());
    toggler.Toggle();
    EXPECT_TRUE(toggler.State());
    EXPECT_TRUE(lamp.ActiveSelf());
    toggler.Toggle();
    EXPECT_FALSE(lamp.ActiveSelf());
}

// The click plays in two parts: 6 frames (0.1 s) down to the pressed scale, then 18 frames (0.3 s)
// back up, past full size and down to 1. A change to either duration moves the frames at which
// these checks hold.
TEST(ButtonAnimator, AClickShrinksTheButtonAndSpringsItBackPastItsSize) {
    engine::Scene scene;
    engine::RectTransform& rect = UiObject(scene, "button");
    auto& button = rect.GetObject().AddComponent<engine::Button>();
    rect.GetObject().AddComponent<ButtonAnimator>();
    button.Click();
    scene.Run(6, 1.0 / 60.0);
    EXPECT_NEAR(rect.LocalScale().x, ButtonAnimator::PressedScale, 1e-3f);
    float largest = 0.0f;
    // The scale is sampled on each frame because the overshoot lies in the middle of the way back;
    // a look at the last frame alone would find 1 and miss it.
    for (int frame = 0; frame < 18; ++frame) {
        scene.Step(1.0 / 60.0);
        largest = std::max(largest, rect.LocalScale().x);
    }
    EXPECT_GT(largest, 1.0f);
    EXPECT_NEAR(rect.LocalScale().x, 1.0f, 1e-3f);
}

TEST(UpgradeUFOAnimator, TheBobIsATriangleWaveOfTenUnitsEveryFourThirdsOfASecond) {
    const struct {
        double Time;
        float Bob;
    } cases[] = {{0.0, 0.0f}, {1.0 / 3.0, 5.0f}, {2.0 / 3.0, 10.0f},
                 {1.0, 5.0f}, {4.0 / 3.0, 0.0f}, {1.5, 2.5f}};
    // The wave climbs 10 units in 2/3 s and falls in the same time, which is 15 units a second.
    // The last case, 1.5 s, is 1/6 s into the second period, hence 15 / 6 = 2.5.
    for (const auto& c : cases) {
        EXPECT_NEAR(UpgradeUFOAnimator::Bob(c.Time), c.Bob, 1e-3f) << c.Time;
    }
}

TEST(UpgradeUFOAnimator, ActiveItBobsAndSpinsAndInactiveItSettlesBack) {
    engine::Scene scene;
    engine::RectTransform& icon = UiObject(scene, "ufo");
    // A resting place away from the origin shows that the bob is added to the icon's own position:
    // y may range from 30 to 40, and x has to stay at 20.
    icon.SetAnchoredPosition({20.0f, 30.0f});
    auto& spin = icon.GetObject().AddComponent<engine::UiRotator>();
    engine::SceneObject& holder = scene.CreateObject("animator");
    holder.SetActive(false);
    auto& animator = holder.AddComponent<UpgradeUFOAnimator>();
    // Two of the four parts are left null, and the animator has to run with just the icon and its
    // rotator.
    animator.SetParts(&icon, nullptr, &spin, nullptr);
    holder.SetActive(true);
    animator.Activate(true);
    float highest = 30.0f;
    // Two seconds cover one and a half periods of the bob, enough to pass its peak. The highest
    // point is tracked on the way, so the check does not depend on where the icon is in the last
    // frame.
    for (int frame = 0; frame < 120; ++frame) {
        scene.Step(1.0 / 60.0);
        highest = std::max(highest, icon.AnchoredPosition().y);
    }
    EXPECT_GT(highest, 33.0f);
    EXPECT_LE(highest, 40.0f);
    EXPECT_NEAR(icon.AnchoredPosition().x, 20.0f, 1e-4f);
    EXPECT_GT(spin.RotationVector().z, 90.0f);
    // Switching off does not snap the parts back at once; four seconds are allowed for the height
    // to return to 30 and the spin to 0.
    animator.Activate(false);
    scene.Run(240, 1.0 / 60.0);
    EXPECT_NEAR(icon.AnchoredPosition().y, 30.0f, 0.01f);
    EXPECT_NEAR(spin.RotationVector().z, 0.0f, 0.01f);
}

TEST(MultipleTargetGraphic, ItsTintAndItsCrossFadesReachEveryTarget) {
    engine::Scene scene;
    engine::RectTransform& root = UiObject(scene, "group");
    auto& group = root.GetObject().AddComponent<MultipleTargetGraphic>();
    auto& a =
        engine::RectTransform::CreateChild(root.GetObject(), "a").GetObject().AddComponent<engine::UiImage>();
    auto& b =
        engine::RectTransform::CreateChild(root.GetObject(), "b").GetObject().AddComponent<engine::UiImage>();
    group.AddTarget(a).AddTarget(b);
    const glm::vec4 pressed(0.5f, 0.5f, 0.5f, 1.0f);
    group.SetTint(pressed);  // as a button's colour transition does
    scene.Step(1.0 / 60.0);
    EXPECT_EQ(a.Tint(), pressed);
    EXPECT_EQ(b.Tint(), pressed);

    // Set before the fade starts, so that it runs evenly and its midpoint can be predicted: 30 of
    // 60 frames take alpha from 1 to 0.5. The tolerance of 0.03 leaves room for nearly two frames.
    engine::TweenManager::Of(scene).Defaults().DefaultEase = engine::Ease::Linear;
    group.CrossFadeAlpha(0.0f, 1.0f, false);
    scene.Run(30, 1.0 / 60.0);
    EXPECT_NEAR(b.Tint().w, 0.5f, 0.03f);
    // The fade may touch alpha alone; the red channel keeps the 0.5 of the pressed tint.
    EXPECT_NEAR(b.Tint().x, 0.5f, 1e-4f);
    // That makes 70 frames for a fade of 60, so both the targets and the group's own tint have
    // reached zero.
    scene.Run(40, 1.0 / 60.0);
    EXPECT_NEAR(a.Tint().w, 0.0f, 1e-4f);
    EXPECT_NEAR(group.Tint().w, 0.0f, 1e-4f);
}

/// Records the phone vibrations asked for.
class RecordingVibrator : public engine::IVibratorService {
public:
    // Each override writes a different word, so a test can tell which kind of vibration was
    // requested as well as how often.
    void Vibrate(std::int64_t ms) override { Calls.push_back("vibrate " + std::to_string(ms)); }
    void Vibrate(std::span<const std::int64_t>, int) override { Calls.push_back("pattern"); }
    void VibrateOneShot(std::int64_t ms, int amplitude) override {
        Calls.push_back("oneshot " + std::to_string(ms) + " " + std::to_string(amplitude));
    }
    void VibrateWaveform(std::span<const std::int64_t>, int) override { Calls.push_back("waveform"); }
    void VibrateDefault() override { Calls.push_back("default"); }
    void Cancel() override { Calls.push_back("cancel"); }
    bool HasVibrator() override { return true; }
    std::vector<std::string> Calls;
};

TEST(HapticsButton, EachClickPopsAndWithoutAControllerAClickIsJustAClick) {
    RecordingVibrator vibrator;
    engine::DeviceInfo phone;
    phone.Platform = engine::DevicePlatform::Android;
    phone.OperatingSystem = "Android OS 13 / API-33";
    phone.Vibrator = &vibrator;
    engine::ScopedDevice scoped(phone);
    // Haptics is reached through static calls, so its state would outlast a test; it is reset here
    // and again at the end to keep tests independent of their order.
    Corvane::Haptics::ResetForTests();

    engine::Scene scene;
    engine::Container container;
    auto& haptics = scene.CreateObject("haptics").AddComponent<Corvane::HapticsController>();
    container.BindInstance(haptics);
    engine::RectTransform& rect = UiObject(scene, "button");
    // Inactive until the haptics component has been injected, so that the controller is there when
    // the component wakes.
    rect.GetObject().SetActive(false);
    auto& button = rect.GetObject().AddComponent<engine::Button>();
    container.InjectComponent(rect.GetObject().AddComponent<HapticsButton>());
    rect.GetObject().SetActive(true);
    button.Click();
    button.Click();
    // One entry for each click, 50 ms at amplitude -1: the second click is not merged with the
    // first.
    EXPECT_EQ(vibrator.Calls, (std::vector<std::string>{"oneshot 50 -1", "oneshot 50 -1"}));

    // This component is never injected and so has no controller. Its click has to pass without a
    // vibration, leaving the count at 2.
    engine::RectTransform& plain = UiObject(scene, "plain");
    auto& other = plain.GetObject().AddComponent<engine::Button>();
    plain.GetObject().AddComponent<HapticsButton>();
    other.Click();
    EXPECT_EQ(vibrator.Calls.size(), 2u);
    Corvane::Haptics::ResetForTests();
}

}  // namespace
}  // namespace Quellar::Scripts
