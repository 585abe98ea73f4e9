// Layout groups and the content size fitter: positions and sizes they give children and themselves.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "UiTestUtil.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Font.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

using testing::ExpectVec2Near;
using testing::WorldRect;

class UiLayoutTest : public testing::UiFixture {
protected:
    // Gives the child a wanted size through a LayoutElement, since the groups ask that component
    // rather than reading the rect. A flexible size left at -1 claims no share of spare room, as
    // child C in the horizontal test shows.
    RectTransform& Child(RectTransform& parent, const std::string& name, glm::vec2 preferred,
                         glm::vec2 flexible = {-1, -1}) {
        RectTransform& rect = Add(name, &parent);
        rect.GetObject().AddComponent<LayoutElement>().SetPreferredSize(preferred).SetFlexibleSize(flexible);
        return rect;
    }
    // Lower-left corner relative to the container's lower-left corner, and size.
    UiRect InContainer(const RectTransform& rect, const RectTransform& container) {
        // World rectangles are read as they stand, so the canvas has to be laid out before this is
        // called. Subtracting the container's corner makes the expected numbers independent of
        // where the container sits.
        UiRect r = WorldRect(rect);
        r.Position -= WorldRect(container).Position;
        return r;
    }
};

TEST_F(UiLayoutTest, VerticalGroupStacksChildrenTopDownWithPaddingAndSpacing) {
    RectTransform& list = AddAt("List", {0, 0}, {200, 300});
    auto& group = list.GetObject().AddComponent<VerticalLayoutGroup>();
    // Expands the width only. The heights stay as the children prefer, and the room left over
    // remains empty at the bottom.
    group.SetSpacing(5).SetChildForceExpand(true, false);
    group.SetPadding({10, 10, 10, 10});
    RectTransform& a = Child(list, "A", {40, 50});
    RectTransform& b = Child(list, "B", {40, 30});
    canvas.UpdateLayout();
    // Top edge at 300 - 10: A from 240 to 290, B from 205 to 235; width expands to the inner 180.
    ExpectVec2Near(InContainer(a, list).Position, {10, 240});
    ExpectVec2Near(InContainer(a, list).Size, {180, 50});
    ExpectVec2Near(InContainer(b, list).Position, {10, 205});
    ExpectVec2Near(InContainer(b, list).Size, {180, 30});
    // Padding, children and one gap add up to 105. The list's actual height of 300 plays no part
    // in it.
    EXPECT_FLOAT_EQ(group.PreferredHeight(), 10 + 50 + 5 + 30 + 10);

    // Order is reversed but the stack still starts at the top: B goes from 290 down to 260, then A
    // from 255 down to 205.
    group.SetReverseArrangement(true);
    canvas.UpdateLayout();
    ExpectVec2Near(InContainer(b, list).Position, {10, 260});
    ExpectVec2Near(InContainer(a, list).Position, {10, 205});
}

TEST_F(UiLayoutTest, HorizontalGroupSharesSurplusByFlexibleSize) {
    RectTransform& row = AddAt("Row", {0, 0}, {300, 50});
    auto& group = row.GetObject().AddComponent<HorizontalLayoutGroup>();
    // Width expansion is off so that only the flexible sizes decide who gets the spare room.
    // Height expansion is on, which stretches the children from their preferred 10 to the full 50.
    group.SetChildForceExpand(false, true);
    RectTransform& a = Child(row, "A", {50, 10}, {1, -1});
    RectTransform& b = Child(row, "B", {50, 10}, {3, -1});
    RectTransform& c = Child(row, "C", {50, 10});
    canvas.UpdateLayout();
    // 150 of surplus: A takes a quarter, B three quarters, C none.
    ExpectVec2Near(InContainer(a, row).Position, {0, 0});
    // 50 + 150 / 4 = 87.5, and B gets 50 + 150 * 3 / 4 = 162.5. Each child starts where the one
    // before it ends, so C is at 87.5 + 162.5 = 250.
    ExpectVec2Near(InContainer(a, row).Size, {87.5f, 50});
    ExpectVec2Near(InContainer(b, row).Position, {87.5f, 0});
    ExpectVec2Near(InContainer(b, row).Size, {162.5f, 50});
    ExpectVec2Near(InContainer(c, row).Position, {250, 0});
    ExpectVec2Near(InContainer(c, row).Size, {50, 50});
}

