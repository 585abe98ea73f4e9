// The anchors animator.
#include "framework/Animators/AnchorsUIAnimator.h"

#include "engine/tween/Tweens.h"

namespace Corvane {

void AnchorsUIAnimator::Animate(const glm::vec2& min, const glm::vec2& max, Action callback) {
    engine::RectTransform* rect = m_rectTransform.GetAlive();
    // Tested before the rect, so an empty mask, which is the default, reports even when no rect is
    // set.
    if (!Has(Anchors::Min) && !Has(Anchors::Max)) {
        // Nothing to move: report at once rather than never.
        Invoke(callback);
        return;
    }
    if (!rect) {
        return;
    }
    if (Has(Anchors::Min)) {
        // The callback is passed on without being moved, because the maximum anchor's tween may
        // need it too.
        m_minTween = BaseAnimator::Animate(engine::Tweens::AnchorMin(*rect, min, m_showDuration),
                                           m_showEasing, callback);
    }
    if (Has(Anchors::Max)) {
        m_maxTween = BaseAnimator::Animate(engine::Tweens::AnchorMax(*rect, max, m_showDuration),
                                           m_showEasing, callback);
    }
}

void AnchorsUIAnimator::ShowCallback(Action callback) {
    Animate(m_minResultSize, m_maxResultSize, std::move(callback));
}

void AnchorsUIAnimator::HideCallback(Action callback) {
    Animate(m_minStartSize, m_maxStartSize, std::move(callback));
}

AnimatorElement& AnchorsUIAnimator::ShowImmediately(Action callback) {
    // Without a live rect the anchors are skipped, but the callback still runs and the state still
    // changes.
    if (engine::RectTransform* rect = m_rectTransform.GetAlive()) {
        rect->SetAnchors(m_minResultSize, m_maxResultSize);
    }
    Invoke(callback);
    SetState(AnimatorState::Showed);
    return *this;
}

AnimatorElement& AnchorsUIAnimator::HideImmediately(Action callback) {
    if (engine::RectTransform* rect = m_rectTransform.GetAlive()) {
        rect->SetAnchors(m_minStartSize, m_maxStartSize);
    }
    // The callback runs before `Kill`, so tweens started inside it on this animator are stopped
    // right after.
    Invoke(callback);
    Kill();
    return *this;
}

// The two anchor tweens are held by this class, so they are stopped here in addition to what the
// base class stops.
void AnchorsUIAnimator::Kill() {
    BaseAnimator::Kill();
    m_minTween.Kill();
    m_maxTween.Kill();
}

}  // namespace Corvane
