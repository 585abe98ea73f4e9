/*
 * Turns pointer presses, moves and releases into handler calls on scene components. A press
 * raycasts, finds the nearest down, click and drag handlers and keeps them in a per-pointer state;
 * later moves and the release go to those stored components, wherever the pointer is by then.
 * Moves and releases of a pointer without a stored press are ignored. The state lives until
 * PointerUp removes it, which CancelAll and a repeated press also go through. Stored components
 * are checked again before each call, since a handler may have destroyed or disabled them.
 */
#include "engine/ui/UiEventSystem.h"

#include <algorithm>
#include <exception>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

// The nearest live component implementing T, from `object` up through its parents.
template <class T>
Component* FindHandler(SceneObject* object) {
    // Disabled components are skipped and the search goes on upwards, so a press on a label can
    // reach the button that is its parent.
    for (SceneObject* o = object; o; o = o->Parent()) {
        for (const auto& component : o->Components()) {
            if (component->IsActiveAndEnabled() && dynamic_cast<T*>(component.get())) {
                return component.get();
            }
        }
    }
    return nullptr;
}

template <class T>
Component* FindHandler(Graphic* hit) {
    return hit ? FindHandler<T>(&hit->GetObject()) : nullptr;
}

// Calls `call` on `component` as a T if it is still alive and live; a throw is logged, not passed on.
template <class T, class F>
void Send(const Ref<Component>& target, const char* hook, F&& call) {
    Component* component = target.GetAlive();
    if (!component || !component->IsActiveAndEnabled()) {
        return;
    }
    auto* handler = dynamic_cast<T*>(component);
    if (!handler) {
        return;
    }
    try {
        call(*handler);
    } catch (...) {
        Scene::ReportHookError(*component, hook, std::current_exception());
    }
}

}  // namespace

UiEventSystem* UiEventSystem::Of(const Scene& scene) {
    for (const auto& root : scene.Roots()) {
        for (UiEventSystem* system : root->GetComponentsInChildren<UiEventSystem>()) {
            if (system->IsActiveAndEnabled()) {
                return system;
            }
        }
    }
    return nullptr;
}

UiEventSystem::Hit UiEventSystem::Raycast(const glm::vec2& screenPixels) const {
    std::vector<Canvas*> canvases = Canvas::CanvasesOf(GetScene());
    // Walked from the end, so the canvas with the highest sort order is asked first; the first hit
    // ends the search, whether or not it has handlers.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Canvas* canvas = *it;
        const glm::vec2 point = canvas->ScreenToCanvas(screenPixels);
        if (Graphic* graphic = canvas->Raycast(point)) {
            return Hit{graphic, canvas, point};
        }
    }
    return Hit{};
}

PointerEvent UiEventSystem::MakeEvent(int pointerId, PointerState& state, const glm::vec2& screenPixels,
                                      const Hit& hit) {
    PointerEvent event;
    event.PointerId = pointerId;
    // The press canvas wins, so positions and deltas stay in one coordinate space while a drag
    // crosses another canvas. With no canvas at all the position stays in screen pixels.
    event.EventCanvas = state.PressCanvas.Get() ? state.PressCanvas.Get() : hit.HitCanvas;
    event.Position = event.EventCanvas ? event.EventCanvas->ScreenToCanvas(screenPixels) : screenPixels;
    event.PressPosition = state.PressPosition;
    // Each event uses up the movement since the one before it, so a second event for the same
    // point has a delta of zero.
    event.Delta = event.Position - state.LastPosition;
    event.Hit = hit.HitGraphic;
    event.Dragging = state.Dragging;
    state.LastPosition = event.Position;
    state.LastScreen = screenPixels;
    return event;
}

void UiEventSystem::PointerDown(int pointerId, const glm::vec2& screenPixels) {
    if (m_pointers.count(pointerId)) {
        PointerUp(pointerId, screenPixels);  // a lost release: finish the old press first
    }
    const Hit hit = Raycast(screenPixels);
    PointerState& state = m_pointers[pointerId];
    state.PressCanvas.Reset(hit.HitCanvas);
    state.PressScreen = screenPixels;
    state.PressPosition = hit.CanvasPosition;
    state.LastPosition = hit.CanvasPosition;
    state.Down.Reset(FindHandler<IPointerDownHandler>(hit.HitGraphic));
    state.Click.Reset(FindHandler<IPointerClickHandler>(hit.HitGraphic));
    state.Drag.Reset(FindHandler<IDragHandler>(hit.HitGraphic));

    Component* selectable = FindHandler<ISelectHandler>(hit.HitGraphic);
    // Pressing where no select handler is found clears the selection. This comes before
    // OnPointerDown.
    SetSelected(selectable ? &selectable->GetObject() : nullptr);

    const PointerEvent event = MakeEvent(pointerId, state, screenPixels, hit);
    Send<IPointerDownHandler>(state.Down, "OnPointerDown",
                              [&](IPointerDownHandler& h) { h.OnPointerDown(event); });
}

