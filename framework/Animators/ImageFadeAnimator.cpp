// The image colour animator.
#include "framework/Animators/ImageFadeAnimator.h"

#include "engine/tween/Tweens.h"

namespace Corvane {

// Fades by tween or by a direct write, with each path first asking m_image whether the image is
// still alive. The tweened pair passes its callback on to Animate, while the immediate pair calls
// it directly.
void ImageFadeAnimator::ShowCallback(Action callback) {
    if (engine::UiImage* image = m_image.GetAlive()) {
        m_tween = Animate(engine::Tweens::Color(*image, m_showColor.ToVec4(), m_showDuration), m_showEasing,
                          std::move(callback));
        // Has to follow the assignment above, because the loops are set on the tween that m_tween
        // holds at this moment.
        m_loop.Apply(m_tween);
    }
}

void ImageFadeAnimator::HideCallback(Action callback) {
    if (engine::UiImage* image = m_image.GetAlive()) {
        Animate(engine::Tweens::Color(*image, m_hideColor.ToVec4(), m_hideDuration), m_hideEasing,
                std::move(callback));
    }
}

AnimatorElement& ImageFadeAnimator::ShowImmediately(Action callback) {
    if (engine::UiImage* image = m_image.GetAlive()) {
        image->SetColor(m_showColor.ToVec4());
    }
    // Outside the image check, so the caller hears back even when the image is gone; ShowCallback
    // drops the callback in that case.
    Invoke(callback);
    SetState(AnimatorState::Showed);
    return *this;
}

AnimatorElement& ImageFadeAnimator::HideImmediately(Action callback) {
    if (engine::UiImage* image = m_image.GetAlive()) {
        image->SetColor(m_hideColor.ToVec4());
    }
    Invoke(callback);
    Kill();
    return *this;
}

void ImageFadeAnimator::Kill() {
    BaseAnimator::Kill();
    m_tween.Kill();
}

}  // namespace Corvane
