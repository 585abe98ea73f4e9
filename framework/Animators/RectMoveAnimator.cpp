// The anchored-position animator that keeps its tween.
#include "framework/Animators/RectMoveAnimator.h"

#include "engine/tween/Tweens.h"

namespace Corvane {

// Slides a canvas rect between two anchored points and stores each new tween in the same field, so
// Kill and the tween accessor reach the latest one. Without a living rect the animated calls start
// nothing and leave the callback uncalled, whereas the immediate calls skip the move but still
// invoke it.
void RectMoveAnimator::ShowCallback(Action callback) {
    if (engine::RectTransform* rect = m_rectTransform.GetAlive()) {
        m_activeTween = Animate(engine::Tweens::AnchorPos(*rect, glm::vec2(m_resultPosition), m_showDuration),
                                m_showEasing, std::move(callback));
    }
}

void RectMoveAnimator::HideCallback(Action callback) {
    if (engine::RectTransform* rect = m_rectTransform.GetAlive()) {
        m_activeTween = Animate(engine::Tweens::AnchorPos(*rect, glm::vec2(m_startPosition), m_hideDuration),
                                m_hideEasing, std::move(callback));
    }
}

AnimatorElement& RectMoveAnimator::ShowImmediately(Action callback) {
    if (engine::RectTransform* rect = m_rectTransform.GetAlive()) {
        rect->SetAnchoredPosition(glm::vec2(m_resultPosition));
    }
    Invoke(callback);
    SetState(AnimatorState::Showed);
    return *this;
}

AnimatorElement& RectMoveAnimator::HideImmediately(Action callback) {
    if (engine::RectTransform* rect = m_rectTransform.GetAlive()) {
        rect->SetAnchoredPosition(glm::vec2(m_startPosition));
    }
    Invoke(callback);
    // Runs after the callback, so a move started by the callback is stopped too and the rect stays
    // at the hidden point.
    Kill();
    return *this;
}

void RectMoveAnimator::Kill() {
    BaseAnimator::Kill();
    m_activeTween.Kill();
}

}  // namespace Corvane
