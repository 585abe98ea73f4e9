// An on/off control with a mark that shows while it is on.
#pragma once

#include "engine/base/Object.h"
#include "engine/reactive/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;

/// Flips on each click while interactable. `ValueChangedEvent` tells listeners the new value whenever it
/// changes (not when set to what it already is). The mark graphic is enabled exactly while the toggle is on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool IsOn() const { return m_isOn; }
    void SetIsOn(bool on);
    /// Changes the value and the mark without telling the listeners.
    void SetIsOnWithoutNotify(bool on);
    Event<bool>& ValueChangedEvent() { return m_changed; }
    Toggle& SetMark(Graphic& mark);

    void OnPointerClick(const PointerEvent& event) override;
    void OnCreated() override;

    template <class V>
    void VisitFields(V& v) {
        Selectable::VisitFields(v);
        v("m_isOn", m_isOn);
        v("m_mark", m_mark);
    }

private:
    void UpdateMark();

    Ref<Graphic> m_mark;
    Event<bool> m_changed;
    bool m_isOn = true;
};

}  // namespace engine
