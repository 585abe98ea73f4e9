// The activation animator.
#include "framework/Animators/SetActiveAnimator.h"

namespace Corvane {

// Turns shown and hidden into the active flag of a target object, with all four operations going
// through `Apply`. When the target is gone only the flag is skipped, and the callback is still
// called.
void SetActiveAnimator::Apply(bool shown) {
    if (engine::SceneObject* target = m_target.GetAlive()) {
        // Inequality of two bools is XOR: shown true with reverse true gives false, so a reversed
        // show deactivates.
        target->SetActive(shown != m_reverseBehaviour);
    }
}

void SetActiveAnimator::ShowCallback(Action callback) {
    Invoke(callback);
    Apply(true);
}

void SetActiveAnimator::HideCallback(Action callback) {
    Invoke(callback);
    Apply(false);
}

AnimatorElement& SetActiveAnimator::ShowImmediately(Action callback) {
    Apply(true);
    Invoke(callback);
    SetState(AnimatorState::Showed);
    return *this;
}

AnimatorElement& SetActiveAnimator::HideImmediately(Action callback) {
    Apply(false);
    Invoke(callback);
    Kill();
    return *this;
}

}  // namespace Corvane
