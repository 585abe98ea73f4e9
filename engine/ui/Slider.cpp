/*
 * Keeps one number in its range and shows it by moving the anchors of the fill and handle rects.
 * Value and range setters end in Set, which clamps, stores, moves the rects and then tells
 * listeners. Pointer input becomes a fraction along the track and goes through SetNormalizedValue,
 * so it is rounded and reported just like a value set from code.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

Slider& Slider::SetMinValue(float min) {
    if (!std::isnan(min)) {
        m_min = min;
    }
    Set(m_value, true);
    return *this;
}

Slider& Slider::SetMaxValue(float max) {
    if (!std::isnan(max)) {
        m_max = max;
    }
    Set(m_value, true);
    return *this;
}

Slider& Slider::SetWholeNumbers(bool whole) {
    m_wholeNumbers = whole;
    Set(m_value, true);
    return *this;
}

Slider& Slider::SetDirection(Direction direction) {
    m_direction = direction;
    UpdateVisuals();
    return *this;
}

float Slider::ClampValue(float value) const {
    // std::clamp needs its lower bound first, so a range given as 10 to 0 is sorted here.
    float clamped = std::clamp(value, std::min(m_min, m_max), std::max(m_min, m_max));
    if (m_wholeNumbers) {
        clamped = std::nearbyint(clamped);
    }
    return clamped;
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void Slider::Set(float value, bool notify) {
    if (std::isnan(value)) {
        return;  // kept as it is: a value that is not a number would stick and be reported forever
    }
    const float next = ClampValue(value);
    const bool changed = next != m_value;
    m_value = next;
    // The value and the rects are up to date before listeners run, so a listener that reads the
    // slider sees the new state.
    UpdateVisuals();
    if (changed && notify) {
        m_changed.Invoke(m_value);
    }
}

float Slider::NormalizedValue() const {
    if (m_max == m_min) {
        return 0.0f;
    }
    // Works for a range given backwards too: from 10 to 0, a value of 2.5 gives -7.5 / -10 = 0.75.
    return std::clamp((m_value - m_min) / (m_max - m_min), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(m_min + (m_max - m_min) * std::clamp(fraction, 0.0f, 1.0f));
}

Slider& Slider::SetFillRect(RectTransform* fill) {
    m_fill.Reset(fill);
    UpdateVisuals();
    return *this;
}

Slider& Slider::SetHandleRect(RectTransform* handle) {
    m_handle.Reset(handle);
    UpdateVisuals();
    return *this;
}

void Slider::OnCreated() {
    Selectable::OnCreated();
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const bool vertical = m_direction == Direction::BottomToTop || m_direction == Direction::TopToBottom;
    const bool reversed = m_direction == Direction::RightToLeft || m_direction == Direction::TopToBottom;
    const int axis = vertical ? 1 : 0;
    const float n = NormalizedValue();
    if (RectTransform* fill = m_fill.Get()) {
        glm::vec2 min(0.0f);
        glm::vec2 max(1.0f);
        if (reversed) {
            // A reversed fill grows from the far end: at n = 0.25 its anchors span 0.75 to 1.
            min[axis] = 1.0f - n;
        } else {
            max[axis] = n;
        }
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = m_handle.Get()) {
        glm::vec2 min(0.0f);
        glm::vec2 max(1.0f);
        // Equal anchors pin the handle to one point along the track, while the other axis keeps
        // its full 0 to 1 span.
        min[axis] = max[axis] = reversed ? 1.0f - n : n;
        handle->SetAnchors(min, max);
    }
}

void Slider::SetFromPointer(const PointerEvent& event) {
    if (!IsInteractable() || !event.EventCanvas) {
        return;
    }
    RectTransform* track = nullptr;
    for (RectTransform* part : {m_fill.Get(), m_handle.Get()}) {
        if (part && !track) {
            track = dynamic_cast<RectTransform*>(part->Parent());
        }
    }
    if (!track) {
        track = dynamic_cast<RectTransform*>(&GetTransform());
    }
    if (!track) {
        return;
    }
    const glm::mat4 localToCanvas = event.EventCanvas->WorldToCanvasMatrix() * track->LocalToWorldMatrix();
    // Written as a negated >= so that a determinant that is not a number also returns here.
    if (!(std::abs(glm::determinant(localToCanvas)) >= 1e-12f)) {
        return;  // a track scaled to nothing has no place under the pointer
    }
    const glm::mat4 canvasToLocal = glm::inverse(localToCanvas);
    const glm::vec2 local(canvasToLocal * glm::vec4(event.Position, 0.0f, 1.0f));
    const UiRect rect = track->Rect();
    const bool vertical = m_direction == Direction::BottomToTop || m_direction == Direction::TopToBottom;
    const bool reversed = m_direction == Direction::RightToLeft || m_direction == Direction::TopToBottom;
    const int axis = vertical ? 1 : 0;
    if (rect.Size[axis] <= 0) {
        return;
    }
    // On a track that starts at -100 and is 200 long, a local place of 50 gives 0.75, or 0.25 when
    // reversed.
    float n = std::clamp((local[axis] - rect.Position[axis]) / rect.Size[axis], 0.0f, 1.0f);
    if (reversed) {
        n = 1.0f - n;
    }
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    // The base records the press for the tint; the value then jumps to the pointer without waiting
    // for a drag.
    Selectable::OnPointerDown(event);
    SetFromPointer(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    SetFromPointer(event);
}

}  // namespace engine
