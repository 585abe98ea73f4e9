// A scroll view: dragging moves a content rect inside a viewport, clamped to the content's edges.
#pragma once

#include "engine/core/Component.h"
#include "engine/base/Object.h"
#include "engine/base/EnumNames.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine {

/// Moves `Content` (normally a child of `Viewport`) by pointer drags along the enabled axes. Clamped
/// movement keeps the viewport inside the content: content smaller than the viewport stays pinned to
/// the viewport's top and left edges. The clamp is applied after every drag and at each late update, so
/// content that shrinks springs back at once. There is no inertia: the content stops when the pointer
/// does. The viewport defaults to the scroll view's own rect.
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    enum class Movement { Unrestricted, Clamped };

    ScrollRect& SetContent(RectTransform* content) {
        m_content.Reset(content);
        return *this;
    }
    ScrollRect& SetViewport(RectTransform* viewport) {
        m_viewport.Reset(viewport);
        return *this;
    }
    RectTransform* Content() const { return m_content.Get(); }
    RectTransform* Viewport() const;
    bool Horizontal() const { return m_horizontal; }
    ScrollRect& SetHorizontal(bool enabled) {
        m_horizontal = enabled;
        return *this;
    }
    bool Vertical() const { return m_vertical; }
    ScrollRect& SetVertical(bool enabled) {
        m_vertical = enabled;
        return *this;
    }
    Movement MovementType() const { return m_movement; }
    ScrollRect& SetMovementType(Movement movement) {
        m_movement = movement;
        return *this;
    }
    bool IsDragging() const { return m_dragging; }

    /// Scroll position per axis: 0 shows the content's left or bottom edge, 1 its right or top edge.
    glm::vec2 NormalizedPosition() const;
    void SetNormalizedPosition(const glm::vec2& position);

    /// Moves the content back inside the limits (clamped movement only).
    void Clamp();

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnLateUpdate() override;

    /// Authored fields; content and viewport are rect transforms of the same template.
    template <class V>
    void VisitFields(V& v) {
        v("m_content", m_content);
        v("m_viewport", m_viewport);
        v("m_horizontal", m_horizontal);
        v("m_vertical", m_vertical);
        v("m_movementType", m_movement);
    }

private:
    /// Content and viewport bounds in the viewport's local space.
    bool Bounds(UiRect& content, UiRect& view) const;
    /// Moves the content by `offset` given in the viewport's local space.
    void MoveContent(const glm::vec2& offset);

    Ref<RectTransform> m_content;
    Ref<RectTransform> m_viewport;
    Movement m_movement = Movement::Clamped;
    bool m_horizontal = true;
    bool m_vertical = true;
    bool m_dragging = false;
};
QUELLAR_ENUM_NAMES(ScrollRect::Movement, Unrestricted, Clamped)

}  // namespace engine
