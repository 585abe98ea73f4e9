/*
 * Turns a child count and a constraint into a grid of equal cells. The two input methods report
 * the width and height the grid asks for, and the two layout methods then size and place the
 * children. The order matters: a flexible grid derives its row count from its own width, so the
 * horizontal result must be applied before the vertical input is computed.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {
namespace {

// Rounds up without forming a sum that could overflow: 7 children in rows of 3 give 2 + 1 = 3
// rows, and 7 divided by INT_MAX gives 0 + 1 = 1.
int CeilDiv(int a, int b) {
    // Not (a + b - 1) / b: b may be INT_MAX (cells of no size fit without end).
    return b <= 0 ? a : a / b + (a % b != 0 ? 1 : 0);
}

// How many cells of `cell` with `spacing` fit in `space` (at least 1).
int CellsThatFit(float space, float cell, float spacing) {
    // A step of zero or less would make the division below meaningless, so the count is treated as
    // unlimited.
    if (cell + spacing <= 0.0f) {
        return INT_MAX;
    }
    // n cells need only n - 1 gaps, hence the extra spacing in the numerator. The small tolerance
    // keeps an exact fit from being lost to rounding: space 320, cell 100 and spacing 10 give
    // 330.001 / 110, so 3.
    const float fit = std::floor((space + spacing + 0.001f) / (cell + spacing));
    if (fit >= static_cast<float>(INT_MAX)) {
        return INT_MAX;  // tiny cells: more than a count can hold, and more than there are children
    }
    return fit >= 1.0f ? static_cast<int>(fit) : 1;
}

}  // namespace

GridLayoutGroup& GridLayoutGroup::SetConstraint(Constraint constraint, int count) {
    m_constraint = constraint;
    // Kept at 1 or more because the count is later used as a divisor and as a modulus.
    m_constraintCount = std::max(1, count);
    SetDirty();
    return *this;
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    const int count = static_cast<int>(LaidOutChildren().size());
    int minColumns = 1;
    int preferredColumns = 1;
    if (m_constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = m_constraintCount;
    } else if (m_constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, m_constraintCount);
    } else {
        // Prefers a roughly square grid: 10 children ask for 4 columns. The minimum stays at one
        // column, since a flexible grid can wrap.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    const float padding = Padding().Horizontal();
    // Each column brings one spacing and the last one is taken off again: 3 columns of 100 with
    // spacing 10 need 330 - 10 = 320 plus padding. The flexible size of -1 means no opinion.
    SetLayoutInputForAxis(
        padding + (m_cellSize.x + m_spacing.x) * static_cast<float>(minColumns) - m_spacing.x,
        padding + (m_cellSize.x + m_spacing.x) * static_cast<float>(preferredColumns) - m_spacing.x, -1.0f,
        0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(LaidOutChildren().size());
    int minRows = 1;
    if (m_constraint == Constraint::FixedColumnCount) {
        minRows = CeilDiv(count, m_constraintCount);
    } else if (m_constraint == Constraint::FixedRowCount) {
        minRows = m_constraintCount;
    } else {
        // This is the width left by the horizontal pass; a stale width would give the wrong number
        // of rows.
        const float width = OwnRect().Size().x;
        const int columns = CellsThatFit(width - Padding().Horizontal(), m_cellSize.x, m_spacing.x);
        minRows = CeilDiv(count, columns);
    }
    const float space =
        Padding().Vertical() + (m_cellSize.y + m_spacing.y) * static_cast<float>(minRows) - m_spacing.y;
    SetLayoutInputForAxis(space, space, -1.0f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    // Sizes first; positions need both axes and are set in the vertical pass.
    for (RectTransform* child : LaidOutChildren()) {
        // With both anchors on the upper-left corner, the size delta is the child's whole size.
        child->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        child->SetSizeDelta(m_cellSize);
    }
}

void GridLayoutGroup::SetLayoutVertical() {
    const std::vector<RectTransform*> children = LaidOutChildren();
    const int count = static_cast<int>(children.size());
    // Besides saving work, this keeps the clamps below valid, as their upper bound would be 0 and
    // thus under their lower bound of 1.
    if (count == 0) {
        return;
    }
    const glm::vec2 size = OwnRect().Size();
    int cellsX = 1;
    int cellsY = 1;
    if (m_constraint == Constraint::FixedColumnCount) {
        cellsX = m_constraintCount;
        cellsY = std::max(1, CeilDiv(count, cellsX));
    } else if (m_constraint == Constraint::FixedRowCount) {
        cellsY = m_constraintCount;
        cellsX = std::max(1, CeilDiv(count, cellsY));
    } else {
        cellsX = CellsThatFit(size.x - Padding().Horizontal(), m_cellSize.x, m_spacing.x);
        cellsY = CellsThatFit(size.y - Padding().Vertical(), m_cellSize.y, m_spacing.y);
    }
    // Relies on the declaration order of Corner: odd values are on the right, and values from 2 up
    // are at the bottom. LowerLeft is 2, which gives 0 for x and 1 for y.
    const int cornerX = static_cast<int>(m_startCorner) % 2;
    const int cornerY = static_cast<int>(m_startCorner) / 2;
    int perMainAxis = 0;
    int actualX = 0;
    int actualY = 0;
    if (m_startAxis == Axis::Horizontal) {
        perMainAxis = cellsX;
        // Counts the cells in use rather than those available, so that alignment works on the
        // occupied block: 2 children in a 5-column grid give a block 2 wide.
        actualX = std::clamp(cellsX, 1, count);
        actualY = std::clamp(cellsY, 1, CeilDiv(count, perMainAxis));
    } else {
        perMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, count);
        actualX = std::clamp(cellsX, 1, CeilDiv(count, perMainAxis));
    }
    // Padding is left out here because StartOffset adds it.
    const glm::vec2 required(
        static_cast<float>(actualX) * m_cellSize.x + static_cast<float>(actualX - 1) * m_spacing.x,
        static_cast<float>(actualY) * m_cellSize.y + static_cast<float>(actualY - 1) * m_spacing.y);
    const glm::vec2 start(StartOffset(0, required.x), StartOffset(1, required.y));
    for (int i = 0; i < count; ++i) {
        // The remainder walks along the start axis and the quotient counts finished lines: with 3
        // per row, child 5 gets x = 2, y = 1.
        int x = m_startAxis == Axis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int y = m_startAxis == Axis::Horizontal ? i / perMainAxis : i % perMainAxis;
        // Mirrors within the occupied block, so the first child lands in the start corner: in a
        // block 3 wide, x = 2 becomes 0.
        if (cornerX == 1) {
            x = actualX - 1 - x;
        }
        if (cornerY == 1) {
            y = actualY - 1 - y;
        }
        RectTransform& child = *children[static_cast<size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (m_cellSize.x + m_spacing.x) * static_cast<float>(x),
                          m_cellSize.x);
        SetChildAlongAxis(child, 1, start.y + (m_cellSize.y + m_spacing.y) * static_cast<float>(y),
                          m_cellSize.y);
    }
}

}  // namespace engine
