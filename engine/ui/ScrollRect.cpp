/*
 * Scrolls a content rectangle inside a viewport. Bounds measures both in the viewport's local
 * space, the callers work out an offset there, and MoveContent converts it into a change of the
 * content's anchored position. Clamp closes gaps at the edges; it runs after a drag step, after a
 * position is set and on late update, so content that changes size without input is also brought
 * back.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"

namespace engine {

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* view = m_viewport.Get()) {
        return view;
    }
    return dynamic_cast<RectTransform*>(&GetTransform());
}

bool ScrollRect::Bounds(UiRect& content, UiRect& view) const {
    RectTransform* c = m_content.Get();
    RectTransform* v = Viewport();
    if (!c || !v) {
        return false;
    }
    view = v->Rect();
    const glm::mat4 toView = v->WorldToLocalMatrix();
    glm::vec2 min(1e30f);
    glm::vec2 max(-1e30f);
    // Boxing the four corners also covers content that is rotated or scaled relative to the
    // viewport.
    for (const glm::vec3& corner : c->WorldCorners()) {
        const glm::vec2 p(toView * glm::vec4(corner, 1.0f));
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    content = UiRect{min, max - min};
    return true;
}

void ScrollRect::MoveContent(const glm::vec2& offset) {
    RectTransform* c = m_content.Get();
    RectTransform* v = Viewport();
    if (!c || !v) {
        return;
    }
    // With w = 0 the offset is a direction, so translation drops out. It ends in the space of the
    // content's parent, where anchored positions are measured: 10 units of an unscaled viewport
    // become 5 under a parent scaled by 2.
    const glm::vec3 world(v->LocalToWorldMatrix() * glm::vec4(offset, 0.0f, 0.0f));
    const Transform* parent = c->Parent();
    const glm::vec2 local =
        parent ? glm::vec2(parent->WorldToLocalMatrix() * glm::vec4(world, 0.0f)) : glm::vec2(world);
    c->SetAnchoredPosition(c->AnchoredPosition() + local);
}

void ScrollRect::Clamp() {
    UiRect content;
    UiRect view;
    if (m_movement != Movement::Clamped || !Bounds(content, view)) {
        return;
    }
    glm::vec2 offset(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? m_horizontal : m_vertical)) {
            continue;
        }
        if (content.Size[axis] <= view.Size[axis]) {
            // Pinned to the leading edge: left horizontally, top vertically.
            offset[axis] = axis == 0 ? view.Min()[0] - content.Min()[0] : view.Max()[1] - content.Max()[1];
        } else if (content.Min()[axis] > view.Min()[axis]) {
            // Content is larger than the view here, so a gap can be open on one side only: a view
            // starting at -50 and content starting at -40 give an offset of -10.
            offset[axis] = view.Min()[axis] - content.Min()[axis];
        } else if (content.Max()[axis] < view.Max()[axis]) {
            offset[axis] = view.Max()[axis] - content.Max()[axis];
        }
    }
    if (offset != glm::vec2(0.0f)) {
        MoveContent(offset);
    }
}

glm::vec2 ScrollRect::NormalizedPosition() const {
    UiRect content;
    UiRect view;
    glm::vec2 result(0.0f);
    if (!Bounds(content, view)) {
        return result;
    }
    for (int axis = 0; axis < 2; ++axis) {
        const float range = content.Size[axis] - view.Size[axis];
        // 0 shows the left or bottom end, 1 the right or top. Content 300 and view 100 leave a
        // range of 200; with minimums -150 and -50 the result is 0.5.
        result[axis] = range > 0 ? (view.Min()[axis] - content.Min()[axis]) / range : 0.0f;
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(const glm::vec2& position) {
    UiRect content;
    UiRect view;
    if (!Bounds(content, view)) {
        return;
    }
    glm::vec2 offset(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        const float range = content.Size[axis] - view.Size[axis];
        if (range > 0) {
            // Solves the formula of NormalizedPosition for the content's minimum: 0.5 with range
            // 200 and view minimum -50 gives -150.
            const float targetMin = view.Min()[axis] - std::clamp(position[axis], 0.0f, 1.0f) * range;
            offset[axis] = targetMin - content.Min()[axis];
        }
    }
    MoveContent(offset);
    Clamp();
}

void ScrollRect::OnBeginDrag(const PointerEvent&) {
    m_dragging = true;
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    RectTransform* v = Viewport();
    if (!v || !event.EventCanvas) {
        return;
    }
    // The pointer's movement in canvas units, as seen from the viewport.
    const glm::mat4 viewToCanvas = event.EventCanvas->WorldToCanvasMatrix() * v->LocalToWorldMatrix();
    // Written as a negated >= so that a NaN determinant is caught too.
    if (!(std::abs(glm::determinant(viewToCanvas)) >= 1e-12f)) {
        return;  // a viewport scaled to nothing: the movement means nothing inside it
    }
    const glm::mat4 canvasToView = glm::inverse(viewToCanvas);
    glm::vec2 delta(canvasToView * glm::vec4(event.Delta, 0.0f, 0.0f));
    // Locked axes are cleared after the conversion because they are the viewport's axes, which may
    // be turned against the canvas.
    if (!m_horizontal) {
        delta.x = 0;
    }
    if (!m_vertical) {
        delta.y = 0;
    }
    MoveContent(delta);
    Clamp();
}

void ScrollRect::OnEndDrag(const PointerEvent&) {
    m_dragging = false;
}

void ScrollRect::OnLateUpdate() {
    Clamp();
}

}  // namespace engine
