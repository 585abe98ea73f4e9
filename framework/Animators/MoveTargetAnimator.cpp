// The move-onto-a-target animator.
#include "framework/Animators/MoveTargetAnimator.h"

#include "framework/Utils/TweenExtensions.h"

namespace Corvane {

// Chases m_target with a tween made by DOMoveTarget instead of one aimed at a fixed point. The
// target must be alive when the show starts; otherwise no tween is made and the callback is
// dropped.
void MoveTargetAnimator::ShowCallback(Action callback) {
    if (engine::Transform* target = m_target.GetAlive()) {
        m_activeTween = Animate(TweenExtensions::DOMoveTarget(GetTransform(), *target, m_showDuration),
                                m_showEasing, std::move(callback));
    }
}

void MoveTargetAnimator::HideCallback(Action callback) {
    // The hide never reports.
    (void)callback;
    m_activeTween.Kill();
}

AnimatorElement& MoveTargetAnimator::ShowImmediately(Action callback) {
    if (engine::Transform* target = m_target.GetAlive()) {
        // Reads the target's position once, so later movement of the target is not followed.
        GetTransform().SetPosition(target->Position());
    }
    Invoke(callback);
    SetState(AnimatorState::Showed);
    return *this;
}

AnimatorElement& MoveTargetAnimator::HideImmediately(Action callback) {
    Kill();
    Invoke(callback);
    // Stops a chase that the callback may have started.
    Kill();
    return *this;
}

void MoveTargetAnimator::Kill() {
    m_activeTween.Kill();
}

}  // namespace Corvane
