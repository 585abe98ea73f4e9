/*
 * Keeps an on/off value and the enabled state of its mark graphic in step, and flips the value on
 * clicks.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (on == m_isOn) {
        return;
    }
    // Value and mark are updated before the listeners run, so they see the new state.
    SetIsOnWithoutNotify(on);
    m_changed.Invoke(m_isOn);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    m_isOn = on;
    UpdateMark();
}

Toggle& Toggle::SetMark(Graphic& mark) {
    m_mark.Reset(&mark);
    UpdateMark();
    return *this;
}

void Toggle::OnCreated() {
    Selectable::OnCreated();
    UpdateMark();
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsActiveAndEnabled() && IsInteractable()) {
        SetIsOn(!m_isOn);
    }
}

void Toggle::UpdateMark() {
    if (Graphic* mark = m_mark.Get()) {
        mark->SetEnabled(m_isOn);
    }
}

}  // namespace engine
