// Layout groups that put their children in one row or one column.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

/// Children one after another along the main axis, with `Spacing` between them. With control of a child
/// size the group sets that size (between the child's minimum and preferred sizes, plus a share of the
/// surplus by flexible size); force-expand gives every child a flexible size of at least 1. Without
/// control a child keeps its size and is aligned in its cell. Reverse arrangement places the last child
/// first.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return m_spacing; }
    HorizontalOrVerticalLayoutGroup& SetSpacing(float spacing) {
        m_spacing = spacing;
        SetDirty();
        return *this;
    }
    HorizontalOrVerticalLayoutGroup& SetChildControlSize(bool width, bool height) {
        m_childControl = {width, height};
        SetDirty();
        return *this;
    }
    HorizontalOrVerticalLayoutGroup& SetChildForceExpand(bool width, bool height) {
        m_childForceExpand = {width, height};
        SetDirty();
        return *this;
    }
    /// Whether children's local scale counts in their size.
    HorizontalOrVerticalLayoutGroup& SetChildScale(bool width, bool height) {
        m_childScale = {width, height};
        SetDirty();
        return *this;
    }
    HorizontalOrVerticalLayoutGroup& SetReverseArrangement(bool reverse) {
        m_reverseArrangement = reverse;
        SetDirty();
        return *this;
    }
    bool ChildControlWidth() const { return m_childControl.x; }
    bool ChildControlHeight() const { return m_childControl.y; }
    bool ChildForceExpandWidth() const { return m_childForceExpand.x; }
    bool ChildForceExpandHeight() const { return m_childForceExpand.y; }
    bool ReverseArrangement() const { return m_reverseArrangement; }

    template <class V>
    void VisitFields(V& v) {
        LayoutGroup::VisitFields(v);
        v("m_spacing", m_spacing);
        v("m_childControlWidth", m_childControl.x);
        v("m_childControlHeight", m_childControl.y);
        v("m_childForceExpandWidth", m_childForceExpand.x);
        v("m_childForceExpandHeight", m_childForceExpand.y);
        v("m_childScaleWidth", m_childScale.x);
        v("m_childScaleHeight", m_childScale.y);
        v("m_reverseArrangement", m_reverseArrangement);
    }

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : m_vertical(vertical) {}

    void CalcAlongAxis(int axis);
    void SetChildrenAlongAxis(int axis);

public:
    void CalculateLayoutInputHorizontal() override { CalcAlongAxis(0); }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1); }

private:
    void ChildSizes(const RectTransform& child, int axis, float& min, float& preferred,
                    float& flexible) const;

    bool m_vertical;
    float m_spacing = 0.0f;
    glm::bvec2 m_childControl{true, true};
    glm::bvec2 m_childForceExpand{true, true};
    glm::bvec2 m_childScale{false, false};
    bool m_reverseArrangement = false;
};

/// Children left to right (right to left reversed).
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

/// Children top to bottom (bottom to top reversed).
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace engine
