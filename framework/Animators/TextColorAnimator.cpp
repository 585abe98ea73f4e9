// The text colour animator.
#include "framework/Animators/TextColorAnimator.h"

#include "engine/tween/Tweens.h"

namespace Corvane {

// Moves a text's colour to one of two authored colours, by tween or at once. Both tweened paths
// store their handle in `m_activeTween`, which `Kill` stops in addition to what the base class
// does. The immediate paths report even when the text is gone.
void TextColorAnimator::ShowCallback(Action callback) {
    if (engine::Text* text = m_text.GetAlive()) {
        m_activeTween = Animate(engine::Tweens::Color(*text, m_endColor.ToVec4(), m_showDuration),
                                m_showEasing, std::move(callback));
    }
}

void TextColorAnimator::HideCallback(Action callback) {
    if (engine::Text* text = m_text.GetAlive()) {
        m_activeTween = Animate(engine::Tweens::Color(*text, m_startColor.ToVec4(), m_hideDuration),
                                m_showEasing, std::move(callback));
    }
}

AnimatorElement& TextColorAnimator::ShowImmediately(Action callback) {
    if (engine::Text* text = m_text.GetAlive()) {
        text->SetColor(m_endColor.ToVec4());
    }
    Invoke(callback);
    SetState(AnimatorState::Showed);
    return *this;
}

AnimatorElement& TextColorAnimator::HideImmediately(Action callback) {
    if (engine::Text* text = m_text.GetAlive()) {
        text->SetColor(m_startColor.ToVec4());
    }
    // Stops a colour tween started earlier, so it is no longer running when the callback is
    // called.
    Kill();
    Invoke(callback);
    // The callback may itself have started this animator again; the second kill ends that too.
    Kill();
    return *this;
}

void TextColorAnimator::Kill() {
    BaseAnimator::Kill();
    m_activeTween.Kill();
}

}  // namespace Corvane
