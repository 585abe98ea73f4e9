// The world-position animator.
#include "framework/Animators/MoveAnimator.h"

#include "engine/tween/Tweens.h"

namespace Corvane {

// Tweens or sets the world position of the animator's own transform, so there is no target
// reference to check before acting. Show and hide share m_activeTween, which holds the tween
// started last.
void MoveAnimator::ShowCallback(Action callback) {
    m_activeTween = Animate(engine::Tweens::Move(GetTransform(), m_startPosition, m_showDuration),
                            m_showEasing, std::move(callback));
}

void MoveAnimator::HideCallback(Action callback) {
    // The hide runs with the show's duration and ease.
    m_activeTween = Animate(engine::Tweens::Move(GetTransform(), m_endPosition, m_showDuration), m_showEasing,
                            std::move(callback));
}

AnimatorElement& MoveAnimator::ShowImmediately(Action callback) {
    GetTransform().SetPosition(m_startPosition);
    Invoke(callback);
    SetState(AnimatorState::Showed);
    return *this;
}

AnimatorElement& MoveAnimator::HideImmediately(Action callback) {
    GetTransform().SetPosition(m_endPosition);
    // Ends the move held in m_activeTween, which would otherwise go on pulling the object away
    // from the end point just set. The second call does the same for a move started by the
    // callback.
    Kill();
    Invoke(callback);
    Kill();
    return *this;
}

void MoveAnimator::Kill() {
    BaseAnimator::Kill();
    m_activeTween.Kill();
}

}  // namespace Corvane