void UiEventSystem::PointerMove(int pointerId, const glm::vec2& screenPixels) {
    auto it = m_pointers.find(pointerId);
    if (it == m_pointers.end()) {
        return;
    }
    PointerState& state = it->second;
    if (!state.Drag.GetAlive()) {
        state.LastScreen = screenPixels;
        return;
    }
    const Hit hit = Raycast(screenPixels);
    if (!state.Dragging) {
        // LastScreen stays put below the threshold, so no movement is lost to the drag. With a
        // threshold of 10, a press at x = 100 and moves to 106 and 112, the first move is dropped;
        // the second sends OnBeginDrag at 100, then OnDrag at 112 with all 12 pixels in its delta,
        // in canvas units.
        if (glm::length(screenPixels - state.PressScreen) < m_dragThreshold) {
            return;
        }
        state.Dragging = true;
        Component* drag = state.Drag.Get();
        // An object with only a click handler counts as pressed too, so it also loses its click
        // when another object takes the drag.
        Component* press = state.Down.Get() ? state.Down.Get() : state.Click.Get();
        if (press && &press->GetObject() != &drag->GetObject()) {
            // The drag takes the press over: the pressed object is released and will not be clicked.
            const PointerEvent up = MakeEvent(pointerId, state, state.LastScreen, hit);
            Send<IPointerUpHandler>(state.Down, "OnPointerUp",
                                    [&](IPointerUpHandler& h) { h.OnPointerUp(up); });
            state.UpSent = true;
            state.EligibleForClick = false;
        }
        PointerEvent begin = MakeEvent(pointerId, state, state.LastScreen, hit);
        begin.Dragging = true;
        Send<IBeginDragHandler>(state.Drag, "OnBeginDrag",
                                [&](IBeginDragHandler& h) { h.OnBeginDrag(begin); });
    }
    const PointerEvent event = MakeEvent(pointerId, state, screenPixels, hit);
    Send<IDragHandler>(state.Drag, "OnDrag", [&](IDragHandler& h) { h.OnDrag(event); });
}

void UiEventSystem::PointerUp(int pointerId, const glm::vec2& screenPixels) {
    auto it = m_pointers.find(pointerId);
    if (it == m_pointers.end()) {
        return;
    }
    // Copied and erased before any handler runs, so a handler that calls PointerUp or CancelAll
    // cannot release this press a second time.
    PointerState state = it->second;
    m_pointers.erase(it);
    const Hit hit = Raycast(screenPixels);
    const PointerEvent event = MakeEvent(pointerId, state, screenPixels, hit);
    if (!state.UpSent) {
        Send<IPointerUpHandler>(state.Down, "OnPointerUp",
                                [&](IPointerUpHandler& h) { h.OnPointerUp(event); });
    }
    // The release must be over a graphic whose nearest click handler is the pressed one. A drag
    // handled by the pressed object itself leaves the click eligible.
    if (state.EligibleForClick && state.Click.GetAlive() &&
        FindHandler<IPointerClickHandler>(hit.HitGraphic) == state.Click.Get()) {
        Send<IPointerClickHandler>(state.Click, "OnPointerClick",
                                   [&](IPointerClickHandler& h) { h.OnPointerClick(event); });
    }
    if (state.Dragging) {
        Send<IEndDragHandler>(state.Drag, "OnEndDrag", [&](IEndDragHandler& h) { h.OnEndDrag(event); });
    }
}

void UiEventSystem::CancelAll() {
    // Copied first because PointerUp erases from the map; the look-up below skips pointers that a
    // handler has ended meanwhile.
    std::vector<std::pair<int, glm::vec2>> open;
    for (const auto& [id, state] : m_pointers) {
        open.emplace_back(id, state.LastScreen);
    }
    for (const auto& [id, screen] : open) {
        auto it = m_pointers.find(id);
        if (it != m_pointers.end()) {
            // Up and end drag are still sent, but no click.
            it->second.EligibleForClick = false;
            PointerUp(id, screen);
        }
    }
}

void UiEventSystem::SetSelected(SceneObject* object) {
    SceneObject* old = m_selected.Get();
    if (old == object) {
        return;
    }
    // Stored before anyone is told, so handlers calling Selected() already get the new object, and
    // selecting it again from inside one returns at once.
    m_selected.Reset(object);
    auto tell = [](SceneObject* o, bool selected) {
        if (!o) {
            return;
        }
        for (const auto& component : o->Components()) {
            auto* handler = dynamic_cast<ISelectHandler*>(component.get());
            if (!handler || !component->IsActiveAndEnabled()) {
                continue;
            }
            try {
                selected ? handler->OnSelect() : handler->OnDeselect();
            } catch (...) {
                Scene::ReportHookError(*component, selected ? "OnSelect" : "OnDeselect",
                                       std::current_exception());
            }
        }
    };
    tell(old, false);
    tell(object, true);
}

}  // namespace engine
