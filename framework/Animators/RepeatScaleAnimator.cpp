// The pulsing scale animator.
#include "framework/Animators/RepeatScaleAnimator.h"

#include "engine/tween/Tweens.h"

namespace Corvane {

// Pulses the object's scale with one looping tween, whose loops are set once Animate has returned
// it. Show and hide share the m_activeTween handle, so Kill stops whichever of the two was started
// last.
void RepeatScaleAnimator::ShowCallback(Action callback) {
    m_activeTween = Animate(engine::Tweens::Scale(GetTransform(), m_resultScale, m_showDuration),
                            m_showEasing, std::move(callback));
    m_activeTween.SetLoops(m_loops, m_loopType);
}

void RepeatScaleAnimator::HideCallback(Action callback) {
    // The pulse has to stop before its handle is overwritten; left running, it would keep writing
    // the scale against the hide tween.
    m_activeTween.Kill();
    m_activeTween = Animate(engine::Tweens::Scale(GetTransform(), m_hideScale, m_hideDuration), m_hideEasing,
                            std::move(callback));
}

AnimatorElement& RepeatScaleAnimator::ShowImmediately(Action callback) {
    GetTransform().SetLocalScale(m_resultScale);
    Invoke(callback);
    SetState(AnimatorState::Showed);
    return *this;
}

AnimatorElement& RepeatScaleAnimator::HideImmediately(Action callback) {
    GetTransform().SetLocalScale(m_startScale);
    Invoke(callback);
    Kill();
    return *this;
}

void RepeatScaleAnimator::Kill() {
    BaseAnimator::Kill();
    m_activeTween.Kill();
}

}  // namespace Corvane
