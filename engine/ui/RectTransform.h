// The transform of a UI element: a rectangle placed by anchors, pivot, anchored position and size delta.
#pragma once

#include <array>
#include <string>

#include <glm/glm.hpp>

#include "engine/base/Object.h"
#include "engine/core/Transform.h"
#include "engine/reactive/Event.h"

namespace engine {

class SceneObject;

/// An axis-aligned rectangle: lower-left corner and size.
struct UiRect {
    glm::vec2 Position{0.0f};
    glm::vec2 Size{0.0f};

    glm::vec2 Min() const { return Position; }
    glm::vec2 Max() const { return Position + Size; }
    glm::vec2 Center() const { return Position + Size * 0.5f; }
    bool Contains(const glm::vec2& point) const {
        return point.x >= Position.x && point.y >= Position.y && point.x <= Position.x + Size.x &&
               point.y <= Position.y + Size.y;
    }
    /// The overlap of two rectangles; empty (zero size) when they do not overlap.
    static UiRect Intersect(const UiRect& a, const UiRect& b);
};

/// Axes of a rect: 0 horizontal, 1 vertical.
enum class UiAxis { Horizontal = 0, Vertical = 1 };

/// The rectangle of a UI element relative to its parent's rectangle.
///
/// The element's rectangle is `parentSize * (AnchorMax - AnchorMin) + SizeDelta` wide and high; its pivot
/// sits at the anchor reference point (the point between the anchors chosen by the pivot) plus
/// `AnchoredPosition`. Units are the parent's local units (canvas units under a canvas). A rect transform
/// whose parent has no rectangle takes a zero-sized parent rectangle at the parent's origin.
///
/// The anchored position is the truth: when the parent's rectangle changes, the local position follows.
/// A local or world position written through `Transform` is taken in as a new anchored position the next
/// time the rect transform is read or laid out.
class RectTransform : public Transform {
public:
    /// Creates a child object of `parent` whose transform is a rect transform.
    static RectTransform& CreateChild(SceneObject& parent, std::string name);

    glm::vec2 AnchorMin() const { return m_anchorMin; }
    RectTransform& SetAnchorMin(const glm::vec2& anchor);
    glm::vec2 AnchorMax() const { return m_anchorMax; }
    RectTransform& SetAnchorMax(const glm::vec2& anchor);
    /// Sets both anchors.
    RectTransform& SetAnchors(const glm::vec2& min, const glm::vec2& max);
    /// Pivot in the own rectangle, (0, 0) lower-left to (1, 1) upper-right.
    glm::vec2 Pivot() const { return m_pivot; }
    RectTransform& SetPivot(const glm::vec2& pivot);
    /// Offset of the pivot from the anchor reference point.
    glm::vec2 AnchoredPosition() const;
    RectTransform& SetAnchoredPosition(const glm::vec2& position);
    /// Size beyond the span between the anchors.
    glm::vec2 SizeDelta() const { return m_sizeDelta; }
    RectTransform& SetSizeDelta(const glm::vec2& size);
    /// Sets the size along one axis to `size`, keeping the anchors (the size delta takes the difference).
    RectTransform& SetSizeWithCurrentAnchors(UiAxis axis, float size);

    /// The lower-left corner of the rectangle relative to the lower-left anchor:
    /// `AnchoredPosition - SizeDelta * Pivot`.
    glm::vec2 OffsetMin() const;
    /// The upper-right corner relative to the upper-right anchor:
    /// `AnchoredPosition + SizeDelta * (1 - Pivot)`.
    glm::vec2 OffsetMax() const;
    /// Moves the lower-left corner, keeping the upper-right one (size delta and anchored position change).
    RectTransform& SetOffsetMin(const glm::vec2& offset);
    /// Moves the upper-right corner, keeping the lower-left one.
    RectTransform& SetOffsetMax(const glm::vec2& offset);

    /// Raised after a layout pass that left this element with another size than the pass before it
    /// (the first pass that sees an element only notes its size). The size may have changed through
    /// its own size delta or anchors, or through its parent's size.
    Event<>& RectSizeChangedEvent() { return m_sizeChanged; }
    /// The size for a parent rectangle of `parentSize`.
    glm::vec2 SizeInParent(const glm::vec2& parentSize) const {
        return parentSize * (m_anchorMax - m_anchorMin) + m_sizeDelta;
    }
    /// For the layout pass: notes the size it left; true when that differs from the one noted before.
    bool NoteLaidOutSize(const glm::vec2& size);

    /// The rectangle in the element's own local space: the pivot is at (0, 0).
    UiRect Rect() const;
    glm::vec2 Size() const { return Rect().Size; }
    /// Corners in world space: lower-left, upper-left, upper-right, lower-right.
    std::array<glm::vec3, 4> WorldCorners() const;
    /// Corners in the element's local space, in the same order.
    std::array<glm::vec3, 4> LocalCorners() const;

    /// The parent's rectangle in the parent's local space (zero-sized at its origin if it has none).
    UiRect ParentRect() const;
    /// Writes the local position from the anchored position for this element and its whole subtree, so
    /// that world positions read now are current. Layout calls it; setters that resize call it too.
    void RefreshSubtree();

    /// The parent's rect transform, or null when the parent has a plain transform or there is none.
    const RectTransform* ParentRectTransform() const;

    /// Authored fields; the local pose (position, rotation, scale) is the transform's own.
    template <class V>
    void VisitFields(V& v) {
        v("m_anchorMin", m_anchorMin);
        v("m_anchorMax", m_anchorMax);
        v("m_pivot", m_pivot);
        v("m_anchoredPosition", m_anchoredPosition);
        v("m_sizeDelta", m_sizeDelta);
    }

private:
    glm::vec2 AnchorReference(const UiRect& parentRect) const;
    /// Takes in a local position written through `Transform` since the last write of ours.
    void SyncFromLocal() const;
    /// Writes the local position for this element only.
    void ApplyLocal();
    /// After a change of size, anchors or pivot: the local positions of the element and its subtree.
    void RefreshAfterChange();

    glm::vec2 m_anchorMin{0.5f};
    glm::vec2 m_anchorMax{0.5f};
    glm::vec2 m_pivot{0.5f};
    glm::vec2 m_sizeDelta{100.0f};
    mutable glm::vec2 m_anchoredPosition{0.0f};
    // What we last wrote to the local position, against which parent and anchor reference.
    mutable glm::vec2 m_appliedLocal{0.0f};
    mutable glm::vec2 m_appliedReference{0.0f};
    mutable Ref<SceneObject> m_appliedParent;
    // Which parent rect transform this one hangs from, found once rather than cast on every read.
    mutable Ref<Transform> m_cachedParentTransform;
    mutable bool m_cachedParentIsRect = false;
    mutable bool m_parentCached = false;
    mutable bool m_applied = false;
    Event<> m_sizeChanged;
    glm::vec2 m_laidOutSize{0.0f};
    bool m_laidOutSizeKnown = false;
};

}  // namespace engine
