// Pointer hit-testing, dispatch to handlers, selection, buttons, toggles, sliders and colour tints.
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "UiTestUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiImage.h"

namespace engine {
namespace {

// Records every pointer event it receives as "name:event".
class RecordingHandler : public Component,
                         public IPointerDownHandler,
                         public IPointerUpHandler,
                         public IPointerClickHandler {
public:
    // Keeps a reference, so several handlers can write to one list and a test can check the order
    // of events across objects. The list has to outlive every event sent to the handler.
    explicit RecordingHandler(std::vector<std::string>& record) : m_log(record) {}
    void OnPointerDown(const PointerEvent&) override { m_log.push_back(GetObject().Name() + ":down"); }
    void OnPointerUp(const PointerEvent&) override { m_log.push_back(GetObject().Name() + ":up"); }
    void OnPointerClick(const PointerEvent&) override { m_log.push_back(GetObject().Name() + ":click"); }

private:
    std::vector<std::string>& m_log;
};

// Handles drags only and ignores presses and clicks, so it can sit on a parent without claiming
// those events. Total adds up the deltas, which lets a test compare them with the distance the
// pointer travelled.
class Dragger : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    explicit Dragger(std::vector<std::string>& record) : m_log(record) {}
    void OnBeginDrag(const PointerEvent&) override { m_log.push_back("begin"); }
    void OnDrag(const PointerEvent& e) override {
        m_log.push_back("drag");
        Total += e.Delta;
    }
    void OnEndDrag(const PointerEvent&) override { m_log.push_back("end"); }
    glm::vec2 Total{0.0f};

private:
    std::vector<std::string>& m_log;
};

class UiInteractionTest : public testing::UiFixture {
protected:
    UiImage& AddImage(const std::string& name, glm::vec2 lowerLeft, glm::vec2 size,
                      RectTransform* parent = nullptr) {
        return AddAt(name, lowerLeft, size, parent).GetObject().AddComponent<UiImage>();
    }
    // A click at a canvas point (the screen is the reference resolution, so pixels are canvas units).
    void Tap(glm::vec2 at) {
        // Press and release use the same pointer id and the same point, so no movement can turn
        // the tap into a drag.
        events.PointerDown(0, at);
        events.PointerUp(0, at);
    }

