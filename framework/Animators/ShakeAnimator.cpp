// The rotation shake animator.
#include "framework/Animators/ShakeAnimator.h"

namespace Corvane {

// Starts a rotation shake on show and kills it on hide, with `m_shakeTween` carrying the handle
// from one to the other.
void ShakeAnimator::ShowCallback(Action callback) {
    m_shakeTween =
        engine::Tweens::ShakeRotation(GetTransform(), m_showDuration, m_shakeStrength,
                                      static_cast<float>(m_vibrato), m_randomness, m_fadeOut, m_mode);
    m_shakeTween.SetDelay(m_showDelay).SetLoops(m_loops, m_loopType);
    // A loop count of -1 never completes, so waiting for `OnComplete` would leave the caller
    // without a report.
    if (m_loops == -1) {
        Invoke(callback);
    } else {
        m_shakeTween.OnComplete(WhileAlive(*this, std::move(callback)));
    }
}

void ShakeAnimator::HideCallback(Action callback) {
    m_shakeTween.Kill();
    Invoke(callback);
}

}  // namespace Corvane
