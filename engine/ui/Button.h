// A pressable control that tells its listeners when it is clicked.
#pragma once

#include "engine/data/EventList.h"
#include "engine/reactive/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

/// Raises `ClickEvent` when clicked while interactable (and its object active and itself enabled): the
/// authored click list `m_onClick` runs first, then the listeners added in code.
class Button : public Selectable, public IPointerClickHandler {
public:
    /// Click listeners, in subscription order.
    Event<>& ClickEvent() { return m_click; }
    /// The authored calls a click makes (named methods on the template's own objects).
    EventList& OnClickCalls() { return m_onClick; }
    /// Clicks as a pointer would: nothing happens when the button cannot be interacted with.
    void Click();

    void OnPointerClick(const PointerEvent& event) override;

    template <class V>
    void VisitFields(V& v) {
        Selectable::VisitFields(v);
        v("m_onClick", m_onClick);
    }

private:
    Event<> m_click;
    EventList m_onClick;
};

}  // namespace engine
