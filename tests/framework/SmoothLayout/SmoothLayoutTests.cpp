// Smooth layout groups and fitter: the standard places reached by gliding, the jump count, one glide
// per child and axis; and grid cells fitted to a number of columns or rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/TweenManager.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/UiTestUtil.h"
#include "framework/SmoothLayout/AdjustGridLayoutCellSize.h"
#include "framework/SmoothLayout/SContentSizeFitter.h"
#include "framework/SmoothLayout/SGridLayoutGroup.h"
#include "framework/SmoothLayout/SHorizontalOrVerticalLayoutGroup.h"

namespace Corvane {
namespace {

using engine::RectTransform;
using engine::testing::ExpectVec2Near;

class SmoothLayoutTest : public engine::testing::UiFixture {
protected:
    RectTransform& Child(RectTransform& parent, const std::string& name, glm::vec2 preferred) {
        RectTransform& rect = Add(name, &parent);
        rect.GetObject().AddComponent<engine::LayoutElement>().SetPreferredSize(preferred);
        return rect;
    }
    /// One frame: the loop (tweens advance), then the layout pass its drawing runs.
    void Frame(double dt = 0.1) {
        scene.Step(dt);
        canvas.UpdateLayout();
    }
    void Frames(int count, double dt = 0.1) {
        for (int i = 0; i < count; ++i) {
            Frame(dt);
        }
    }
    /// A list of `children` under `parent` laid out by group `G` with padding and spacing.
    template <class G>
    G& Column(RectTransform& list, const std::vector<glm::vec2>& children) {
        auto& group = list.GetObject().AddComponent<G>();
        group.SetSpacing(5).SetChildForceExpand(true, false);
        group.SetPadding({10, 10, 20, 10});
        for (size_t i = 0; i < children.size(); ++i) {
            Child(list, "Row" + std::to_string(i), children[i]);
        }
        return group;
    }
    static std::vector<glm::vec2> Positions(const RectTransform& list) {
        std::vector<glm::vec2> positions;
        for (const auto& child : list.GetObject().Children()) {
            positions.push_back(dynamic_cast<const RectTransform&>(child->GetTransform()).AnchoredPosition());
        }
        return positions;
    }
    size_t RunningTweens() { return engine::TweenManager::Of(scene).ActiveCount(); }
};

TEST_F(SmoothLayoutTest, AVerticalListGlidesToTheStandardPlacesOverTheMoveDuration) {
    const std::vector<glm::vec2> rows = {{40, 50}, {40, 30}, {40, 20}};
    RectTransform& standard = AddAt("Standard", {0, 0}, {200, 300});
    Column<engine::VerticalLayoutGroup>(standard, rows);
    RectTransform& smooth = AddAt("Smooth", {300, 0}, {200, 300});
    auto& group = Column<SVerticalLayoutGroup>(smooth, rows);
    group.SetMoveDuration(0.5f);
    canvas.UpdateLayout();
    const std::vector<glm::vec2> targets = Positions(standard);
    ASSERT_EQ(targets.size(), 3u);

    // Sizes are set at once; positions start where they were and glide.
    EXPECT_EQ(Positions(smooth), std::vector<glm::vec2>(3, glm::vec2(0.0f)));
    EXPECT_EQ(group.RectPositionXTweens().size(), 3u);
    EXPECT_EQ(group.RectPositionYTweens().size(), 3u);
    Frames(2);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NE(Positions(smooth)[i], targets[i]) << i;
    }
    Frames(4);
    for (size_t i = 0; i < 3; ++i) {
        ExpectVec2Near(Positions(smooth)[i], targets[i]);
    }
    EXPECT_TRUE(group.RectPositionXTweens().empty());
    EXPECT_TRUE(group.RectPositionYTweens().empty());
    EXPECT_EQ(group.RebuildCount(), 6);  // three children on two axes
    // A layout pass that finds every child in place starts nothing.
    Frames(3);
    EXPECT_EQ(RunningTweens(), 0u);
    EXPECT_EQ(group.RebuildCount(), 6);
}

TEST_F(SmoothLayoutTest, TheFirstPlacementsUpToTheNonAnimatedCountJumpAndTheCountNeverResets) {
    RectTransform& list = AddAt("List", {0, 0}, {200, 300});
    auto& group = Column<SVerticalLayoutGroup>(list, {{40, 50}, {40, 30}});
    group.SetNonAnimatedRebuildCount(4);
    canvas.UpdateLayout();
    // Two children on two axes: four placements, all at once.
    EXPECT_EQ(group.RebuildCount(), 4);
    EXPECT_EQ(RunningTweens(), 0u);
    ExpectVec2Near(Positions(list)[0], {10 + 90, -20 - 25});  // centre pivot: half of 180 wide, 50 high
    ExpectVec2Near(Positions(list)[1], {100, -20 - 50 - 5 - 15});

    // A third row: its placements glide, the rows in place stay untouched.
    Child(list, "Row2", {40, 20});
    canvas.UpdateLayout();
    EXPECT_EQ(group.RebuildCount(), 6);
    EXPECT_EQ(group.RectPositionXTweens().size(), 1u);
    EXPECT_EQ(group.RectPositionYTweens().size(), 1u);
    Frames(11);
    ExpectVec2Near(Positions(list)[2], {100, -20 - 50 - 5 - 30 - 5 - 10});

    // Later changes glide too: the count is over the group's life.
    group.SetPadding({30, 10, 20, 10});
    canvas.UpdateLayout();
    EXPECT_EQ(group.RebuildCount(), 9);
    EXPECT_EQ(group.RectPositionXTweens().size(), 3u);
}

TEST_F(SmoothLayoutTest, ARebuildDuringAGlideKillsItAndGlidesOnFromWhereTheChildIs) {
    RectTransform& list = AddAt("List", {0, 0}, {200, 300});
    auto& group = Column<SVerticalLayoutGroup>(list, {{40, 50}});
    group.SetMoveDuration(1.0f);
    canvas.UpdateLayout();
    const engine::Tween first = group.RectPositionYTweens().begin()->second.Tween;
    Frames(5);
    const float halfway = Positions(list)[0].y;
    ASSERT_LT(halfway, 0.0f);
    ASSERT_GT(halfway, -45.0f);

    group.SetPadding({10, 10, 60, 10});
    canvas.UpdateLayout();
    ASSERT_EQ(group.RectPositionYTweens().size(), 1u);
    EXPECT_FALSE(first.IsActive());
    EXPECT_EQ(group.RectPositionYTweens().begin()->second.Target, -85.0f);
    // One glide per child and axis: the x glide runs on, the y glide is the new one.
    EXPECT_EQ(group.RectPositionXTweens().size(), 1u);
    EXPECT_EQ(RunningTweens(), 2u);
    Frame(0.01);
    EXPECT_LT(Positions(list)[0].y, halfway);
    EXPECT_GT(Positions(list)[0].y, halfway - 5.0f);  // from where it was, not from the start
    Frames(11);
    EXPECT_FLOAT_EQ(Positions(list)[0].y, -85.0f);
    EXPECT_TRUE(group.RectPositionYTweens().empty());
}

TEST_F(SmoothLayoutTest, AChildDestroyedMidGlideLeavesNoTweenEntry) {
    RectTransform& list = AddAt("List", {0, 0}, {200, 300});
    auto& group = Column<SHorizontalLayoutGroup>(list, {{40, 50}, {40, 30}});
    canvas.UpdateLayout();
    EXPECT_EQ(group.RectPositionXTweens().size(), 2u);
    Frame();
    list.GetObject().Children()[0]->Destroy();
    Frames(2);
    EXPECT_EQ(group.RectPositionXTweens().size(), 1u);
    EXPECT_EQ(group.RectPositionYTweens().size(), 1u);
    Frames(10);
    EXPECT_TRUE(group.RectPositionXTweens().empty());
    EXPECT_TRUE(group.RectPositionYTweens().empty());

    // The group going first leaves its children's glides to finish without it.
    Child(list, "Late", {40, 40});
    canvas.UpdateLayout();
    group.Destroy();
    EXPECT_NO_FATAL_FAILURE(Frames(12));
    EXPECT_EQ(RunningTweens(), 0u);
}

TEST_F(SmoothLayoutTest, ASmoothGridGlidesToTheCellsOfTheStandardGrid) {
    const auto fill = [&](RectTransform& grid) {
        for (int i = 0; i < 5; ++i) {
            Add("Cell" + std::to_string(i), &grid);
        }
    };
    RectTransform& standard = AddAt("Standard", {0, 0}, {300, 300});
    standard.GetObject()
        .AddComponent<engine::GridLayoutGroup>()
        .SetCellSize({60, 40})
        .SetSpacing({5, 5})
        .SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount, 3);
    fill(standard);
    RectTransform& smooth = AddAt("Smooth", {400, 0}, {300, 300});
    auto& grid = smooth.GetObject().AddComponent<SGridLayoutGroup>();
    grid.SetCellSize({60, 40}).SetSpacing({5, 5}).SetConstraint(
        engine::GridLayoutGroup::Constraint::FixedColumnCount, 3);
    grid.SetMoveDuration(0.3f);
    fill(smooth);
    canvas.UpdateLayout();
    EXPECT_EQ(grid.RectPositionXTweens().size(), 5u);
    Frames(4);
    const std::vector<glm::vec2> targets = Positions(standard);
    for (size_t i = 0; i < targets.size(); ++i) {
        ExpectVec2Near(Positions(smooth)[i], targets[i]);
    }
}

