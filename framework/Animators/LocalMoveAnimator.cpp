// The local-position animator.
#include "framework/Animators/LocalMoveAnimator.h"

#include "engine/tween/Tweens.h"

namespace Corvane {

// Tweens m_target towards one of two local points and keeps the latest tween of either direction
// in m_activeTween for Kill. Without a live target no tween starts and the callback is dropped,
// whereas the immediate pair does not look at the target and calls its callback regardless.
void LocalMoveAnimator::ShowCallback(Action callback) {
    if (engine::Transform* target = m_target.GetAlive()) {
        m_activeTween = Animate(engine::Tweens::LocalMove(*target, m_startPosition, m_showDuration),
                                m_showEasing, std::move(callback));
    }
}

void LocalMoveAnimator::HideCallback(Action callback) {
    if (engine::Transform* target = m_target.GetAlive()) {
        m_activeTween = Animate(engine::Tweens::LocalMove(*target, m_endPosition, m_hideDuration),
                                m_showEasing, std::move(callback));
    }
}

AnimatorElement& LocalMoveAnimator::ShowImmediately(Action callback) {
    GetTransform().SetLocalPosition(m_startPosition);
    Invoke(callback);
    SetState(AnimatorState::Showed);
    return *this;
}

AnimatorElement& LocalMoveAnimator::HideImmediately(Action callback) {
    GetTransform().SetLocalPosition(m_endPosition);
    Kill();
    Invoke(callback);
    // Stops a move that the callback itself has begun, so the animator ends up killed whatever the
    // callback did.
    Kill();
    return *this;
}

void LocalMoveAnimator::Kill() {
    BaseAnimator::Kill();
    m_activeTween.Kill();
}

}  // namespace Corvane
