// A pressable control that tells its listeners when it is clicked.
#pragma once

#include "engine/reactive/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

/// Raises `ClickEvent` when clicked while interactable (and its object active and itself enabled).
class Button : public Selectable, public IPointerClickHandler {
public:
    /// Click listeners, in subscription order.
    Event<>& ClickEvent() { return m_click; }
    /// Clicks as a pointer would: nothing happens when the button cannot be interacted with.
    void Click();

    void OnPointerClick(const PointerEvent& event) override;

private:
    Event<> m_click;
};

}  // namespace engine