    // The base fixture is constructed before this member, so its scene already exists when the
    // event system is added.
    UiEventSystem& events = scene.CreateObject("EventSystem").AddComponent<UiEventSystem>();
    std::vector<std::string> record;
};

TEST_F(UiInteractionTest, TopmostRaycastTargetTakesTheHitAndBlocksWhatIsBeneath) {
    UiImage& back = AddImage("Back", {0, 0}, {200, 200});
    back.GetObject().AddComponent<RecordingHandler>(record);
    UiImage& cover = AddImage("Cover", {100, 0}, {100, 200});
    UiImage& label = AddImage("Label", {0, 100}, {200, 100});

    // Cover fills x 100 to 200 and Label fills y 100 to 200, both over Back. (50, 50) lies on Back
    // alone, while (150, 150) lies on all three and goes to Label, the last sibling.
    EXPECT_EQ(events.Raycast({50, 50}).HitGraphic, &back);
    EXPECT_EQ(events.Raycast({150, 150}).HitGraphic, &label);
    EXPECT_EQ(events.Raycast({150, 50}).HitGraphic, &cover);
    EXPECT_EQ(events.Raycast({500, 500}).HitGraphic, nullptr);

    Tap({150, 50});  // the cover has no handler, but it is a raycast target: the back hears nothing
    EXPECT_TRUE(record.empty());
    Tap({50, 50});
    EXPECT_EQ(record, (std::vector<std::string>{"Back:down", "Back:up", "Back:click"}));

    record.clear();
    // With both upper images out of the raycast, the same point that hit Label now reaches Back.
    // They are still there; they just no longer take part in hits.
    cover.SetRaycastTarget(false);
    label.SetRaycastTarget(false);
    Tap({150, 150});
    EXPECT_EQ(record, (std::vector<std::string>{"Back:down", "Back:up", "Back:click"}));
}

TEST_F(UiInteractionTest, CanvasGroupsThatDoNotBlockLetHitsThroughTheirWholeSubtree) {
    // Back lies under the whole overlay, so each raycast below tells whether the overlay's child
    // was hit or let through.
    UiImage& back = AddImage("Back", {0, 0}, {200, 200});
    RectTransform& overlay = AddAt("Overlay", {0, 0}, {200, 200});
    auto& group = overlay.GetObject().AddComponent<CanvasGroup>();
    UiImage& child = AddImage("Child", {0, 0}, {200, 200}, &overlay);
    EXPECT_EQ(events.Raycast({10, 10}).HitGraphic, &child);
    // The setting sits on the parent, yet it applies to the child image too.
    group.SetBlocksRaycasts(false);
    EXPECT_EQ(events.Raycast({10, 10}).HitGraphic, &back);
    // A disabled group has no say, so the child blocks again even though the group is still set
    // not to block.
    group.SetEnabled(false);
    EXPECT_EQ(events.Raycast({10, 10}).HitGraphic, &child);
    overlay.GetObject().SetActive(false);
    EXPECT_EQ(events.Raycast({10, 10}).HitGraphic, &back);
}

TEST_F(UiInteractionTest, MasksAndHigherCanvasesDecideHitsToo) {
    RectTransform& viewport = AddAt("Viewport", {0, 0}, {100, 100});
    viewport.GetObject().AddComponent<RectMask>();
    UiImage& content = AddImage("Content", {0, 0}, {300, 300}, &viewport);
    EXPECT_EQ(events.Raycast({50, 50}).HitGraphic, &content);
    // (150, 150) is inside Content's 300 x 300 rect but outside the 100 x 100 mask, so clipped
    // parts cannot be hit.
    EXPECT_EQ(events.Raycast({150, 150}).HitGraphic, nullptr);

    Canvas& popup = Canvas::Create(scene, "Popup");
    popup.SetSortOrder(5);
    UiImage& modal =
        RectTransform::CreateChild(popup.GetObject(), "Modal").GetObject().AddComponent<UiImage>();
    // Anchors from corner to corner with a zero size delta make the image fill its canvas, so it
    // is found at (50, 50) and at (900, 1800) alike.
    modal.GetRectTransform().SetAnchors({0, 0}, {1, 1}).SetSizeDelta({0, 0});
    // The popup's higher sort order puts it in front of Content, which also lies under this point.
    EXPECT_EQ(events.Raycast({50, 50}).HitGraphic, &modal);
    EXPECT_EQ(events.Raycast({50, 50}).HitCanvas, &popup);
    EXPECT_TRUE(events.IsPointerOverUi({900, 1800}));
}

TEST_F(UiInteractionTest, RotatedAndScaledElementsAreHitInTheirOwnShape) {
    UiImage& bar = AddImage("Bar", {500, 500}, {200, 20});
    // Changing the pivot keeps the anchored position, so the bar is now centred on (500, 500).
    // Turned by 90 degrees, it covers x 490 to 510 and y 400 to 600.
    bar.GetRectTransform().SetPivot({0.5f, 0.5f}).SetLocalEulerAngles({0, 0, 90});
    EXPECT_EQ(events.Raycast({500, 580}).HitGraphic, &bar);
    // This point would be inside the bar without the rotation, so testing against an unrotated
    // rectangle would give a false hit.
    EXPECT_EQ(events.Raycast({580, 500}).HitGraphic, nullptr);
}

TEST_F(UiInteractionTest, ButtonsClickOnlyWhileInteractableAndHandlersUnderneathBubble) {
    UiImage& image = AddImage("Button", {0, 0}, {200, 100});
    auto& button = image.GetObject().AddComponent<Button>();
    int clicks = 0;
    button.ClickEvent().Subscribe([&] { ++clicks; });
    UiImage& icon = AddImage("Icon", {10, 10}, {20, 20}, &image.GetRectTransform());

    Tap({15, 15});  // on the child icon: the button above it handles the click
    EXPECT_EQ(clicks, 1);
    // The selection goes to the button that handled the press, not to the icon that was hit.
    EXPECT_EQ(events.Selected(), &button.GetObject());

    button.SetInteractable(false);
    Tap({100, 50});
    EXPECT_EQ(clicks, 1);
    button.SetInteractable(true);
    // The group sits on the button's own object. Switching it off disables the button even though
    // the button's own flag is on again.
    auto& group = image.GetObject().AddComponent<CanvasGroup>();
    group.SetInteractable(false);
    Tap({100, 50});
    // Calling Click from code obeys the same check as a tap, so the count stays at 1.
    button.Click();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.CurrentState(), Selectable::State::Disabled);
    group.SetInteractable(true);

