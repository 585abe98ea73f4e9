// The local-rotation animator.
#include "framework/Animators/RotateAnimator.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Corvane {

// Turns the object between two local rotations, by tween for the animated calls and by a direct
// write for the immediate ones. The angles are Euler degrees in both cases, which is why the
// immediate calls convert them before setting the rotation.
void RotateAnimator::ShowCallback(Action callback) {
    Animate(engine::Tweens::LocalRotate(GetTransform(), m_resultRotation, m_showDuration,
                                        engine::RotateMode::FastBeyond360),
            m_showEasing, std::move(callback));
}

void RotateAnimator::HideCallback(Action callback) {
    Animate(engine::Tweens::LocalRotate(GetTransform(), m_startRotation, m_hideDuration,
                                        engine::RotateMode::FastBeyond360),
            m_hideEasing, std::move(callback));
}

AnimatorElement& RotateAnimator::ShowImmediately(Action callback) {
    GetTransform().SetLocalRotation(engine::Transform::FromEulerDegrees(m_resultRotation));
    Invoke(callback);
    // Comes after the callback, so Showed replaces any state the callback may have set.
    SetState(AnimatorState::Showed);
    return *this;
}

AnimatorElement& RotateAnimator::HideImmediately(Action callback) {
    GetTransform().SetLocalRotation(engine::Transform::FromEulerDegrees(m_startRotation));
    Invoke(callback);
    Kill();
    return *this;
}

}  // namespace Corvane