TEST_F(SmoothLayoutTest, ASmoothFitterTweensEachFittedSideToItsSizeAndLeavesUnconstrainedSidesAlone) {
    RectTransform& list = AddAt("List", {0, 0}, {200, 100});
    auto& group = list.GetObject().AddComponent<engine::VerticalLayoutGroup>();
    group.SetSpacing(10).SetChildForceExpand(false, false);
    Child(list, "A", {150, 50});
    Child(list, "B", {120, 30});
    auto& fitter = list.GetObject().AddComponent<SContentSizeFitter>();
    fitter.SetSizeFitTime(0.5f).SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    canvas.UpdateLayout();
    EXPECT_EQ(RunningTweens(), 1u);
    Frames(2);
    // Shrinking from 100 to the preferred 90 (50 + 10 + 30), part of the way there.
    EXPECT_LT(list.Size().y, 99.0f);
    EXPECT_GT(list.Size().y, 91.0f);
    Frames(4);
    ExpectVec2Near(list.Size(), {200, 90});

    // Both sides fitted at once both arrive: the widest row, and the three rows with spacing.
    fitter.SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    Child(list, "C", {180, 20});
    canvas.UpdateLayout();
    Frames(8);
    ExpectVec2Near(list.Size(), {180, 120});
    EXPECT_EQ(RunningTweens(), 0u);
}

