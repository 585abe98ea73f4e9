// The one-axis size animator.
#include "framework/Animators/ConformSizeDeltaUIAnimator.h"

#include "engine/tween/Tweens.h"

namespace Corvane {

// Animates one axis of a rect's size. Both the tweened and the immediate operations pass through
// this method, which reads the current size and replaces one component: with axis Y, a size of
// (200, 50) and a value of 120, the target is (200, 120).
glm::vec2 ConformSizeDeltaUIAnimator::Target(const engine::RectTransform& rect, float value) const {
    const glm::vec2 current = rect.SizeDelta();
    return m_axis == Axis::X ? glm::vec2(value, current.y) : glm::vec2(current.x, value);
}

void ConformSizeDeltaUIAnimator::ShowCallback(Action callback) {
    // When the rect is gone no tween starts, so the callback is not called either.
    if (engine::RectTransform* rect = m_rectTransform.GetAlive()) {
        Animate(engine::Tweens::SizeDelta(*rect, Target(*rect, m_resultSize), m_showDuration), m_showEasing,
                std::move(callback));
    }
}

void ConformSizeDeltaUIAnimator::HideCallback(Action callback) {
    if (engine::RectTransform* rect = m_rectTransform.GetAlive()) {
        Animate(engine::Tweens::SizeDelta(*rect, Target(*rect, m_startSize), m_showDuration), m_hideEasing,
                std::move(callback));
    }
}

AnimatorElement& ConformSizeDeltaUIAnimator::ShowImmediately(Action callback) {
    if (engine::RectTransform* rect = m_rectTransform.GetAlive()) {
        rect->SetSizeDelta(Target(*rect, m_resultSize));
    }
    // Outside the rect check, so unlike the animated show this one calls the callback and sets the
    // state even without a rect.
    Invoke(callback);
    SetState(AnimatorState::Showed);
    return *this;
}

AnimatorElement& ConformSizeDeltaUIAnimator::HideImmediately(Action callback) {
    if (engine::RectTransform* rect = m_rectTransform.GetAlive()) {
        rect->SetSizeDelta(Target(*rect, m_startSize));
    }
    Invoke(callback);
    Kill();
    return *this;
}

}  // namespace Corvane
