// The anchored-position animator that does not keep its tweens.
#include "framework/Animators/MoveRectAnimator.h"

#include "engine/tween/Tweens.h"

namespace Corvane {

// Slides the rect in m_rectTransform between two points that are stored with three components and
// cut to two on use, so (10, 20, 5) leads to (10, 20). The tweened pair needs a live rect to
// report at all, because the callback travels with the tween.
void MoveRectAnimator::ShowCallback(Action callback) {
    if (engine::RectTransform* rect = m_rectTransform.GetAlive()) {
        Animate(engine::Tweens::AnchorPos(*rect, glm::vec2(m_resultPosition), m_showDuration), m_showEasing,
                std::move(callback));
    }
}

void MoveRectAnimator::HideCallback(Action callback) {
    if (engine::RectTransform* rect = m_rectTransform.GetAlive()) {
        Animate(engine::Tweens::AnchorPos(*rect, glm::vec2(m_startPosition), m_hideDuration), m_hideEasing,
                std::move(callback));
    }
}

AnimatorElement& MoveRectAnimator::ShowImmediately(Action callback) {
    if (engine::RectTransform* rect = m_rectTransform.GetAlive()) {
        rect->SetAnchoredPosition(glm::vec2(m_resultPosition));
    }
    // Reached with or without a live rect, so the caller is not left waiting.
    Invoke(callback);
    SetState(AnimatorState::Showed);
    return *this;
}

AnimatorElement& MoveRectAnimator::HideImmediately(Action callback) {
    if (engine::RectTransform* rect = m_rectTransform.GetAlive()) {
        rect->SetAnchoredPosition(glm::vec2(m_startPosition));
    }
    Invoke(callback);
    // This is the inherited Kill; coming after the callback, it has the last word on the
    // animator's state.
    Kill();
    return *this;
}

}  // namespace Corvane
