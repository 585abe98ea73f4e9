// Sizes a grid's cells to fill the grid's width or height.
#include "framework/SmoothLayout/AdjustGridLayoutCellSize.h"

#include <algorithm>

namespace Corvane {

// Keeps a grid's cell size in step with a rect. The setters store a value and recompute at once,
// while `SetGrid` and start-up go through `ListenToRect`, which also renews the one size
// subscription.
AdjustGridLayoutCellSize& AdjustGridLayoutCellSize::SetExpand(Axis axis) {
    m_expand = axis;
    UpdateCellSize();
    return *this;
}

AdjustGridLayoutCellSize& AdjustGridLayoutCellSize::SetRatioMode(RatioMode mode) {
    m_ratioMode = mode;
    UpdateCellSize();
    return *this;
}

AdjustGridLayoutCellSize& AdjustGridLayoutCellSize::SetCellRatio(float ratio) {
    m_cellRatio = ratio;
    UpdateCellSize();
    return *this;
}

AdjustGridLayoutCellSize& AdjustGridLayoutCellSize::SetGrid(engine::GridLayoutGroup* grid,
                                                            engine::RectTransform* rect) {
    m_gridLayoutGroup.Reset(grid);
    m_gridRectTransform.Reset(rect);
    ListenToRect();
    return *this;
}

void AdjustGridLayoutCellSize::OnStarted() {
    ListenToRect();
}

void AdjustGridLayoutCellSize::ListenToRect() {
    // Dropped first, so a rect that was replaced or cleared no longer triggers updates.
    m_sizeChanged.Dispose();
    if (engine::RectTransform* rect = m_gridRectTransform.Get()) {
        m_sizeChanged =
            rect->RectSizeChangedEvent().Subscribe([self = engine::Ref<AdjustGridLayoutCellSize>(*this)] {
                // The handler holds a `Ref` and checks it on each event instead of relying on
                // `this`.
                if (AdjustGridLayoutCellSize* adjust = self.GetAlive()) {
                    adjust->UpdateCellSize();
                }
            });
    }
    // The event reports later changes only, so the present size is applied here.
    UpdateCellSize();
}

void AdjustGridLayoutCellSize::UpdateCellSize() {
    engine::GridLayoutGroup* grid = m_gridLayoutGroup.Get();
    const engine::RectTransform* rect = m_gridRectTransform.Get();
    if (!grid || !rect) {
        return;
    }
    const glm::vec2 size = rect->Size();
    // At least 1, since the count is a divisor below.
    const float count = static_cast<float>(std::max(grid->ConstraintCount(), 1));
    const engine::UiPadding& padding = grid->Padding();
    const glm::vec2 spacing = grid->Spacing();
    glm::vec2 cell = grid->CellSize();
    if (m_expand == Axis::X) {
        // Three columns have two gaps: width 340, padding 10 on each side and spacing 10 give (340
        // - 20 - 20) / 3 = 100. A fixed ratio of 1.5 then makes the height 150.
        cell.x = (size.x - padding.Left - padding.Right - spacing.x * (count - 1.0f)) / count;
        if (m_ratioMode == RatioMode::Fixed) {
            cell.y = cell.x * m_cellRatio;
        }
    } else {
        cell.y = (size.y - padding.Top - padding.Bottom - spacing.y * (count - 1.0f)) / count;
        if (m_ratioMode == RatioMode::Fixed) {
            cell.x = cell.y * m_cellRatio;
        }
    }
    grid->SetCellSize(cell);
}

}  // namespace Corvane
