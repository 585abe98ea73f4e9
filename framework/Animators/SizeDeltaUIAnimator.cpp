// The canvas size change.
#include "framework/Animators/SizeDeltaUIAnimator.h"

#include "engine/tween/Tweens.h"

namespace Corvane {

// Changes a canvas rect's size delta between a shown and a hidden size. Each operation asks
// `Rect()` first and touches the size only when it returns one. The tweened paths pass the
// callback on to `Animate`, while the immediate ones call it themselves after the write.
void SizeDeltaUIAnimator::ShowCallback(Action callback) {
    if (engine::RectTransform* rect = Rect()) {
        Animate(engine::Tweens::SizeDelta(*rect, m_resultSize, m_showDuration), m_showEasing,
                std::move(callback));
    }
}

void SizeDeltaUIAnimator::HideCallback(Action callback) {
    if (engine::RectTransform* rect = Rect()) {
        Animate(engine::Tweens::SizeDelta(*rect, m_startSize, m_showDuration), m_hideEasing,
                std::move(callback));
    }
}

void SizeDeltaUIAnimator::ShowImmediately(Action callback) {
    if (engine::RectTransform* rect = Rect()) {
        rect->SetSizeDelta(m_resultSize);
    }
    // Stands outside the check, so the caller hears back even without a rect.
    Invoke(callback);
}

void SizeDeltaUIAnimator::HideImmediately(Action callback) {
    if (engine::RectTransform* rect = Rect()) {
        rect->SetSizeDelta(m_startSize);
    }
    Invoke(callback);
}

}  // namespace Corvane
