// World-anchored panels following a point through the current view's camera; buttons and text objects.
#include "framework/UI/AbstractWorldPanel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "UiPanelsFixture.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "framework/UI/TextObject.h"
#include "framework/Views/AbstractGameView.h"
#include "framework/Views/ViewController.h"

namespace Corvane::uitests {

class MarkerPanel : public AbstractWorldPanel {};
class WorldView : public AbstractGameView<WorldView> {};
class Reserve : public AbstractGameView<Reserve> {};

/// Counts its clicks on top of the button's own handling.
class CountingButton : public UIButton {
public:
    int Clicks = 0;

protected:
    void OnClick() override {
        // The click is counted before the base class handles it, so the count covers exactly those
        // clicks that reach the handler.
        ++Clicks;
        UIButton::OnClick();
    }
};

namespace {

class WorldPanelTest : public UiPanelsFixture {
protected:
    WorldPanelTest() {
        m_types.Register<MarkerPanel>();
        // The speed of 10 sets the share of the way covered in a frame, speed times delta: a frame
        // of 0.1 s or longer lands on the point.
        m_content.Write("ui/marker.json", PanelTemplate("MarkerPanel", R"("m_moveSpeed": 10)"));
        // The label now lists the marker alone, and the load below hands just that template to the
        // controller.
        WriteLabels({"ui/marker"});
        Load();

        camera = &scene.CreateObject("Camera").AddComponent<engine::Camera>();
        // The positions expected in the tests follow from this size: measured from the centre, the
        // right edge lies at 540 and the top at 960.
        camera->SetPixelSize({1080, 1920});
        world = &scene.CreateObject("World").AddComponent<WorldView>();
        world->SetCamera(*camera);
        engine::SceneObject& reserve = scene.CreateObject("Reserve");
        reserve.AddComponent<Reserve>();
        engine::SceneObject& holder = scene.CreateObject("Views");
        // The holder stays inactive while the controller gets its views and is bound, and is
        // switched on only after the container has started. The controller therefore becomes
        // active with everything in place.
        holder.SetActive(false);
        views = &holder.AddComponent<ViewController>();
        views->GameViews().emplace_back(world->GetObject());
        views->SetReserveView(reserve);
        container.BindInstance(*views);
        // The base fixture has already started this container; the second start follows the
        // binding added since.
        container.Start();
        holder.SetActive(true);
        // Panels project through the camera of the current view, so without this call no marker
        // would move.
        views->ShowView<WorldView>();
        target = &scene.CreateObject("Target").GetTransform();
    }
    /// The world point at a viewport point, 10 units in front of the camera.
    glm::vec3 AtViewport(float x, float y) const { return camera->ViewportToWorldPoint({x, y, 10.0f}); }
    MarkerPanel& ShowMarker(UpdateMode mode, engine::Container* level = nullptr) {
        // The optional container is the one the panel is made in, and so decides which services it
        // receives. Tracking starts after the show, since the template names no point to follow.
        MarkerPanel& marker = controller->ShowPanel<MarkerPanel>(false, nullptr, 0, level);
        marker.TrackTransform(target, mode);
        return marker;
    }
    glm::vec2 At(const MarkerPanel& marker) const { return marker.RectTransform()->AnchoredPosition(); }

