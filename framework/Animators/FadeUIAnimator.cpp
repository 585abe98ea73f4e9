// The canvas image fade.
#include "framework/Animators/FadeUIAnimator.h"

#include "engine/tween/Tweens.h"

namespace Corvane {

// Fades an image by tweening its colour between two authored byte colours, which ToVec4 scales to
// the 0 to 1 range: a byte of 51 becomes 0.2.
void FadeUIAnimator::ShowCallback(Action callback) {
    if (engine::UiImage* image = m_image.GetAlive()) {
        Animate(engine::Tweens::Color(*image, m_showColor.ToVec4(), m_showDuration), m_showEasing,
                std::move(callback));
    }
}

void FadeUIAnimator::HideCallback(Action callback) {
    if (engine::UiImage* image = m_image.GetAlive()) {
        Animate(engine::Tweens::Color(*image, m_hideColor.ToVec4(), m_hideDuration), m_hideEasing,
                std::move(callback));
    }
}

void FadeUIAnimator::ShowImmediately(Action callback) {
    if (engine::UiImage* image = m_image.GetAlive()) {
        image->SetColor(m_showColor.ToVec4());
    }
    // Runs even when the image is gone, whereas the animated hooks then drop the callback.
    Invoke(callback);
}

// The base Show calls this with a null callback, so an animated show starts from the hide colour.
void FadeUIAnimator::HideImmediately(Action callback) {
    if (engine::UiImage* image = m_image.GetAlive()) {
        image->SetColor(m_hideColor.ToVec4());
    }
    Invoke(callback);
}

}  // namespace Corvane
