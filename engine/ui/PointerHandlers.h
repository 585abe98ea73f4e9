// The pointer event record and the small interfaces through which components receive pointer events.
#pragma once

#include <glm/glm.hpp>

namespace engine {

class Canvas;
class Graphic;

/// One pointer event. Positions are canvas units of `EventCanvas` (origin at its lower-left corner).
/// The pointers are valid during the call only.
struct PointerEvent {
    int PointerId = 0;
    glm::vec2 Position{0.0f};
    glm::vec2 PressPosition{0.0f};
    /// Movement since the previous event of this pointer.
    glm::vec2 Delta{0.0f};
    Canvas* EventCanvas = nullptr;
    /// The graphic under the pointer now (null when none).
    Graphic* Hit = nullptr;
    bool Dragging = false;
};

/// The nearest component implementing a handler, from the hit graphic's object up through its
/// parents, receives the event.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Sent to the object that received the press, wherever the pointer is released.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// Sent on release over the same click handler that was pressed, unless a drag by another object took
/// the press over.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// Drags start once the pointer has moved the drag threshold from where it was pressed.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEvent& event) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};

/// Told when its object becomes or stops being the event system's selected object.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;
};

}  // namespace engine
