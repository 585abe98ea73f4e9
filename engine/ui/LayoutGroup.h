// The base of layout groups: padding, child alignment, the children it places and its own layout sizes.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Layout.h"

namespace engine {

/// Space kept free inside a group's rectangle, in its local units.
struct UiPadding {
    float Left = 0.0f;
    float Right = 0.0f;
    float Top = 0.0f;
    float Bottom = 0.0f;

    float Horizontal() const { return Left + Right; }
    float Vertical() const { return Top + Bottom; }

    template <class V>
    void VisitFields(V& v) {
        v("Left", Left);
        v("Right", Right);
        v("Top", Top);
        v("Bottom", Bottom);
    }
};

/// Places its object's children. Children that are inactive or ignore layout are left alone. A group
/// reports the size its children need (min, preferred, flexible) so that a fitter or an outer group can
/// size it.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
public:
    const UiPadding& Padding() const { return m_padding; }
    LayoutGroup& SetPadding(const UiPadding& padding) {
        m_padding = padding;
        SetDirty();
        return *this;
    }
    UiAlignment ChildAlignment() const { return m_childAlignment; }
    LayoutGroup& SetChildAlignment(UiAlignment alignment) {
        m_childAlignment = alignment;
        SetDirty();
        return *this;
    }
    /// Asks for the layout to run again (a setting of the group changed).
    void SetDirty() const { MarkLayoutDirty(*this); }

    float MinWidth() const override { return m_totalMin[0]; }
    float PreferredWidth() const override { return m_totalPreferred[0]; }
    float FlexibleWidth() const override { return m_totalFlexible[0]; }
    float MinHeight() const override { return m_totalMin[1]; }
    float PreferredHeight() const override { return m_totalPreferred[1]; }
    float FlexibleHeight() const override { return m_totalFlexible[1]; }

    template <class V>
    void VisitFields(V& v) {
        v("m_padding", m_padding);
        v("m_childAlignment", m_childAlignment);
    }

protected:
    RectTransform& OwnRect() const;
    /// The children that take part, in sibling order (valid within one call).
    std::vector<RectTransform*> LaidOutChildren() const;
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    float TotalMin(int axis) const { return m_totalMin[axis]; }
    float TotalPreferred(int axis) const { return m_totalPreferred[axis]; }
    float TotalFlexible(int axis) const { return m_totalFlexible[axis]; }
    float PaddingOnAxis(int axis) const { return axis == 0 ? m_padding.Horizontal() : m_padding.Vertical(); }
    /// Offset from the leading edge (left, or top) for content `requiredSpaceWithoutPadding` long.
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    /// Anchors the child to the upper-left corner, sets its size along `axis` and places it `pos` in from
    /// the leading edge (left, or top). Variants that move children gradually override the two placers.
    virtual void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size, float scale = 1.0f);
    /// The same keeping the child's size.
    virtual void SetChildPositionAlongAxis(RectTransform& child, int axis, float pos, float scale = 1.0f);
    /// The anchored position along `axis` that puts a child of `size` (anchored upper-left) `pos` in
    /// from the leading edge.
    static float AnchoredPositionAlongAxis(const RectTransform& child, int axis, float pos, float size,
                                           float scale = 1.0f);

private:
    UiPadding m_padding;
    UiAlignment m_childAlignment = UiAlignment::UpperLeft;
    glm::vec2 m_totalMin{0.0f};
    glm::vec2 m_totalPreferred{0.0f};
    glm::vec2 m_totalFlexible{0.0f};
};

}  // namespace engine
