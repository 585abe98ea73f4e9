// A control that picks a value between a minimum and a maximum by dragging along a track.
#pragma once

#include "engine/base/Object.h"
#include "engine/base/EnumNames.h"
#include "engine/reactive/Event.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

/// The value always lies between `MinValue` and `MaxValue` (whichever order they are in) and, with whole
/// numbers, is rounded to the nearest integer (halves to even). `ValueChangedEvent` fires whenever the
/// stored value changes, also when a new range clamps it. Pressing or dragging while interactable sets
/// the value from the pointer's place along the track: the fill rect's parent, else the handle's parent,
/// else the slider's own rect (a track scaled to nothing leaves the value alone). The fill rect's anchors
/// and the handle's anchors follow the value. A value or range end that is not a number is ignored.
class Slider : public Selectable, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float MinValue() const { return m_min; }
    Slider& SetMinValue(float min);
    float MaxValue() const { return m_max; }
    Slider& SetMaxValue(float max);
    bool WholeNumbers() const { return m_wholeNumbers; }
    Slider& SetWholeNumbers(bool whole);
    Direction GetDirection() const { return m_direction; }
    Slider& SetDirection(Direction direction);

    float Value() const { return m_value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// The value as a fraction of the range, 0 to 1.
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction);
    Event<float>& ValueChangedEvent() { return m_changed; }

    Slider& SetFillRect(RectTransform* fill);
    Slider& SetHandleRect(RectTransform* handle);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnCreated() override;

    /// Authored fields; the fill and handle are rect transforms of the same template.
    template <class V>
    void VisitFields(V& v) {
        Selectable::VisitFields(v);
        v("m_minValue", m_min);
        v("m_maxValue", m_max);
        v("m_wholeNumbers", m_wholeNumbers);
        v("m_direction", m_direction);
        v("m_value", m_value);
        v("m_fillRect", m_fill);
        v("m_handleRect", m_handle);
    }
    /// An authored value is clamped (and rounded) into the range as `SetValue` does it.
    void OnFieldsRead() { m_value = ClampValue(m_value); }

private:
    float ClampValue(float value) const;
    void Set(float value, bool notify);
    void UpdateVisuals();
    void SetFromPointer(const PointerEvent& event);

    float m_min = 0.0f;
    float m_max = 1.0f;
    float m_value = 0.0f;
    bool m_wholeNumbers = false;
    Direction m_direction = Direction::LeftToRight;
    Ref<RectTransform> m_fill;
    Ref<RectTransform> m_handle;
    Event<float> m_changed;
};
QUELLAR_ENUM_NAMES(Slider::Direction, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

}  // namespace engine
