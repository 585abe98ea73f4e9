// The canvas anchored-position move.
#include "framework/Animators/MoveUIAnimator.h"

#include "engine/tween/Tweens.h"

namespace Corvane {

// Carries the tweened show and hide, while Place carries the immediate ones; both look the rect up
// anew on each call. Without a rect the callback given here is dropped, but the immediate
// operations still call theirs.
void MoveUIAnimator::MoveTo(const glm::vec3& to, float duration, engine::Ease ease, Action callback) {
    if (engine::RectTransform* rect = Rect()) {
        Animate(engine::Tweens::AnchorPos(*rect, glm::vec2(to), duration), ease, std::move(callback));
    }
}

void MoveUIAnimator::Place(const glm::vec3& at) {
    if (engine::RectTransform* rect = Rect()) {
        // Drops z just as MoveTo does, so (10, 20, 5) is placed at (10, 20), the same point the
        // tween aims for.
        rect->SetAnchoredPosition(glm::vec2(at));
    }
}

void MoveUIAnimator::ShowCallback(Action callback) {
    MoveTo(m_resultPosition, m_showDuration, m_showEasing, std::move(callback));
}

void MoveUIAnimator::HideCallback(Action callback) {
    MoveTo(m_startPosition, m_hideDuration, m_hideEasing, std::move(callback));
}

void MoveUIAnimator::ShowImmediately(Action callback) {
    Place(m_resultPosition);
    Invoke(callback);
}

void MoveUIAnimator::HideImmediately(Action callback) {
    Place(m_startPosition);
    Invoke(callback);
}

}  // namespace Corvane