    // Released elsewhere: no click.
    events.PointerDown(0, {100, 50});
    events.PointerUp(0, {600, 600});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(events.Selected(), &button.GetObject());
    Tap({700, 700});  // pressing nothing deselects
    EXPECT_EQ(events.Selected(), nullptr);
    (void)icon;
}

TEST_F(UiInteractionTest, ColourTransitionTintsEveryTargetGraphic) {
    UiImage& background = AddImage("Button", {0, 0}, {200, 100});
    UiImage& icon = AddImage("Icon", {10, 10}, {20, 20}, &background.GetRectTransform());
    auto& button = background.GetObject().AddComponent<Button>();
    ColorTransition colors;
    colors.Pressed = {0.5f, 0.5f, 0.5f, 1};
    colors.Disabled = {0.2f, 0.2f, 0.2f, 0.5f};
    colors.FadeSeconds = 0.1f;
    button.SetColors(colors);
    // The button already tints the image on its own object; this adds the icon as a second target.
    button.AddTargetGraphic(icon);
    // Runs one frame in the normal state first, so the fade checked below starts from white.
    scene.Step(0.016);
    EXPECT_EQ(icon.Tint(), glm::vec4(1));

    events.PointerDown(0, {100, 50});
    EXPECT_EQ(button.CurrentState(), Selectable::State::Pressed);
    // 0.05 of the 0.1 second fade takes the tint from 1 half way to 0.5, which is 0.75.
    scene.Step(0.05);
    EXPECT_NEAR(background.Tint().x, 0.75f, 1e-3f);  // half way through the fade
    // Total time is now 0.15 seconds, longer than the fade. The tint has to stop exactly at the
    // target instead of running past it.
    scene.Step(0.1);
    EXPECT_EQ(background.Tint(), glm::vec4(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(icon.Tint(), background.Tint());

    events.PointerUp(0, {100, 50});
    button.SetInteractable(false);
    // Longer than the fade, so the disabled colour is reached in one step.
    scene.Step(0.2);
    EXPECT_EQ(icon.Tint(), glm::vec4(0.2f, 0.2f, 0.2f, 0.5f));
    // The icon is drawn last, so the final vertex is its own. The tint's alpha of 0.5 is
    // multiplied into the vertex colour.
    EXPECT_NEAR(canvas.BuildDrawList().vertices.back().color.w, 0.5f, 1e-6f);
}

TEST_F(UiInteractionTest, DragPastTheThresholdTakesThePressFromTheButtonBelow) {
    RectTransform& list = AddAt("List", {0, 0}, {400, 400});
    list.GetObject().AddComponent<UiImage>();
    auto& dragger = list.GetObject().AddComponent<Dragger>(record);
    // Row lies on top and takes the press, but it handles no drags. The drag therefore has to find
    // Dragger on the parent.
    UiImage& row = AddImage("Row", {0, 0}, {400, 100}, &list);
    row.GetObject().AddComponent<RecordingHandler>(record);

    events.PointerDown(0, {50, 50});
    events.PointerMove(0, {50, 55});  // under the threshold
    EXPECT_EQ(record, (std::vector<std::string>{"Row:down"}));
    // This move crosses the threshold. Row gets its up event at once and never a click, and then
    // the list receives begin and its first drag.
    events.PointerMove(0, {50, 80});
    events.PointerMove(0, {50, 90});
    events.PointerUp(0, {50, 90});
    EXPECT_EQ(record, (std::vector<std::string>{"Row:down", "Row:up", "begin", "drag", "drag", "end"}));
    // The total of 40 is the whole way from y 50 to y 90. The first drag delta therefore includes
    // the 5 units moved before the threshold was crossed.
    EXPECT_EQ(dragger.Total, glm::vec2(0, 40));
}

class Thrower : public Component, public IPointerClickHandler {
public:
    // Throws on the click only, so the press and release before it go through normally.
    void OnPointerClick(const PointerEvent&) override { throw std::runtime_error("listener broke"); }
};

TEST_F(UiInteractionTest, AThrowingHandlerIsLoggedAndTheNextPointerStillWorks) {
    UiImage& image = AddImage("Broken", {0, 0}, {100, 100});
    image.GetObject().AddComponent<Thrower>();
    Tap({50, 50});
    // Nothing is recorded yet because the recording handler is added below; here only the log
    // shows what happened.
    EXPECT_TRUE(record.empty());
    EXPECT_TRUE(log.Contains("listener broke"));
    image.GetObject().AddComponent<RecordingHandler>(record);
    // A disabled handler receives no events, so the second tap reaches the recorder alone.
    image.GetObject().GetComponent<Thrower>()->SetEnabled(false);
    Tap({50, 50});
    EXPECT_EQ(record.back(), "Broken:click");
}

TEST_F(UiInteractionTest, ToggleFlipsOnClickAndShowsItsMark) {
    UiImage& box = AddImage("Toggle", {0, 0}, {100, 100});
    UiImage& mark = AddImage("Mark", {10, 10}, {80, 80}, &box.GetRectTransform());
    // The mark covers the middle of the box. Taking it out of the raycast lets the tap land on the
    // box itself.
    mark.SetRaycastTarget(false);
    auto& toggle = box.GetObject().AddComponent<Toggle>();
    toggle.SetMark(mark);
    std::vector<bool> values;
    toggle.ValueChangedEvent().Subscribe([&](bool on) { values.push_back(on); });
    EXPECT_TRUE(toggle.IsOn());
    Tap({50, 50});
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_FALSE(mark.Enabled());
    toggle.SetIsOn(false);  // unchanged: no event
    // Turns the toggle on and shows the mark again but sends no event.
    toggle.SetIsOnWithoutNotify(true);
    EXPECT_TRUE(mark.Enabled());
    Tap({50, 50});
    // Both taps found the toggle on and turned it off, hence two false values. Neither of the
    // calls in between left an entry.
    EXPECT_EQ(values, (std::vector<bool>{false, false}));
}

TEST_F(UiInteractionTest, SliderClampsAndRoundsAndTellsOnlyRealChanges) {
    RectTransform& track = AddAt("Track", {0, 0}, {200, 20});
    track.GetObject().AddComponent<UiImage>();
    auto& slider = track.GetObject().AddComponent<Slider>();
    std::vector<float> changes;
    slider.ValueChangedEvent().Subscribe([&](float v) { changes.push_back(v); });

    struct Case {
        float Min, Max;
        bool Whole;
        float Set, Expected;
    };
    // Exact halves round to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. With the limits
    // given in reverse, 10 and 0, the slider still clamps between them: 5 stays and 11 becomes 10.
    const Case cases[] = {
        {0, 1, false, 0.25f, 0.25f}, {0, 1, false, 2.0f, 1.0f},  {0, 1, false, -3.0f, 0.0f},
        {1, 3, true, 2.4f, 2.0f},    {1, 3, true, 2.5f, 2.0f},   {1, 3, true, 0.0f, 1.0f},
        {1, 7, true, 3.5f, 4.0f},    {10, 0, false, 5.0f, 5.0f}, {10, 0, false, 11.0f, 10.0f},
    };
    for (const Case& c : cases) {
        // One slider serves all cases, so each sets the limits and the rounding before the value.
        slider.SetMinValue(c.Min).SetMaxValue(c.Max).SetWholeNumbers(c.Whole);
        slider.SetValue(c.Set);
        EXPECT_FLOAT_EQ(slider.Value(), c.Expected) << c.Min << ".." << c.Max << " set " << c.Set;
    }
    // Drops the events from the cases above. The second clear does the same for those from setting
    // the new range and value.
    changes.clear();
    slider.SetMinValue(0).SetMaxValue(10).SetWholeNumbers(true);
    slider.SetValue(4);
    changes.clear();
    slider.SetValue(4.2f);  // rounds to the same value: no event
    EXPECT_TRUE(changes.empty());
    slider.SetMaxValue(3);  // the range clamps the value: one event
    EXPECT_EQ(changes, (std::vector<float>{3}));
    // Changes the value without an event, so the list still holds only the 3 from the clamp.
    slider.SetValueWithoutNotify(1);
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 1.0f / 3.0f);
}

TEST_F(UiInteractionTest, SliderFollowsThePointerAndMovesItsFillAndHandle) {
    RectTransform& track = AddAt("Track", {100, 100}, {200, 20});
    track.GetObject().AddComponent<UiImage>();
    RectTransform& fill = Add("Fill", &track);
    // With a zero size delta the fill's size comes from its anchors alone, and those are what the
    // slider moves.
    fill.SetSizeDelta({0, 0});
    RectTransform& handle = Add("Handle", &track);
    handle.SetSizeDelta({20, 0});
    auto& slider = track.GetObject().AddComponent<Slider>();
    slider.SetFillRect(&fill).SetHandleRect(&handle);
    slider.SetMinValue(0).SetMaxValue(10).SetWholeNumbers(true);

    // The track runs from 100 to 300, so 150 is (150 - 100) / 200 = 0.25 of the way, or 2.5 on the
    // scale of 10. The press alone sets the value, without any move.
    events.PointerDown(0, {150, 110});      // a quarter along
    EXPECT_FLOAT_EQ(slider.Value(), 2.0f);  // 2.5 rounds to even
    // 160 / 200 = 0.8, which gives 8.
    events.PointerMove(0, {260, 110});
    EXPECT_FLOAT_EQ(slider.Value(), 8.0f);
    events.PointerMove(0, {900, 110});  // past the end
    EXPECT_FLOAT_EQ(slider.Value(), 10.0f);
    events.PointerUp(0, {900, 110});
    EXPECT_EQ(fill.AnchorMax(), glm::vec2(1, 1));

    // A value set from code moves the fill and handle just as a drag does.
    slider.SetValue(5);
    EXPECT_EQ(fill.AnchorMax(), glm::vec2(0.5f, 1));
    EXPECT_EQ(handle.AnchorMin(), glm::vec2(0.5f, 0));
    // Only the anchors have been checked so far. The world rect is read after a layout update:
    // half of the 200 wide track is 100.
    canvas.UpdateLayout();
    testing::ExpectVec2Near(testing::WorldRect(fill).Size, {100, 20});

    slider.SetInteractable(false);
    // If the press were accepted, x 110 would give 0.5, rounded to 0. The value staying at 5 shows
    // it was ignored.
    events.PointerDown(0, {110, 110});
    EXPECT_FLOAT_EQ(slider.Value(), 5.0f);
}

TEST_F(UiInteractionTest, SliderScaledToNothingMidDragOrGivenNoNumberKeepsItsValue) {
    RectTransform& track = AddAt("Track", {100, 100}, {200, 20});
    track.GetObject().AddComponent<UiImage>();
    auto& slider = track.GetObject().AddComponent<Slider>();
    slider.SetMinValue(0).SetMaxValue(10);
    std::vector<float> changes;
    slider.ValueChangedEvent().Subscribe([&](float v) { changes.push_back(v); });

    events.PointerDown(0, {150, 110});
    ASSERT_FLOAT_EQ(slider.Value(), 2.5f);
    track.GetTransform().SetLocalScale({0, 1, 1});  // an animation squeezes it shut while it is held
    // With a zero x scale the track has no width, so a pointer position has no place along it. The
    // slider keeps its value instead of computing one from a division by zero.
    events.PointerMove(0, {260, 110});
    events.PointerUp(0, {260, 110});
    EXPECT_FLOAT_EQ(slider.Value(), 2.5f);

    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN fails every ordered comparison, so clamping alone would not stop it. The value and both
    // limits ignore it and send no event.
    slider.SetValue(nan);
    slider.SetMinValue(nan).SetMaxValue(nan);
    EXPECT_FLOAT_EQ(slider.Value(), 2.5f);
    EXPECT_EQ(slider.MinValue(), 0.0f);
    EXPECT_EQ(slider.MaxValue(), 10.0f);
    // The one entry is from the press at the start; neither the move on the squeezed track nor the
    // NaN calls added another.
    EXPECT_EQ(changes, (std::vector<float>{2.5f}));
}

}  // namespace
}  // namespace engine
