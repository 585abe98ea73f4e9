/*
 * A pointer click and a call from code pass the same two checks.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Click() {
    if (IsActiveAndEnabled() && IsInteractable()) {
        m_onClick.Invoke();
        m_click.Invoke();
    }
}

void Button::OnPointerClick(const PointerEvent&) {
    Click();
}

}  // namespace engine
