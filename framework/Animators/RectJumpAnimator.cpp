// The anchored-position jump animator.
#include "framework/Animators/RectJumpAnimator.h"

#include "engine/tween/Tweens.h"

namespace Corvane {

// Moves a canvas rect between two anchored points, in hops when animated and in one step when
// immediate. The animated directions share Jump and the immediate ones share Place, so each pair
// differs only in the point passed. Jump keeps its tween for Kill to stop; without a living rect
// it starts nothing and leaves the callback uncalled.
void RectJumpAnimator::Jump(const glm::vec3& to, Action callback) {
    if (engine::RectTransform* rect = m_rectTransform.GetAlive()) {
        m_activeTween = Animate(engine::Tweens::JumpAnchorPos(*rect, glm::vec2(to), m_jumpPower, m_totalJumps,
                                                              m_showDuration, m_snapping),
                                m_showEasing, std::move(callback));
    }
}

void RectJumpAnimator::Place(const glm::vec3& at) {
    if (engine::RectTransform* rect = m_rectTransform.GetAlive()) {
        rect->SetAnchoredPosition(glm::vec2(at));
    }
}

void RectJumpAnimator::ShowCallback(Action callback) {
    Jump(m_startPosition, std::move(callback));
}

void RectJumpAnimator::HideCallback(Action callback) {
    Jump(m_endPosition, std::move(callback));
}

AnimatorElement& RectJumpAnimator::ShowImmediately(Action callback) {
    Place(m_startPosition);
    Invoke(callback);
    SetState(AnimatorState::Showed);
    return *this;
}

AnimatorElement& RectJumpAnimator::HideImmediately(Action callback) {
    Place(m_endPosition);
    Kill();
    Invoke(callback);
    // Stops a jump the callback itself may have started, which would carry the rect off the hidden
    // point.
    Kill();
    return *this;
}

void RectJumpAnimator::Kill() {
    BaseAnimator::Kill();
    m_activeTween.Kill();
}

}  // namespace Corvane
