// A layout group that places its children in cells of one size, row by row or column by column.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

/// Every child gets `CellSize`. Cells fill from `StartCorner` along `StartAxis`; the number of columns
/// (or rows) is fixed by the constraint or, when flexible, as many as fit the group's rectangle.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    glm::vec2 CellSize() const { return m_cellSize; }
    GridLayoutGroup& SetCellSize(const glm::vec2& size) {
        m_cellSize = size;
        SetDirty();
        return *this;
    }
    glm::vec2 Spacing() const { return m_spacing; }
    GridLayoutGroup& SetSpacing(const glm::vec2& spacing) {
        m_spacing = spacing;
        SetDirty();
        return *this;
    }
    GridLayoutGroup& SetStartCorner(Corner corner) {
        m_startCorner = corner;
        SetDirty();
        return *this;
    }
    GridLayoutGroup& SetStartAxis(Axis axis) {
        m_startAxis = axis;
        SetDirty();
        return *this;
    }
    Constraint GetConstraint() const { return m_constraint; }
    int ConstraintCount() const { return m_constraintCount; }
    /// `count` is at least 1.
    GridLayoutGroup& SetConstraint(Constraint constraint, int count = 2);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    template <class V>
    void VisitFields(V& v) {
        LayoutGroup::VisitFields(v);
        v("m_cellSize", m_cellSize);
        v("m_spacing", m_spacing);
        v("m_startCorner", m_startCorner);
        v("m_startAxis", m_startAxis);
        v("m_constraint", m_constraint);
        v("m_constraintCount", m_constraintCount);
    }
    /// An authored count is kept at 1 or more, as `SetConstraint` keeps it.
    void OnFieldsRead() { SetConstraint(m_constraint, m_constraintCount); }

private:
    glm::vec2 m_cellSize{100.0f};
    glm::vec2 m_spacing{0.0f};
    Corner m_startCorner = Corner::UpperLeft;
    Axis m_startAxis = Axis::Horizontal;
    Constraint m_constraint = Constraint::Flexible;
    int m_constraintCount = 2;
};
QUELLAR_ENUM_NAMES(GridLayoutGroup::Corner, UpperLeft, UpperRight, LowerLeft, LowerRight)
QUELLAR_ENUM_NAMES(GridLayoutGroup::Axis, Horizontal, Vertical)
QUELLAR_ENUM_NAMES(GridLayoutGroup::Constraint, Flexible, FixedColumnCount, FixedRowCount)

}  // namespace engine
