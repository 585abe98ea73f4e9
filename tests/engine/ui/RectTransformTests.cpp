// Rect transforms: rectangles from anchors, pivots, positions and sizes, and how they follow changes.
#include <gtest/gtest.h>

#include "UiTestUtil.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

using testing::ExpectVec2Near;
using testing::WorldRect;

class UiRectTransformTest : public testing::UiFixture {
protected:
    // A 200 x 100 panel with its lower-left corner at (100, 200) on the canvas.
    RectTransform& panel = AddAt("Panel", {100, 200}, {200, 100});
};

TEST_F(UiRectTransformTest, RectFollowsAnchorsPivotPositionAndSize) {
    struct Case {
        const char* Name;
        glm::vec2 AnchorMin, AnchorMax, Pivot, Position, SizeDelta;
        glm::vec2 LowerLeft, Size;  // expected, relative to the panel's lower-left corner
    };
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 20}, {75, 40}, {50, 20}},
        {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0}, {200, 100}},
        {"stretched inset", {0, 0}, {1, 1}, {0, 0}, {10, 5}, {-20, -10}, {10, 5}, {180, 90}},
        {"upper-right corner", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {30, 30}, {165, 65}, {30, 30}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 40}, {0, 10}, {200, 40}},
        {"middle half", {0.25f, 0}, {0.75f, 1}, {0.5f, 0.5f}, {0, 0}, {10, -20}, {45, 10}, {110, 80}},
        {"off-centre pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.25f, 1}, {10, 0}, {40, 20}, {100, 30}, {40, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        RectTransform& child = Add(c.Name, &panel);
        child.SetAnchors(c.AnchorMin, c.AnchorMax).SetPivot(c.Pivot).SetSizeDelta(c.SizeDelta);
        child.SetAnchoredPosition(c.Position);
        const UiRect world = WorldRect(child);
        ExpectVec2Near(world.Position - glm::vec2(100, 200), c.LowerLeft);
        ExpectVec2Near(world.Size, c.Size);
        ExpectVec2Near(child.Size(), c.Size);
        ExpectVec2Near(child.Rect().Position, -c.Pivot * c.Size);
    }
}

TEST_F(UiRectTransformTest, ChildrenFollowWhenTheParentIsResized) {
    RectTransform& corner = Add("Corner", &panel);
    corner.SetAnchors({1, 1}, {1, 1}).SetPivot({1, 1}).SetSizeDelta({20, 20}).SetAnchoredPosition({0, 0});
    RectTransform& fill = Add("Fill", &panel);
    fill.SetAnchors({0, 0}, {1, 1}).SetSizeDelta({0, 0});

    panel.SetSizeDelta({400, 300});
    ExpectVec2Near(WorldRect(corner).Position, {480, 480});
    ExpectVec2Near(corner.AnchoredPosition(), {0, 0});
    ExpectVec2Near(WorldRect(fill).Size, {400, 300});
}

TEST_F(UiRectTransformTest, SetSizeWithCurrentAnchorsKeepsAnchorsOnEachAxis) {
    RectTransform& bar = Add("Bar", &panel);
    bar.SetAnchors({0, 0}, {1, 0.5f}).SetSizeDelta({0, 0});
    bar.SetSizeWithCurrentAnchors(UiAxis::Horizontal, 50);
    bar.SetSizeWithCurrentAnchors(UiAxis::Vertical, 80);
    ExpectVec2Near(bar.Size(), {50, 80});
    ExpectVec2Near(bar.SizeDelta(), {-150, 30});
    ExpectVec2Near(bar.AnchorMax(), {1, 0.5f});
}

TEST_F(UiRectTransformTest, PositionsWrittenThroughTheTransformBecomeTheAnchoredPosition) {
    RectTransform& icon = Add("Icon", &panel);
    icon.SetSizeDelta({10, 10});
    icon.SetPosition({250, 260, 0});  // world: 50 right of and 10 above the panel's centre (200, 250)
    ExpectVec2Near(icon.AnchoredPosition(), {50, 10});

    // And survive a resize of the parent as an anchored position would.
    panel.SetSizeDelta({300, 100});
    ExpectVec2Near(glm::vec2(icon.Position()), {300, 260});
}

TEST_F(UiRectTransformTest, ReparentingKeepsTheWorldPositionOrTheAnchoredPosition) {
    RectTransform& other = AddAt("Other", {500, 500}, {100, 100});
    RectTransform& icon = Add("Icon", &panel);
    icon.SetSizeDelta({10, 10}).SetAnchoredPosition({20, 0});  // world (220, 250)

    icon.GetObject().SetParent(&other.GetObject(), true);
    ExpectVec2Near(glm::vec2(icon.Position()), {220, 250});
    ExpectVec2Near(icon.AnchoredPosition(), {-330, -300});

    icon.GetObject().SetParent(&panel.GetObject(), false);
    ExpectVec2Near(icon.AnchoredPosition(), {-330, -300});
    canvas.UpdateLayout();  // the local position follows at the next layout
    ExpectVec2Near(glm::vec2(icon.Position()), {-130, -50});
}

TEST_F(UiRectTransformTest, WorldCornersFollowRotationAndScale) {
    RectTransform& box = Add("Box", &panel);
    box.SetSizeDelta({40, 20});
    box.SetLocalEulerAngles({0, 0, 90});
    box.SetLocalScale({2, 2, 1});
    const auto corners = box.WorldCorners();
    // Centre (200, 250); the lower-left corner (-20, -10) turns to (10, -20), doubled.
    ExpectVec2Near(glm::vec2(corners[0]), {220, 210});
    ExpectVec2Near(glm::vec2(corners[2]), {180, 290});
}

TEST(UiCanvasScaling, CanvasSizeFollowsTheScreenByWidthOrHeight) {
    struct Case {
        glm::vec2 Screen;
        float Match;
        float Scale;
        glm::vec2 Size;
    };
    const Case cases[] = {
        {{540, 960}, 0.0f, 0.5f, {1080, 1920}},
        {{1080, 1920}, 1.0f, 1.0f, {1080, 1920}},
        {{540, 1920}, 0.0f, 0.5f, {1080, 3840}},  // narrow: width decides, canvas grows taller
        {{540, 1920}, 1.0f, 1.0f, {540, 1920}},   // height decides
        {{540, 1920}, 0.5f, std::sqrt(0.5f), {540 / std::sqrt(0.5f), 1920 / std::sqrt(0.5f)}},
    };
    ScopedLogCapture log;
    Scene scene;
    Canvas& canvas = Canvas::Create(scene, "Canvas");
    for (const Case& c : cases) {
        canvas.SetScreenSize(c.Screen).SetMatchWidthOrHeight(c.Match);
        EXPECT_NEAR(canvas.ScaleFactor(), c.Scale, 1e-4f);
        ExpectVec2Near(canvas.CanvasSize(), c.Size, 0.05f);
        canvas.UpdateLayout();
        ExpectVec2Near(WorldRect(canvas.GetRectTransform()).Position, {0, 0}, 0.05f);
        ExpectVec2Near(canvas.GetRectTransform().Size(), c.Size, 0.05f);
        ExpectVec2Near(canvas.ScreenToCanvas(c.Screen * 0.5f), c.Size * 0.5f, 0.05f);
    }
}

TEST(UiCanvasScaling, CanvasNeedsARectTransform) {
    ScopedLogCapture log;
    Scene scene;
    SceneObject& plain = scene.CreateObject("Plain");
    plain.AddComponent<Canvas>();
    EXPECT_TRUE(log.Contains("RectTransform"));
}

}  // namespace
}  // namespace engine
