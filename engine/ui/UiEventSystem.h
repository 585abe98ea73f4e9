// Pointer hit-testing over a scene's canvases, pointer event dispatch and the selected object.
#pragma once

#include <map>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/base/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class SceneObject;

/// Receives pointer input in screen pixels (origin at the lower-left corner of the window, as the
/// canvases' screen size counts them) and turns it into pointer events for the UI. One per scene.
///
/// Hits: canvases are tried front to back (`Canvas::SortOrder`, highest first); in each, the topmost
/// graphic that is a raycast target, inside its masks and not under a canvas group that lets raycasts
/// through, takes the hit, even when nothing on it handles pointers: it blocks what lies beneath.
///
/// Order for one pointer: down (and selection of the pressed selectable, or none), then moves (begin
/// drag once past the threshold, then drag), then up, click, end drag. A drag taken by another object
/// than the pressed one sends the pressed one its up at once and cancels the click. An exception thrown
/// by a handler is logged with the component's type name, and dispatch goes on.
class UiEventSystem : public Component {
public:
    /// The first enabled event system of a scene, or null.
    static UiEventSystem* Of(const Scene& scene);

    /// Pixels the pointer must move from the press before a drag begins.
    float DragThreshold() const { return m_dragThreshold; }
    UiEventSystem& SetDragThreshold(float pixels) {
        m_dragThreshold = pixels;
        return *this;
    }

    /// The topmost hit under a screen point over every canvas of the scene, and its canvas.
    struct Hit {
        Graphic* HitGraphic = nullptr;
        Canvas* HitCanvas = nullptr;
        glm::vec2 CanvasPosition{0.0f};
    };
    Hit Raycast(const glm::vec2& screenPixels) const;
    /// True when some UI graphic would take a pointer at this point (so world input can ignore it).
    bool IsPointerOverUi(const glm::vec2& screenPixels) const { return Raycast(screenPixels).HitGraphic; }

    void PointerDown(int pointerId, const glm::vec2& screenPixels);
    void PointerMove(int pointerId, const glm::vec2& screenPixels);
    void PointerUp(int pointerId, const glm::vec2& screenPixels);
    /// Ends every pointer as if released where it last was (focus lost, pause).
    void CancelAll();

    /// The selected object (the last pressed selectable), or null.
    SceneObject* Selected() const { return m_selected.Get(); }
    /// Selects `object` (null deselects); the old and new objects' select handlers are told.
    void SetSelected(SceneObject* object);

    template <class V>
    void VisitFields(V& v) {
        v("m_dragThreshold", m_dragThreshold);
    }

private:
    struct PointerState {
        Ref<Component> Down;
        Ref<Component> Click;
        Ref<Component> Drag;
        Ref<Canvas> PressCanvas;
        glm::vec2 PressScreen{0.0f};
        glm::vec2 PressPosition{0.0f};
        glm::vec2 LastPosition{0.0f};
        glm::vec2 LastScreen{0.0f};
        bool Dragging = false;
        bool UpSent = false;
        bool EligibleForClick = true;
    };
    PointerEvent MakeEvent(int pointerId, PointerState& state, const glm::vec2& screenPixels, const Hit& hit);

    float m_dragThreshold = 10.0f;
    std::map<int, PointerState> m_pointers;
    Ref<SceneObject> m_selected;
};

}  // namespace engine
