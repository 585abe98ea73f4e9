/*
 * Lays children out in one line, with the same code serving rows and columns through an axis index
 * (0 horizontal, 1 vertical). For each axis, CalcAlongAxis first adds up what the children ask for
 * and stores the totals in the base class; SetChildrenAlongAxis then reads those totals to divide
 * the real size. Both take child sizes from ChildSizes, so what was measured matches what is
 * placed.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

namespace engine {

void HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child, int axis, float& min,
                                                 float& preferred, float& flexible) const {
    const UiAxis a = static_cast<UiAxis>(axis);
    // An uncontrolled child has a fixed size, so its current size serves as both minimum and
    // preferred.
    if (!m_childControl[axis]) {
        min = child.SizeDelta()[axis];
        preferred = min;
        flexible = 0.0f;
    } else {
        min = LayoutUtility::MinSize(child, a);
        preferred = LayoutUtility::PreferredSize(child, a);
        flexible = LayoutUtility::FlexibleSize(child, a);
    }
    // Applies to uncontrolled children too: their cell grows while the child keeps its size and is
    // aligned inside it.
    if (m_childForceExpand[axis]) {
        flexible = std::max(flexible, 1.0f);
    }
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis) {
    const float padding = PaddingOnAxis(axis);
    float totalMin = padding;
    float totalPreferred = padding;
    float totalFlexible = 0.0f;
    // True when the axis runs across the line, such as the height of a row. There the largest
    // child decides; along the line the sizes add up.
    const bool alongOtherAxis = m_vertical != (axis == 1);
    const std::vector<RectTransform*> children = LaidOutChildren();
    for (RectTransform* child : children) {
        float min = 0;
        float preferred = 0;
        float flexible = 0;
        ChildSizes(*child, axis, min, preferred, flexible);
        const float scale = m_childScale[axis] ? child->LocalScale()[axis] : 1.0f;
        if (alongOtherAxis) {
            totalMin = std::max(min * scale + padding, totalMin);
            totalPreferred = std::max(preferred * scale + padding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            // Scale affects minimum and preferred sizes, but the flexible value is a weight for
            // sharing surplus and stays unscaled.
            totalMin += min * scale + m_spacing;
            totalPreferred += preferred * scale + m_spacing;
            totalFlexible += flexible;
        }
    }
    // Takes off the spacing after the last child: minimums 50 and 70 with spacing 10 and padding
    // 20 give 160 - 10 = 150. Without children no spacing was added, so the total stays at the
    // padding.
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= m_spacing;
        totalPreferred -= m_spacing;
    }
    // Keeps the range between minimum and preferred from being negative when SetChildrenAlongAxis
    // interpolates over it.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
    const float size = OwnRect().Size()[axis];
    const bool control = m_childControl[axis];
    const float alignment = AlignmentOnAxis(ChildAlignment(), static_cast<UiAxis>(axis));
    const bool alongOtherAxis = m_vertical != (axis == 1);
    std::vector<RectTransform*> children = LaidOutChildren();
    // Reverses only the local list; the sibling order of the objects is unchanged.
    if (m_reverseArrangement) {
        std::reverse(children.begin(), children.end());
    }
    if (alongOtherAxis) {
        const float innerSize = size - PaddingOnAxis(axis);
        for (RectTransform* child : children) {
            float min = 0;
            float preferred = 0;
            float flexible = 0;
            ChildSizes(*child, axis, min, preferred, flexible);
            const float scale = m_childScale[axis] ? child->LocalScale()[axis] : 1.0f;
            // A flexible child fills the inner size, others stop at their preferred size: with
            // inner size 180, minimum 50 and preferred 80, the result is 180 or 80. The inner max
            // keeps the upper bound from falling below the minimum.
            const float required = std::clamp(innerSize, min, std::max(min, flexible > 0 ? size : preferred));
            const float start = StartOffset(axis, required * scale);
            if (control) {
                SetChildAlongAxis(*child, axis, start, required, scale);
            } else {
                // Aligns the child in its cell: a child of 100 in a cell of 180, centred, moves in
                // by 40.
                const float offsetInCell = (required - child->SizeDelta()[axis]) * alignment;
                SetChildPositionAlongAxis(*child, axis, start + offsetInCell, scale);
            }
        }
        return;
    }
    float pos = axis == 0 ? Padding().Left : Padding().Top;
    float flexibleMultiplier = 0.0f;
    const float surplus = size - TotalPreferred(axis);
    if (surplus > 0) {
        // With nobody to take the surplus, the whole line is shifted by the alignment. The total
        // already includes padding and StartOffset adds it again, so it is subtracted here.
        if (TotalFlexible(axis) == 0) {
            pos = StartOffset(axis, TotalPreferred(axis) - PaddingOnAxis(axis));
        } else {
            // Surplus per unit of flexible size: 90 shared by weights 1 and 2 gives 30 and 60.
            flexibleMultiplier = surplus / TotalFlexible(axis);
        }
    }
    float minMaxLerp = 0.0f;
    // Equal totals would divide by zero. Otherwise this is how far the group has grown from
    // minimum to preferred: 150 between 100 and 200 gives 0.5, so a child with sizes 40 and 80
    // gets 60. Below the total minimum it stays 0, and the children overflow rather than shrink
    // further.
    if (TotalMin(axis) != TotalPreferred(axis)) {
        minMaxLerp =
            std::clamp((size - TotalMin(axis)) / (TotalPreferred(axis) - TotalMin(axis)), 0.0f, 1.0f);
    }
    for (RectTransform* child : children) {
        float min = 0;
        float preferred = 0;
        float flexible = 0;
        ChildSizes(*child, axis, min, preferred, flexible);
        const float scale = m_childScale[axis] ? child->LocalScale()[axis] : 1.0f;
        const float childSize = min + (preferred - min) * minMaxLerp + flexible * flexibleMultiplier;
        if (control) {
            SetChildAlongAxis(*child, axis, pos, childSize, scale);
        } else {
            const float offsetInCell = (childSize - child->SizeDelta()[axis]) * alignment;
            SetChildPositionAlongAxis(*child, axis, pos + offsetInCell, scale);
        }
        pos += childSize * scale + m_spacing;
    }
}

}  // namespace engine
