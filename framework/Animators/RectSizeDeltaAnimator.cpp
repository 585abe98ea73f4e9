// The canvas size animator.
#include "framework/Animators/RectSizeDeltaAnimator.h"

#include "engine/tween/Tweens.h"

namespace Corvane {

// Resizes a canvas rect, by tween for the animated calls and by a direct write for the immediate
// ones. The tweens are handed to Animate and not stored, so this class holds no handle to a
// running resize. Without a living rect the animated calls leave the callback uncalled.
void RectSizeDeltaAnimator::ShowCallback(Action callback) {
    if (engine::RectTransform* rect = m_rectTransform.GetAlive()) {
        Animate(engine::Tweens::SizeDelta(*rect, m_resultSize, m_showDuration), m_showEasing,
                std::move(callback));
    }
}

void RectSizeDeltaAnimator::HideCallback(Action callback) {
    if (engine::RectTransform* rect = m_rectTransform.GetAlive()) {
        Animate(engine::Tweens::SizeDelta(*rect, m_startSize, m_showDuration), m_hideEasing,
                std::move(callback));
    }
}

AnimatorElement& RectSizeDeltaAnimator::ShowImmediately(Action callback) {
    if (engine::RectTransform* rect = m_rectTransform.GetAlive()) {
        rect->SetSizeDelta(m_resultSize);
    }
    // Outside the rect check, so the callback and the state change happen even when the rect is
    // gone.
    Invoke(callback);
    SetState(AnimatorState::Showed);
    return *this;
}

AnimatorElement& RectSizeDeltaAnimator::HideImmediately(Action callback) {
    if (engine::RectTransform* rect = m_rectTransform.GetAlive()) {
        rect->SetSizeDelta(m_startSize);
    }
    Invoke(callback);
    Kill();
    return *this;
}

}  // namespace Corvane
