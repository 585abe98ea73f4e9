// The local-scale animator.
#include "framework/Animators/ScaleAnimator.h"

#include "engine/tween/Tweens.h"

namespace Corvane {

// Brings the transform's local scale to one of two authored scales, either through a tween or in
// one step. Both tweened paths store their handle in the same `m_tween`, so `Kill` acts on the one
// started last.
void ScaleAnimator::ShowCallback(Action callback) {
    m_tween = Animate(engine::Tweens::Scale(GetTransform(), m_resultScale, m_showDuration), m_showEasing,
                      std::move(callback));
}

void ScaleAnimator::HideCallback(Action callback) {
    m_tween = Animate(engine::Tweens::Scale(GetTransform(), m_startScale, m_hideDuration), m_hideEasing,
                      std::move(callback));
}

AnimatorElement& ScaleAnimator::ShowImmediately(Action callback) {
    GetTransform().SetLocalScale(m_resultScale);
    Invoke(callback);
    SetState(AnimatorState::Showed);
    return *this;
}

AnimatorElement& ScaleAnimator::HideImmediately(Action callback) {
    GetTransform().SetLocalScale(m_startScale);
    Invoke(callback);
    Kill();
    return *this;
}

void ScaleAnimator::Kill() {
    BaseAnimator::Kill();
    // The handle is private to this class, so the base `Kill` cannot reach it and it has to be
    // stopped here.
    m_tween.Kill();
}

}  // namespace Corvane
