// Flips an animated element between shown and hidden.
#pragma once

#include "engine/core/Component.h"
#include "framework/Animators/AnimatorElement.h"

namespace Quellar::Scripts {

/// Holds a shown-or-hidden state, `m_defaultState` at creation, and sets `m_target` to it on each
/// toggle (shown when true).
class AnimatorToggler : public engine::Component {
public:
    void Toggle();
    void ToggleAnimated();
    bool State() const { return m_state; }
    AnimatorToggler& SetTarget(Corvane::AnimatorElement& target) {
        m_target = engine::Ref<Corvane::AnimatorElement>(target);
        return *this;
    }
    /// The state at creation.
    AnimatorToggler& SetDefaultState(bool state) {
        m_defaultState = state;
        return *this;
    }

    void OnCreated() override { m_state = m_defaultState; }

    template <class V>
    void VisitFields(V& v) {
        v("m_target", m_target);
        v("m_defaultState", m_defaultState);
    }

private:
    void Flip(bool animate);

    engine::Ref<Corvane::AnimatorElement> m_target;
    bool m_defaultState = true;
    bool m_state = true;
};

}  // namespace Quellar::Scripts
