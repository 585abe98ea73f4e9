// The animator that swaps its target's show and hide.
#include "framework/Animators/ReverseBehaviourAnimator.h"

#include <utility>

namespace Corvane {

// Answers each request with the opposite one on a target element. The callback is moved along, so
// it is the target that reports, and the animated calls ask the target for a delay of 0. Without a
// living target nothing is started and the callback stays uncalled.
void ReverseBehaviourAnimator::ShowCallback(Action callback) {
    if (AnimatorElement* target = m_target.GetAlive()) {
        target->Hide(std::move(callback), 0.0f);
    }
}

void ReverseBehaviourAnimator::HideCallback(Action callback) {
    if (AnimatorElement* target = m_target.GetAlive()) {
        target->Show(std::move(callback), 0.0f);
    }
}

AnimatorElement& ReverseBehaviourAnimator::ShowImmediately(Action callback) {
    if (AnimatorElement* target = m_target.GetAlive()) {
        return target->HideImmediately(std::move(callback));
    }
    return *this;
}

AnimatorElement& ReverseBehaviourAnimator::HideImmediately(Action callback) {
    if (AnimatorElement* target = m_target.GetAlive()) {
        return target->ShowImmediately(std::move(callback));
    }
    return *this;
}

}  // namespace Corvane
