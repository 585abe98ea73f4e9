/*
 * Computes a UI element's size from its parent's rectangle and keeps its stored anchored position
 * and the transform's local position in step. ApplyLocal writes the local position and records
 * what it wrote; SyncFromLocal compares against that record to detect a write made through
 * Transform and turns it back into an anchored position. The setters therefore sync first, change
 * their field, then write again. Rect works out the size up the parent chain on each call.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/UiTree.h"

namespace engine {

// The size is clamped per axis: spans 0..10 and 20..30 give min 20 and max 10, so the size is 0
// rather than -10.
UiRect UiRect::Intersect(const UiRect& a, const UiRect& b) {
    const glm::vec2 min = glm::max(a.Min(), b.Min());
    const glm::vec2 max = glm::min(a.Max(), b.Max());
    return UiRect{min, glm::max(max - min, glm::vec2(0.0f))};
}

RectTransform& RectTransform::CreateChild(SceneObject& parent, std::string name) {
    SceneObject& child = parent.CreateChild(std::move(name));
    return child.ReplaceTransform<RectTransform>();
}

RectTransform& RectTransform::SetAnchorMin(const glm::vec2& anchor) {
    return SetAnchors(anchor, m_anchorMax);
}

RectTransform& RectTransform::SetAnchorMax(const glm::vec2& anchor) {
    return SetAnchors(m_anchorMin, anchor);
}

RectTransform& RectTransform::SetAnchors(const glm::vec2& min, const glm::vec2& max) {
    if (min == m_anchorMin && max == m_anchorMax) {
        return *this;
    }
    // Must run before the anchors change: after a move to another parent it computes the reference
    // point from the anchors. The anchored position itself is kept, so the element moves with its
    // reference point.
    SyncFromLocal();
    m_anchorMin = min;
    m_anchorMax = max;
    RefreshAfterChange();
    return *this;
}

RectTransform& RectTransform::SetPivot(const glm::vec2& pivot) {
    if (pivot == m_pivot) {
        return *this;
    }
    SyncFromLocal();
    m_pivot = pivot;
    RefreshAfterChange();
    return *this;
}

glm::vec2 RectTransform::AnchoredPosition() const {
    SyncFromLocal();
    return m_anchoredPosition;
}

RectTransform& RectTransform::SetAnchoredPosition(const glm::vec2& position) {
    // Takes in a pending outside write first; otherwise the sync inside ApplyLocal would find it
    // and overwrite the new position. Children need no refresh, since their local positions depend
    // on this element's rectangle, not on where it sits.
    SyncFromLocal();
    m_anchoredPosition = position;
    ApplyLocal();
    return *this;
}

RectTransform& RectTransform::SetSizeDelta(const glm::vec2& size) {
    if (size == m_sizeDelta) {
        return *this;
    }
    SyncFromLocal();
    m_sizeDelta = size;
    RefreshAfterChange();
    return *this;
}

void RectTransform::RefreshAfterChange() {
    // Inside a layout pass the pass brings the whole tree up to date once at its end.
    if (detail::ActiveLayoutTree()) {
        ApplyLocal();
    } else {
        RefreshSubtree();
    }
}

RectTransform& RectTransform::SetSizeWithCurrentAnchors(UiAxis axis, float size) {
    const int i = static_cast<int>(axis);
    const glm::vec2 parentSize = ParentRect().Size;
    glm::vec2 delta = m_sizeDelta;
    // In a parent 400 wide, anchors 0.25 and 0.75 span 200, so size 300 needs a delta of 100.
    delta[i] = size - parentSize[i] * (m_anchorMax[i] - m_anchorMin[i]);
    return SetSizeDelta(delta);
}

glm::vec2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - m_sizeDelta * m_pivot;
}

glm::vec2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + m_sizeDelta * (glm::vec2(1.0f) - m_pivot);
}

RectTransform& RectTransform::SetOffsetMin(const glm::vec2& offset) {
    // With pivot 0.5, position 0 and delta 100 the offsets are -50 and 50; setting -30 gives move
    // 20, delta 80 and position 10, so the upper offset stays 50.
    const glm::vec2 move = offset - OffsetMin();
    SetSizeDelta(m_sizeDelta - move);
    return SetAnchoredPosition(AnchoredPosition() + move * (glm::vec2(1.0f) - m_pivot));
}

RectTransform& RectTransform::SetOffsetMax(const glm::vec2& offset) {
    const glm::vec2 move = offset - OffsetMax();
    SetSizeDelta(m_sizeDelta + move);
    return SetAnchoredPosition(AnchoredPosition() + move * m_pivot);
}

bool RectTransform::NoteLaidOutSize(const glm::vec2& size) {
    const bool changed = m_laidOutSizeKnown && size != m_laidOutSize;
    m_laidOutSize = size;
    m_laidOutSizeKnown = true;
    return changed;
}

const RectTransform* RectTransform::ParentRectTransform() const {
    SceneObject* parent = GetObject().Parent();
    Transform* transform = parent ? &parent->GetTransform() : nullptr;
    // The same live transform as last time cannot have changed its type; the handle guards against a new
    // transform that happens to sit at the old one's address.
    if (m_parentCached && m_cachedParentTransform.Get() == transform) {
        return m_cachedParentIsRect ? static_cast<const RectTransform*>(transform) : nullptr;
    }
    auto* rect = dynamic_cast<RectTransform*>(transform);
    m_cachedParentTransform.Reset(transform);
    m_cachedParentIsRect = rect != nullptr;
    // Tells a cached "no parent" from a lookup not yet made, as both leave the handle null.
    m_parentCached = true;
    return rect;
}

UiRect RectTransform::ParentRect() const {
    if (const RectTransform* rect = ParentRectTransform()) {
        return rect->Rect();
    }
    return UiRect{};
}

UiRect RectTransform::Rect() const {
    const glm::vec2 size = ParentRect().Size * (m_anchorMax - m_anchorMin) + m_sizeDelta;
    // The local origin is the pivot: size 200 with pivot 0.25 spans -50 to 150.
    return UiRect{-m_pivot * size, size};
}

std::array<glm::vec3, 4> RectTransform::LocalCorners() const {
    const UiRect r = Rect();
    return {glm::vec3(r.Min(), 0.0f), glm::vec3(r.Position.x, r.Max().y, 0.0f), glm::vec3(r.Max(), 0.0f),
            glm::vec3(r.Max().x, r.Position.y, 0.0f)};
}

std::array<glm::vec3, 4> RectTransform::WorldCorners() const {
    SyncFromLocal();
    const glm::mat4 toWorld = LocalToWorldMatrix();
    std::array<glm::vec3, 4> corners = LocalCorners();
    for (glm::vec3& c : corners) {
        c = glm::vec3(toWorld * glm::vec4(c, 1.0f));
    }
    return corners;
}

glm::vec2 RectTransform::AnchorReference(const UiRect& parentRect) const {
    return parentRect.Position + parentRect.Size * glm::mix(m_anchorMin, m_anchorMax, m_pivot);
}

void RectTransform::SyncFromLocal() const {
    // Before the first ApplyLocal there is no record to compare with, so the anchored position
    // stands.
    if (!m_applied) {
        return;
    }
    const glm::vec2 local(LocalPosition());
    if (local == m_appliedLocal) {
        return;
    }
    const bool sameParent = m_appliedParent.Get() == GetObject().Parent();
    // Written through the plain transform: under the same parent the old reference point still applies;
    // after a move to another parent the position was written relative to the new one.
    const glm::vec2 reference = sameParent ? m_appliedReference : AnchorReference(ParentRect());
    // Reference -100 and a written local position of -60 give anchored position 40.
    m_anchoredPosition = local - reference;
    m_appliedLocal = local;
    m_appliedReference = reference;
}

void RectTransform::ApplyLocal() {
    SyncFromLocal();
    const glm::vec2 reference = AnchorReference(ParentRect());
    const glm::vec3 current = LocalPosition();
    const glm::vec2 local = reference + m_anchoredPosition;
    // Only x and y follow the anchors; z keeps what was set on the transform.
    SetLocalPosition(glm::vec3(local, current.z));
    m_appliedLocal = local;
    m_appliedReference = reference;
    m_appliedParent.Reset(GetObject().Parent());
    m_applied = true;
}

void RectTransform::RefreshSubtree() {
    ApplyLocal();
    for (const auto& child : GetObject().Children()) {
        // A plain transform ends the descent: rect transforms below it take a zero-sized parent
        // rectangle, so this element's size does not reach them.
        if (auto* rect = dynamic_cast<RectTransform*>(&child->GetTransform())) {
            rect->RefreshSubtree();
        }
    }
}

}  // namespace engine
