// The looping local-move wrapper.
#include "framework/Animators/RepeatLocalMoveAnimator.h"

namespace Corvane {

// Drives a wrapped local-move animator, adding loops to its show and choosing its end position
// before each hide. That end position lives in the wrapped animator: an animated hide leaves
// m_hidePosition there, and it stays until an immediate hide writes back the value remembered
// here. Without a living target the calls return this element and the callback stays uncalled.
void RepeatLocalMoveAnimator::OnCreated() {
    if (LocalMoveAnimator* move = m_moveAnimator.Get()) {
        m_originalHidePosition = move->EndPosition();
    }
}

AnimatorContext RepeatLocalMoveAnimator::Context() const {
    const LocalMoveAnimator* move = m_moveAnimator.Get();
    return move ? move->Context() : AnimatorContext::Default();
}

AnimatorElement& RepeatLocalMoveAnimator::Show(Action callback, float showDelay) {
    if (LocalMoveAnimator* move = m_moveAnimator.GetAlive()) {
        move->Show(std::move(callback), showDelay);
        // Has to follow Show, because the loops go onto the tween which that call leaves active.
        m_loopContext.Apply(move->Tween());
    }
    return *this;
}

AnimatorElement& RepeatLocalMoveAnimator::Hide(Action callback, float hideDelay) {
    if (LocalMoveAnimator* move = m_moveAnimator.GetAlive()) {
        move->SetEndPosition(m_hidePosition);
        move->Hide(std::move(callback), hideDelay);
    }
    return *this;
}

AnimatorElement& RepeatLocalMoveAnimator::ShowImmediately(Action callback) {
    if (LocalMoveAnimator* move = m_moveAnimator.GetAlive()) {
        // Returns the wrapped animator, so a chained call acts on it and not on this wrapper.
        return move->ShowImmediately(std::move(callback));
    }
    return *this;
}

AnimatorElement& RepeatLocalMoveAnimator::HideImmediately(Action callback) {
    if (LocalMoveAnimator* move = m_moveAnimator.GetAlive()) {
        move->SetEndPosition(m_originalHidePosition);
        return move->HideImmediately(std::move(callback));
    }
    return *this;
}

void RepeatLocalMoveAnimator::Kill() {
    if (LocalMoveAnimator* move = m_moveAnimator.GetAlive()) {
        move->Kill();
    }
}

}  // namespace Corvane
