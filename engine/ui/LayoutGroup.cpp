/*
 * Supplies what concrete layout groups share: finding the children that take part, storing the
 * computed totals and converting an offset from the leading edge into an anchored position. A
 * derived group stores its totals through SetLayoutInputForAxis, where outer groups read them by
 * way of the size getters. It then places children with the two placers, usually starting from
 * StartOffset.
 */
#include "engine/ui/LayoutGroup.h"

#include <stdexcept>

#include "engine/core/SceneObject.h"
#include "engine/ui/UiTree.h"

namespace engine {

RectTransform& LayoutGroup::OwnRect() const {
    auto* rect = dynamic_cast<RectTransform*>(&GetTransform());
    if (!rect) {
        throw std::logic_error("The layout group on '" + GetObject().Name() + "' needs a RectTransform");
    }
    return *rect;
}

std::vector<RectTransform*> LayoutGroup::LaidOutChildren() const {
    std::vector<RectTransform*> children;
    if (const detail::UiTree* tree = detail::ActiveLayoutTree()) {
        // Goes through the object's own child list to keep sibling order; the snapshot only
        // decides who takes part.
        for (const auto& child : GetObject().Children()) {
            const detail::UiNode* node = tree->Find(*child);
            if (node && node->Rect && !node->IgnoreLayout) {
                children.push_back(node->Rect);
            }
        }
        return children;
    }
    for (const auto& child : GetObject().Children()) {
        if (!child->ActiveInHierarchy()) {
            continue;
        }
        auto* rect = dynamic_cast<RectTransform*>(&child->GetTransform());
        if (!rect) {
            continue;
        }
        bool ignored = false;
        for (const auto& c : child->Components()) {
            auto* ignorer = dynamic_cast<const ILayoutIgnorer*>(c.get());
            // One enabled component asking to be ignored is enough, while a disabled one has no
            // say.
            if (ignorer && c->IsActiveAndEnabled() && ignorer->IgnoreLayout()) {
                ignored = true;
            }
        }
        if (!ignored) {
            children.push_back(rect);
        }
    }
    return children;
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    m_totalMin[axis] = min;
    m_totalPreferred[axis] = preferred;
    m_totalFlexible[axis] = flexible;
}

// In a width of 300 with padding 10 on both sides, content of 180 leaves a surplus of 100;
// centred, it starts at 10 + 50 = 60. If the content is too long the surplus is negative, so
// centred content spills over both edges equally.
float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required = requiredSpaceWithoutPadding + PaddingOnAxis(axis);
    const float available = OwnRect().Size()[axis];
    const float surplus = available - required;
    const float alignment = AlignmentOnAxis(m_childAlignment, static_cast<UiAxis>(axis));
    return (axis == 0 ? m_padding.Left : m_padding.Top) + surplus * alignment;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size, float scale) {
    glm::vec2 delta = child.SizeDelta();
    delta[axis] = size;
    // The size goes in before the position, which is computed from the child's size delta. The
    // other axis keeps its value.
    child.SetSizeDelta(delta);
    SetChildPositionAlongAxis(child, axis, pos, scale);
}

void LayoutGroup::SetChildPositionAlongAxis(RectTransform& child, int axis, float pos, float scale) {
    // The position computed below is measured from the upper-left corner, so it only holds with
    // these anchors.
    child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    glm::vec2 anchored = child.AnchoredPosition();
    anchored[axis] = AnchoredPositionAlongAxis(child, axis, pos, child.SizeDelta()[axis], scale);
    child.SetAnchoredPosition(anchored);
}

float LayoutGroup::AnchoredPositionAlongAxis(const RectTransform& child, int axis, float pos, float size,
                                             float scale) {
    // Moves from the child's leading edge to its pivot. The vertical axis points up, so distances
    // from the top are negative and the part above the pivot is 1 - pivot. For pos 10, size 100
    // and pivot 0.5 the result is 60 horizontally and -60 vertically.
    return axis == 0 ? pos + size * child.Pivot()[axis] * scale
                     : -pos - size * (1.0f - child.Pivot()[axis]) * scale;
}

}  // namespace engine
