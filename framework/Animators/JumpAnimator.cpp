// The world-position jump animator.
#include "framework/Animators/JumpAnimator.h"

#include "engine/tween/Tweens.h"

namespace Corvane {

// Builds the jump tween for both tweened directions, so hide differs from show only in its end
// point and also runs with the show duration and ease. The callers store the result in
// m_activeTween, which is how Kill reaches it.
engine::Tween JumpAnimator::Jump(const glm::vec3& to, Action callback) {
    return Animate(
        engine::Tweens::Jump(GetTransform(), to, m_jumpPower, m_totalJumps, m_showDuration, m_snapping),
        m_showEasing, std::move(callback));
}

void JumpAnimator::ShowCallback(Action callback) {
    m_activeTween = Jump(m_startPosition, std::move(callback));
}

void JumpAnimator::HideCallback(Action callback) {
    m_activeTween = Jump(m_endPosition, std::move(callback));
}

AnimatorElement& JumpAnimator::ShowImmediately(Action callback) {
    GetTransform().SetPosition(m_startPosition);
    Invoke(callback);
    SetState(AnimatorState::Showed);
    return *this;
}

AnimatorElement& JumpAnimator::HideImmediately(Action callback) {
    GetTransform().SetPosition(m_endPosition);
    Kill();
    Invoke(callback);
    // Runs again because the callback may have started a new jump on this animator; the first call
    // has already stopped the earlier one.
    Kill();
    return *this;
}

void JumpAnimator::Kill() {
    BaseAnimator::Kill();
    m_activeTween.Kill();
}

}  // namespace Corvane