TEST_F(UiLayoutTest, ChildrenOutOfControlKeepTheirSizeAndFollowTheAlignment) {
    RectTransform& row = AddAt("Row", {0, 0}, {300, 100});
    auto& group = row.GetObject().AddComponent<HorizontalLayoutGroup>();
    // With control off the group reads each child's size from its rect and only places it. These
    // children therefore need no LayoutElement.
    group.SetChildControlSize(false, false).SetChildForceExpand(false, false).SetSpacing(10);
    group.SetChildAlignment(UiAlignment::MiddleCenter);
    RectTransform& a = Add("A", &row);
    a.SetSizeDelta({40, 20});
    RectTransform& b = Add("B", &row);
    b.SetSizeDelta({60, 40});
    // The inactive child takes neither width nor a gap. If it counted, the content would be wider
    // than 110 and would start left of 95.
    RectTransform& hidden = Add("Hidden", &row);
    hidden.GetObject().SetActive(false);
    RectTransform& ignored = Add("Ignored", &row);
    ignored.SetSizeDelta({10, 10}).SetAnchoredPosition({7, 7});
    ignored.GetObject().AddComponent<LayoutElement>().SetIgnoreLayout(true);
    canvas.UpdateLayout();
    // 110 wide content centred in 300: starts at 95.
    ExpectVec2Near(InContainer(a, row).Position, {95, 40});
    ExpectVec2Near(InContainer(a, row).Size, {40, 20});
    ExpectVec2Near(InContainer(b, row).Position, {145, 30});
    // An ignored child keeps the position it was given and is not counted in the content's width
    // either.
    ExpectVec2Near(ignored.AnchoredPosition(), {7, 7});
}

TEST_F(UiLayoutTest, MinSizesWinWhenSpaceIsShort) {
    RectTransform& row = AddAt("Row", {0, 0}, {100, 20});
    row.GetObject().AddComponent<HorizontalLayoutGroup>().SetChildForceExpand(false, false);
    RectTransform& a = Child(row, "A", {100, 20});
    // Child has already added the LayoutElement, so it is fetched here and not added again. The -1
    // leaves the minimum height unset.
    a.GetObject().GetComponent<LayoutElement>()->SetMinSize({40, -1});
    RectTransform& b = Child(row, "B", {100, 20});
    b.GetObject().GetComponent<LayoutElement>()->SetMinSize({20, -1});
    canvas.UpdateLayout();
    // Min 60, preferred 200, available 100: each child goes 40/140 of the way from min to preferred.
    EXPECT_NEAR(a.Size().x, 40 + 60 * (40.0f / 140.0f), 1e-3f);
    EXPECT_NEAR(b.Size().x, 20 + 80 * (40.0f / 140.0f), 1e-3f);
    EXPECT_NEAR(a.Size().x + b.Size().x, 100, 1e-3f);
}

TEST_F(UiLayoutTest, GridFillsRowsFromTheStartCorner) {
    RectTransform& grid = AddAt("Grid", {0, 0}, {300, 300});
    auto& layout = grid.GetObject().AddComponent<GridLayoutGroup>();
    layout.SetCellSize({80, 80}).SetSpacing({20, 10}).SetConstraint(
        GridLayoutGroup::Constraint::FixedColumnCount, 3);
    // The first two values pad the sides and the last two the top and bottom. The inner width is
    // 280, just enough for three cells of 80 and two gaps of 20.
    layout.SetPadding({10, 10, 0, 0});
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) {
        cells.push_back(&Add("Cell" + std::to_string(i), &grid));
    }
    canvas.UpdateLayout();
    // The first cell starts after the side padding and its lower edge is at 300 - 80 = 220.
    // Columns are 100 apart, so the third is at 210, and the next row is 80 + 10 lower, at 130.
    ExpectVec2Near(InContainer(*cells[0], grid).Position, {10, 220});
    ExpectVec2Near(InContainer(*cells[2], grid).Position, {210, 220});
    ExpectVec2Near(InContainer(*cells[3], grid).Position, {10, 130});
    ExpectVec2Near(cells[4]->Size(), {80, 80});
    // Five cells in three columns need two rows, with one gap between them.
    EXPECT_FLOAT_EQ(layout.PreferredHeight(), 80 * 2 + 10);

    // The start corner changes the order inside the block, not where the block sits: its 170 units
    // still hang from the top edge, so its lower row is at 300 - 170 = 130.
    layout.SetStartCorner(GridLayoutGroup::Corner::LowerRight);
    canvas.UpdateLayout();
    // Two rows, the first at the bottom, filled right to left.
    ExpectVec2Near(InContainer(*cells[0], grid).Position, {210, 0 + 300 - 170});
    ExpectVec2Near(InContainer(*cells[3], grid).Position, {210, 300 - 80});
}