    engine::Camera* camera = nullptr;
    WorldView* world = nullptr;
    ViewController* views = nullptr;
    engine::Transform* target = nullptr;
};

void ExpectNear(const glm::vec2& actual, const glm::vec2& expected, float eps = 0.05f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
}

TEST_F(WorldPanelTest, APointMapsFromTheCanvasCentreAndEachFrameCoversSpeedTimesDeltaOfTheWay) {
    MarkerPanel& marker = ShowMarker(UpdateMode::Update);
    target->SetPosition(AtViewport(0.5f, 0.5f));
    marker.UpdateAnchoredPosition(1.0f);
    ExpectNear(At(marker), {0, 0});

    target->SetPosition(AtViewport(1.0f, 0.5f));  // the right edge: half the canvas width
    scene.Step(0.016);
    // One frame of 0.016 s at speed 10 covers 0.16 of the way from 0 to 540, which is 86.4.
    ExpectNear(At(marker), {540 * 0.16f, 0});
    scene.Step(0.2);  // t is clamped to 1: onto the target
    ExpectNear(At(marker), {540, 0});
}

TEST_F(WorldPanelTest, FollowsAMovingObjectOnTheUpdatesItsModeNames) {
    MarkerPanel& marker = ShowMarker(UpdateMode::LateUpdate);
    for (int frame = 0; frame <= 60; ++frame) {
        const float s = static_cast<float>(frame) / 60.0f;
        target->SetPosition(AtViewport(0.25f + 0.5f * s, 0.75f));
        scene.Step(0.1);  // 10 × 0.1 = 1: each frame lands on the point as it is then
    }
    // The last frame has s = 1, so the point is at viewport (0.75, 0.75). A quarter of 1080 by
    // 1920 from the centre gives (270, 480).
    ExpectNear(At(marker), {270, 480});

    marker.TrackTransform(target, UpdateMode::FixedUpdate);
    target->SetPosition(AtViewport(0.5f, 0.5f));
    // Each earlier frame of 0.1 s is five whole fixed steps of 0.02 s, so nothing is left over,
    // and this 0.01 s is only half a step.
    scene.Step(0.01);  // no fixed step due yet
    ExpectNear(At(marker), {270, 480});
    scene.Step(0.01);  // one fixed step of 0.02: 20 % of the way
    // The way leads from (270, 480) back to the centre. One step covers 10 × 0.02 = 0.2 of it and
    // leaves 80 %, that is (216, 384).
    ExpectNear(At(marker), {270 * 0.8f, 480 * 0.8f}, 0.5f);

    marker.TrackTransform(target, UpdateMode::None);
    // At this speed 0.1 s would reach the centre, so an unmoved panel shows that the mode None
    // follows nothing even with a point set.
    scene.Step(0.1);
    ExpectNear(At(marker), {270 * 0.8f, 480 * 0.8f}, 0.5f);
}

TEST_F(WorldPanelTest, WithoutAPointAViewOrAFinitePlaceThePanelStaysWhereItIs) {
    MarkerPanel& marker = ShowMarker(UpdateMode::Update);
    target->SetPosition(AtViewport(1.0f, 1.0f));
    scene.Step(0.2);
    const glm::vec2 start = At(marker);
    ExpectNear(start, {540, 960});

    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Each move starts from the current position, so a NaN written once would stay for good. The
    // bad place has to be rejected before anything is stored.
    target->SetPosition({nan, 0, 0});
    scene.Step(0.016);
    ExpectNear(At(marker), start);
    target->SetPosition(AtViewport(0.5f, 0.5f));  // a good point again: it moves on from where it was
    scene.Step(0.2);
    ExpectNear(At(marker), {0, 0});

    marker.StopTrack();
    EXPECT_EQ(marker.TrackingPoint(), nullptr);
    // Stopping clears the point but keeps the mode.
    EXPECT_EQ(marker.GetUpdateMode(), UpdateMode::Update);
    target->SetPosition(AtViewport(1.0f, 0.5f));
    scene.Step(0.2);
    ExpectNear(At(marker), {0, 0});

    marker.TrackTransform(target, UpdateMode::Update);
    views->HideView<WorldView>();  // no current view
    // The target still stands at the right edge and 0.2 s would be enough to get there, so it is
    // the lack of a current view that holds the panel back.
    scene.Step(0.2);
    ExpectNear(At(marker), {0, 0});

    // The view has to be back before the target goes; otherwise its absence alone would explain a
    // panel that stands still.
    views->ShowView<WorldView>();
    target->GetObject().Destroy();  // gone at the end of this frame; then it counts as none
    scene.Step(0.2);
    const glm::vec2 last = At(marker);
    // Moving the camera changes where any world point appears on the canvas. A panel still using
    // the destroyed target's last place would move now.
    camera->GetTransform().SetPosition({5, 5, 5});
    scene.Step(0.2);
    ExpectNear(At(marker), last);
    EXPECT_EQ(marker.TrackingPoint(), nullptr);
}

TEST_F(WorldPanelTest, APanelMadeInALevelsContainerLeavesTheLevelsServicesAloneOnceTheLevelIsGone) {
    engine::Container level(&container, "Level");
    engine::SceneObject& levelObject = scene.CreateObject("Level");
    levelObject.SetActive(false);
    auto& levelViews = levelObject.AddComponent<ViewController>();
    // Both view controllers list the same view object, so the level's controller works with the
    // same camera as the fixture's.
    levelViews.GameViews().emplace_back(world->GetObject());
    level.BindInstance(levelViews);
    level.Start();
    // The marker is made in the level's container and takes its view controller from there, not
    // from the parent container.
    MarkerPanel& marker = ShowMarker(UpdateMode::Update, &level);
    levelObject.SetActive(true);
    levelViews.ShowView<WorldView>();
    target->SetPosition(AtViewport(1.0f, 0.5f));
    scene.Step(0.2);
    ExpectNear(At(marker), {540, 0});

    levelObject.Destroy();  // the level goes; the panel on the scene's canvas stays
    scene.Step(0.01);
    // The level's object is destroyed first, in the step above, and its container is disposed of
    // afterwards. The marker has to survive both.
    level.Dispose();
    target->SetPosition(AtViewport(0.5f, 0.5f));
    scene.Step(0.2);
    // A panel that still followed would be at 0 by now. It also does not turn to the view
    // controller bound in the parent container, but stays where it was.
    ExpectNear(At(marker), {540, 0});
    EXPECT_TRUE(controller->Contains(marker));
}

TEST_F(WorldPanelTest, AButtonDisablesItselfAfterAClickUnlessToldNotTo) {
    engine::SceneObject& object =
        engine::RectTransform::CreateChild(canvas->GetObject(), "Button").GetObject();
    object.SetActive(false);
    engine::Button& button = object.AddComponent<engine::Button>();
    CountingButton& ui = object.AddComponent<CountingButton>();
    ui.SetButton(button);
    // This object was not made by the controller, so it is injected by hand. It stays inactive
    // until the button is set and the injection is done.
    container.InjectObject(object);
    object.SetActive(true);
    button.Click();
    button.Click();
    // The first click made the button non-interactable, so the second never reaches the handler.
    EXPECT_EQ(ui.Clicks, 1);
    EXPECT_FALSE(button.Interactable());

    ui.SetDeactivateAfterClick(false);
    button.SetInteractable(true);
    button.Click();
    button.Click();
    // One click from before and two now make 3, since the button stays interactable between them.
    EXPECT_EQ(ui.Clicks, 3);
    EXPECT_TRUE(button.Interactable());
    // Without an animator the show and hide do nothing and report nothing.
    bool called = false;
    // Show returns the element itself for chaining even when it does nothing. The callback is
    // dropped and the state stays Hidden, so a caller must not wait for a report from a button
    // without an animator.
    EXPECT_EQ(&ui.Show([&] { called = true; }, 0), &ui);
    EXPECT_FALSE(called);
    EXPECT_EQ(ui.Context().State, AnimatorState::Hidden);
}

TEST_F(WorldPanelTest, AButtonForwardsShowAndHideToItsAnimator) {
    engine::SceneObject& object =
        engine::RectTransform::CreateChild(canvas->GetObject(), "Button").GetObject();
    UIButton& ui = object.AddComponent<UIButton>();
    auto& applier = object.AddComponent<TimedAnimator>();
    ui.SetAnimationApplier(applier);
    int shown = 0;
    AnimatorsExtension::SetElementState(ui, true, true, [&] { ++shown; });
    // As with panels, the state is Showed at once, before the animator has finished.
    EXPECT_EQ(ui.Context().State, AnimatorState::Showed);
    // The test sets no duration, so the default of the base animator applies, and this run has to
    // be longer than that.
    Run(0.35);
    EXPECT_EQ(shown, 1);
    ui.HideImmediately({});
    // No frame is run in between: an immediate hide changes the state within the call, here with
    // an empty callback.
    EXPECT_EQ(ui.Context().State, AnimatorState::Hidden);
}

TEST_F(WorldPanelTest, ATextObjectReplacesItsText) {
    engine::SceneObject& object =
        engine::RectTransform::CreateChild(canvas->GetObject(), "Label").GetObject();
    TextObject& label = object.AddComponent<TextObject>();
    // Setting a text without a text element must pass without harm, and the string is not expected
    // to appear later.
    label.SetText("nothing to show it on");
    engine::Text& text = object.AddComponent<engine::Text>();
    label.SetTextElement(text);
    label.SetText("Level 3");
    EXPECT_EQ(text.GetText(), "Level 3");
}

}  // namespace
}  // namespace Corvane::uitests
