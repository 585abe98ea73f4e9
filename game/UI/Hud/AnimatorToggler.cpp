// Flips an animated element between shown and hidden.
#include "game/UI/Hud/AnimatorToggler.h"

#include "framework/Animators/AnimatorsExtension.h"

namespace Quellar::Scripts {

void AnimatorToggler::Toggle() {
    Flip(false);
}

void AnimatorToggler::ToggleAnimated() {
    Flip(true);
}

void AnimatorToggler::Flip(bool animate) {
    m_state = !m_state;
    if (Corvane::AnimatorElement* target = m_target.Get()) {
        Corvane::AnimatorsExtension::SetElementState(*target, m_state, animate);
    }
}

}  // namespace Quellar::Scripts