TEST_F(UiLayoutTest, FlexibleGridFitsAsManyColumnsAsTheWidthAllows) {
    RectTransform& grid = AddAt("Grid", {0, 0}, {250, 300});
    auto& layout = grid.GetObject().AddComponent<GridLayoutGroup>();
    // The width of 250 holds two whole cells of 100, and the remaining 50 stays unused. The third
    // child therefore wraps to a second row.
    layout.SetCellSize({100, 50});
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 3; ++i) {
        cells.push_back(&Add("Cell" + std::to_string(i), &grid));
    }
    canvas.UpdateLayout();
    ExpectVec2Near(InContainer(*cells[1], grid).Position, {100, 250});
    ExpectVec2Near(InContainer(*cells[2], grid).Position, {0, 200});
}

TEST_F(UiLayoutTest, GridOfCellsWithNoSizeOrHugeCountsPutsEveryChildOnTheFirstLine) {
    // Each case strains the column count. A zero cell width would divide by zero, 1e6 / 1e-4 gives
    // 1e10, which does not fit an int, and INT_MAX columns would overflow if anything were added
    // or multiplied carelessly. The count of 2 has no effect in Flexible mode: all three children
    // still share a line.
    const struct {
        const char* Name;
        glm::vec2 Cell;
        glm::vec2 Size;
        GridLayoutGroup::Constraint Constraint;
        int Count;
    } cases[] = {
        {"cells of no size", {0, 0}, {300, 300}, GridLayoutGroup::Constraint::Flexible, 2},
        {"cells too small to count", {1e-4f, 10}, {1e6f, 300}, GridLayoutGroup::Constraint::Flexible, 2},
        {"a column count beyond any need",
         {10, 10},
         {300, 300},
         GridLayoutGroup::Constraint::FixedColumnCount,
         INT_MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Every case adds its own grid to the same canvas, so the grids of earlier cases are
        // present during later updates.
        RectTransform& grid = AddAt(c.Name, {0, 0}, c.Size);
        auto& layout = grid.GetObject().AddComponent<GridLayoutGroup>();
        layout.SetCellSize(c.Cell).SetConstraint(c.Constraint, c.Count);
        std::vector<RectTransform*> cells;
        for (int i = 0; i < 3; ++i) {
            cells.push_back(&Add("Cell" + std::to_string(i), &grid));
        }
        canvas.UpdateLayout();
        for (RectTransform* cell : cells) {
            // Only the height is compared: with cells of no width, children on one line may share
            // the same x.
            EXPECT_FLOAT_EQ(InContainer(*cell, grid).Position.y, InContainer(*cells[0], grid).Position.y);
        }
        EXPECT_FLOAT_EQ(layout.PreferredHeight(), c.Cell.y);  // one row
    }
}

TEST_F(UiLayoutTest, ContentSizeFitterSizesAGroupToItsChildren) {
    RectTransform& list = AddAt("List", {0, 0}, {200, 10});
    // The pivot at the top keeps the upper edge in place while the fitter changes the height, so
    // the list grows downwards.
    list.SetPivot({0, 1});
    auto& group = list.GetObject().AddComponent<VerticalLayoutGroup>();
    group.SetSpacing(4).SetChildForceExpand(true, false);
    group.SetPadding({0, 0, 6, 6});
    auto& fitter = list.GetObject().AddComponent<ContentSizeFitter>();
    // Only the vertical mode is set, and the width is checked below to stay as it was.
    fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Child(list, "A", {10, 20});
    Child(list, "B", {10, 30});
    RectTransform& c = Child(list, "C", {10, 40});
    canvas.UpdateLayout();
    // The sum is 110: two paddings of 6, children of 20, 30 and 40, and two gaps of 4. The list
    // starts only 10 high, so the fitter has to enlarge it before the children are placed.
    EXPECT_FLOAT_EQ(list.Size().y, 6 + 20 + 4 + 30 + 4 + 40 + 6);
    EXPECT_FLOAT_EQ(list.Size().x, 200);  // unconstrained axis left alone
    // C is the last child, so its lower edge rests on the bottom padding. This holds only if the
    // children are placed against the fitted height and not the old one.
    ExpectVec2Near(InContainer(c, list).Position, {0, 6});

    c.GetObject().SetActive(false);
    canvas.UpdateLayout();
    // Hiding C removes its 40 and also one gap of 4, so the height falls from 110 to 66.
    EXPECT_FLOAT_EQ(list.Size().y, 6 + 20 + 4 + 30 + 6);
}

TEST_F(UiLayoutTest, NestedGroupsUseTheInnerGroupsPreferredSize) {
    RectTransform& outer = AddAt("Outer", {0, 0}, {400, 400});
    outer.GetObject().AddComponent<VerticalLayoutGroup>().SetChildForceExpand(true, false);
    RectTransform& row = Add("Row", &outer);
    // The inner row has no LayoutElement. The outer group learns its height from the row's own
    // layout group.
    auto& inner = row.GetObject().AddComponent<HorizontalLayoutGroup>();
    inner.SetChildForceExpand(true, false);
    inner.SetPadding({0, 0, 5, 5});
    Child(row, "Tall", {10, 70});
    Child(row, "Short", {10, 20});
    canvas.UpdateLayout();
    // Across its direction a horizontal group prefers its tallest child, not the sum: 70 + 5 + 5 =
    // 80. The width is what the outer group hands it, all 400.
    EXPECT_FLOAT_EQ(row.Size().y, 80);
    EXPECT_FLOAT_EQ(row.Size().x, 400);
}

// A group that records where it would put each child instead of moving it (as a gliding variant would).
class RecordingVerticalGroup : public VerticalLayoutGroup {
public:
    // One entry per vertical placement: the child's name and the anchored y it would have
    // received.
    std::vector<std::pair<std::string, float>> Targets;

protected:
    // The group calls this for each axis of each child. Only the vertical axis is diverted here;
    // horizontal placement still goes to the base class, so children get their normal x.
    void SetChildPositionAlongAxis(RectTransform& child, int axis, float pos, float scale) override {
        if (axis == 1) {
            // The incoming pos is a distance from the container's start edge. The helper turns it
            // into an anchored position for the child's own anchors and pivot, the form a later
            // move would need.
            Targets.emplace_back(child.GetObject().Name(),
                                 AnchoredPositionAlongAxis(child, axis, pos, child.SizeDelta()[axis], scale));
        } else {
            VerticalLayoutGroup::SetChildPositionAlongAxis(child, axis, pos, scale);
        }
    }
};

TEST_F(UiLayoutTest, PlacementCanBeTakenOverBySubclasses) {
    RectTransform& list = AddAt("List", {0, 0}, {100, 100});
    auto& group = list.GetObject().AddComponent<RecordingVerticalGroup>();
    group.SetChildForceExpand(true, false).SetSpacing(10);
    RectTransform& a = Child(list, "A", {10, 20});
    Child(list, "B", {10, 30});
    // A value the layout would never produce, so it can be seen afterwards that the group did not
    // move A.
    a.SetAnchoredPosition({0, 123});
    canvas.UpdateLayout();
    ASSERT_EQ(group.Targets.size(), 2u);
    // A starts at the top and is 20 high, so its middle is 10 below the edge. B comes after 20 +
    // 10 and its middle is another 15 down, at -45.
    EXPECT_EQ(group.Targets[0], (std::pair<std::string, float>{"A", -10.0f}));  // pivot in the middle
    EXPECT_EQ(group.Targets[1], (std::pair<std::string, float>{"B", -45.0f}));
    EXPECT_FLOAT_EQ(a.AnchoredPosition().y, 123);  // left where it was
    EXPECT_FLOAT_EQ(a.Size().y, 20);               // sizes are still set
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// The canvas lays out again only when something the pass reads has changed.
class UiDirtyLayoutTest : public testing::UiFixture {
protected:
    // The members below are already built when this body runs. It ends with a layout pass so that
    // each test starts from a clean canvas and sees only the passes its own changes cause.
    UiDirtyLayoutTest() {
        auto& group = list.GetObject().AddComponent<VerticalLayoutGroup>();
        // With control and expansion off, sizes come from the rects. B is thus 30 high although
        // its element asks for 35, a difference that shows only once a fitter is added. B's top
        // edge starts at 300 - 50 = 250.
        group.SetChildForceExpand(false, false).SetChildControlSize(false, false);
        a.SetSizeDelta({40, 50});
        b.SetSizeDelta({40, 30});
        element = &b.GetObject().AddComponent<LayoutElement>();
        element->SetPreferredSize({40, 35});
        canvas.UpdateLayout();
    }
    /// B's top edge above the list's lower edge.
    float InListTop(const RectTransform& rect) const {
        return testing::WorldRect(rect).Max().y - testing::WorldRect(list).Position.y;
    }
    /// Runs an update and tells whether it laid out.
    bool LaidOut() {
        // Compares the pass counter before and after. Calling this runs the update itself, so a
        // change has to be made before the call, and a second call in a row should return false.
        const std::size_t before = canvas.LayoutPassCount();
        canvas.UpdateLayout();
        return canvas.LayoutPassCount() != before;
    }

    // The order of these members matters: a and b are created under list, so it has to be
    // initialised first.
    RectTransform& list = AddAt("List", {0, 0}, {200, 300});
    RectTransform& a = Add("A", &list);
    RectTransform& b = Add("B", &list);
    // Belongs to B and is set in the constructor.
    LayoutElement* element = nullptr;
};

TEST_F(UiDirtyLayoutTest, AQuietFrameOrAMovedElementRunsNoPass) {
    EXPECT_FALSE(LaidOut());
    Add("Loose").SetAnchoredPosition({5, 5});
    EXPECT_TRUE(LaidOut());  // a new child
    // Looks the object up by name, since the reference returned by Add was not kept. The cast is
    // needed because GetTransform is not declared to return a RectTransform.
    RectTransform& loose = *dynamic_cast<RectTransform*>(&canvas.GetObject().Find("Loose")->GetTransform());
    // Moving an element changes no size and no order, so nothing that a layout pass computes
    // depends on it.
    loose.SetAnchoredPosition({50, 60});
    EXPECT_FALSE(LaidOut());
    // Placed at once by the setter, with no pass: the canvas's centre is its children's origin.
    ExpectVec2Near(glm::vec2(loose.LocalPosition()), {50, 60});
}

TEST_F(UiDirtyLayoutTest, EachKindOfChangeRunsOnePassThatPlacesTheChildrenAnew) {
    struct Change {
        const char* Name;
        std::function<void()> Apply;
        float ExpectedTopOfB;  // B's top edge in the list after the pass
    };
    auto& group = *list.GetObject().GetComponent<VerticalLayoutGroup>();
    // The changes build on each other and their order matters: A at 60 high gives 300 - 60 = 240,
    // the spacing of 10 then makes it 230, and later entries start from that state.
    const Change changes[] = {
        {"a size",
         [&] {
             a.SetSizeDelta({40, 60});
         },
         240},
        {"group spacing", [&] { group.SetSpacing(10); }, 230},
        {"a deactivated", [&] { a.GetObject().SetActive(false); }, 300},
        {"a back", [&] { a.GetObject().SetActive(true); }, 230},
        {"order", [&] { b.GetObject().SetSiblingIndex(0); }, 300},
        {"a new child first", [&] { Add("C", &list).GetObject().SetSiblingIndex(0); }, 190},
        {"c's layout element", [&] { list.GetObject().Find("C")->AddComponent<LayoutElement>(); }, 190},
        {"c's size",
         [&] {
             // The lambda looks C up when it runs, not when the table is built, because C is
             // created only by an earlier entry. C starts 100 high, giving 300 - 100 - 10 = 190;
             // at 20 high it gives 270, and the top padding of 5 then makes it 265.
             auto& c = *dynamic_cast<RectTransform*>(&list.GetObject().Find("C")->GetTransform());
             c.SetSizeDelta({10, 20});
         },
         270},
        {"padding",
         [&] {
             group.SetPadding({0, 0, 5, 0});
         },
         265},
    };
    for (const Change& change : changes) {
        change.Apply();
        // Adding C's layout element leaves B at 190, yet a pass still has to run, since the new
        // component might have changed the result. That is why the pass is checked separately from
        // the position.
        EXPECT_TRUE(LaidOut()) << change.Name;
        EXPECT_NEAR(InListTop(b), change.ExpectedTopOfB, 1e-3f) << change.Name;
        // A pass must not mark the canvas as changed by its own writes, or the layout would run
        // again on every update.
        EXPECT_FALSE(LaidOut()) << change.Name << " ran a second pass";
    }
}

TEST_F(UiDirtyLayoutTest, ALeafElementAskingForAnotherSizeOrAFitterChangingModeRunsAPass) {
    auto& fitter = b.GetObject().AddComponent<ContentSizeFitter>();
    EXPECT_TRUE(LaidOut());  // a new self controller
    // The new fitter has no mode set yet, so B keeps its 30 even though a pass ran.
    EXPECT_NEAR(b.Size().y, 30, 1e-3f);
    fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    EXPECT_TRUE(LaidOut());
    // Now the fitter applies the element's preferred height of 35 in place of the rect's 30.
    EXPECT_NEAR(b.Size().y, 35, 1e-3f);
    // B has no children, so the change comes from the element alone. The pass has to notice it
    // there, not just on layout groups.
    element->SetPreferredSize({40, 70});
    EXPECT_TRUE(LaidOut());
    EXPECT_NEAR(b.Size().y, 70, 1e-3f);
    EXPECT_FALSE(LaidOut());
}

TEST_F(UiDirtyLayoutTest, ANewTextRunsAPassThatFitsItAndTheSameTextDoesNot) {
    // The widths need a real font, so the test is skipped, not failed, where none is installed.
    if (!Font::Default()) {
        GTEST_SKIP() << "DejaVu Sans is not installed";
    }
    RectTransform& label = Add("Label");
    auto& text = label.GetObject().AddComponent<Text>();
    // Wrapping is off so that the preferred width is the length of the whole line and grows with
    // the text.
    text.SetFont(Font::Default()).SetFontSize(40).SetWrapping(false).SetText("Farm");
    label.GetObject().AddComponent<ContentSizeFitter>().SetHorizontalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    EXPECT_TRUE(LaidOut());
    const float narrow = label.Size().x;
    EXPECT_FALSE(LaidOut());
    // Setting an equal string counts as no change, so code may set the same label every frame
    // without causing a layout.
    text.SetText("Farm");
    EXPECT_FALSE(LaidOut());
    text.SetText("Farm and town");
    EXPECT_TRUE(LaidOut());
    EXPECT_GT(label.Size().x, narrow * 2);
    // The fitted width is the width the text itself asks for.
    EXPECT_NEAR(label.Size().x, text.PreferredWidth(), 1e-3f);
}

TEST_F(UiDirtyLayoutTest, ASizeChangeIsNoticedOnceAfterThePassAndNotOnTheFirstPass) {
    RectTransform& fill = Add("Fill", &a);
    // Stretched over A with a zero size delta, Fill always has A's size. Resizing A therefore
    // changes two rects with one setter call.
    fill.SetAnchors({0, 0}, {1, 1}).SetSizeDelta({0, 0});
    std::vector<std::string> heard;
    auto own =
        a.RectSizeChangedEvent().Subscribe([&] { heard.push_back("a " + std::to_string(a.Size().y)); });
    auto child = fill.RectSizeChangedEvent().Subscribe(
        [&] { heard.push_back("fill " + std::to_string(fill.Size().y)); });
    // A rect seen for the first time has no earlier size to compare with, so its size is stored
    // and no event is sent.
    canvas.UpdateLayout();  // the first pass that sees Fill notes its size
    EXPECT_TRUE(heard.empty());

    a.SetSizeDelta({40, 80});
    EXPECT_TRUE(heard.empty());  // told after the pass, not by the setter
    canvas.UpdateLayout();
    // Each rect reports once, the parent before its child, and both already show the new size.
    EXPECT_EQ(heard, (std::vector<std::string>{"a 80.000000", "fill 80.000000"}));
    heard.clear();
    // B goes from 30 to 31, so a pass does run, but neither A nor Fill changes size and their
    // listeners stay silent.
    b.SetSizeDelta({40, 31});  // B's size is no business of A's
    canvas.UpdateLayout();
    canvas.UpdateLayout();
    EXPECT_TRUE(heard.empty());
}

TEST_F(UiDirtyLayoutTest, AListenerThatResizesIsLaidOutAtTheNextUpdate) {
    // The listener changes B while the canvas is still inside UpdateLayout, after the pass that
    // resized A.
    auto token = a.RectSizeChangedEvent().Subscribe([&] { b.SetSizeDelta({40, a.Size().y}); });
    a.SetSizeDelta({40, 44});
    canvas.UpdateLayout();
    // The listener has already run, so B's size delta is set, but the children have not yet been
    // placed for it.
    EXPECT_NEAR(b.SizeDelta().y, 44, 1e-3f);
    // The change made by the listener is kept for this update and not lost. The pass resizes B but
    // not A, so the listener is not called again and the next update is quiet.
    EXPECT_TRUE(LaidOut());
    EXPECT_FALSE(LaidOut());
}

TEST(UiRectOffsets, OffsetsFollowAnchorsPivotAndSizeAndSettingOneKeepsTheOtherCorner) {
    ScopedLogCapture log;
    // This test uses no fixture, so it makes its own scene and canvas.
    Scene scene;
    Canvas& canvas = Canvas::Create(scene, "Canvas");
    RectTransform& panel = RectTransform::CreateChild(canvas.GetObject(), "Panel");
    struct Case {
        glm::vec2 AnchorMin, AnchorMax, Pivot, Position, Size, OffsetMin, OffsetMax;
    };
    // The minimum offset is position - size * pivot and the maximum is position + size * (1 -
    // pivot). In the second case a size of -20 with a middle pivot gives 10 and -10, an inset of
    // 10 on both sides.
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {-50, -25}, {50, 25}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {10, 5}, {-10, -5}},
        {{0, 0}, {0, 0}, {0, 0}, {30, 40}, {100, 50}, {30, 40}, {130, 90}},
        {{0, 1}, {1, 1}, {1, 1}, {-5, 0}, {0, 80}, {-5, -80}, {-5, 0}},
    };
    for (const Case& c : cases) {
        // Sets all four properties anew for each case, because the offset setters below leave the
        // panel with a different position and size.
        panel.SetAnchors(c.AnchorMin, c.AnchorMax)
            .SetPivot(c.Pivot)
            .SetSizeDelta(c.Size)
            .SetAnchoredPosition(c.Position);
        ExpectVec2Near(panel.OffsetMin(), c.OffsetMin);
        ExpectVec2Near(panel.OffsetMax(), c.OffsetMax);

        const glm::vec2 max = panel.OffsetMax();
        // Moving one corner has to change both size and position. In the first case the left edge
        // goes from -50 to -46 while the right stays at 50, so the width becomes 96 and the
        // anchored x becomes 2.
        panel.SetOffsetMin(c.OffsetMin + glm::vec2(4, -6));
        ExpectVec2Near(panel.OffsetMin(), c.OffsetMin + glm::vec2(4, -6));
        ExpectVec2Near(panel.OffsetMax(), max);
        // Read again because the lower corner has just moved; it is this new value that has to
        // survive the change of the upper one.
        const glm::vec2 min = panel.OffsetMin();
        panel.SetOffsetMax(max + glm::vec2(-8, 2));
        ExpectVec2Near(panel.OffsetMax(), max + glm::vec2(-8, 2));
        ExpectVec2Near(panel.OffsetMin(), min);
    }
    // A stretched panel inset 10 on every side of an 1080 x 1920 canvas.
    panel.SetAnchors({0, 0}, {1, 1}).SetPivot({0.5f, 0.5f});
    // Offsets count from the anchors, here the canvas's corners, so the upper one is negative to
    // lie inside. The size is 1080 - 20 by 1920 - 20.
    panel.SetOffsetMin({10, 10}).SetOffsetMax({-10, -10});
    canvas.UpdateLayout();
    ExpectVec2Near(testing::WorldRect(panel).Position, {10, 10});
    ExpectVec2Near(testing::WorldRect(panel).Size, {1060, 1900});
}

}  // namespace
}  // namespace engine