TEST_F(SmoothLayoutTest, GridCellsFillTheGridsWidthOrHeightForItsConstraintCount) {
    struct Case {
        const char* Name;
        AdjustGridLayoutCellSize::Axis Expand;
        AdjustGridLayoutCellSize::RatioMode Mode;
        float Ratio;
        int Count;
        glm::vec2 Cell;
    };
    using Axis = AdjustGridLayoutCellSize::Axis;
    using Mode = AdjustGridLayoutCellSize::RatioMode;
    // A grid 300 x 200, padding left/right 10, top/bottom 5, spacing (20, 10), cells 50 x 70 before.
    const Case cases[] = {
        {"three columns, fixed 1", Axis::X, Mode::Fixed, 1.0f, 3, {80, 80}},
        {"three columns, free", Axis::X, Mode::Free, 1.0f, 3, {80, 70}},
        {"two columns, fixed 0.5", Axis::X, Mode::Fixed, 0.5f, 2, {130, 65}},
        {"one column", Axis::X, Mode::Free, 1.0f, 1, {280, 70}},
        {"a count of 0 is one column", Axis::X, Mode::Free, 1.0f, 0, {280, 70}},
        {"four rows, fixed 2", Axis::Y, Mode::Fixed, 2.0f, 4, {80, 40}},
        {"four rows, free", Axis::Y, Mode::Free, 2.0f, 4, {50, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        RectTransform& rect = AddAt(c.Name, {0, 0}, {300, 200});
        auto& grid = rect.GetObject().AddComponent<engine::GridLayoutGroup>();
        grid.SetCellSize({50, 70}).SetSpacing({20, 10}).SetPadding({10, 10, 5, 5});
        grid.SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount, c.Count);
        auto& adjust = rect.GetObject().AddComponent<AdjustGridLayoutCellSize>();
        adjust.SetExpand(c.Expand).SetRatioMode(c.Mode).SetCellRatio(c.Ratio);
        adjust.SetGrid(&grid, &rect);
        ExpectVec2Near(grid.CellSize(), c.Cell);
    }
}

TEST_F(SmoothLayoutTest, GridCellsFollowTheRectsSizeChangesAndNeedAGrid) {
    RectTransform& panel = AddAt("Panel", {0, 0}, {300, 400});
    auto& grid = panel.GetObject().AddComponent<engine::GridLayoutGroup>();
    grid.SetSpacing({20, 20}).SetPadding({10, 10, 0, 0});
    grid.SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount, 3);
    auto& adjust = panel.GetObject().AddComponent<AdjustGridLayoutCellSize>();
    adjust.SetRatioMode(AdjustGridLayoutCellSize::RatioMode::Fixed);
    RectTransform& cell = Add("Cell", &panel);

    // No grid yet: nothing changes.
    adjust.UpdateCellSize();
    ExpectVec2Near(grid.CellSize(), {100, 100});
    adjust.SetGrid(&grid, &panel);
    Frame();  // started
    ExpectVec2Near(grid.CellSize(), {80, 80});

    // The rect grows: the layout pass that sees it refits the cells, and the next one lays them out.
    panel.SetSizeDelta({600, 400});
    canvas.UpdateLayout();
    ExpectVec2Near(grid.CellSize(), {180, 180});
    canvas.UpdateLayout();
    ExpectVec2Near(cell.SizeDelta(), {180, 180});

    // A component that is gone hears nothing more.
    adjust.Destroy();
    Frame();
    panel.SetSizeDelta({300, 400});
    canvas.UpdateLayout();
    ExpectVec2Near(grid.CellSize(), {180, 180});
}

}  // namespace
}  // namespace Corvane
