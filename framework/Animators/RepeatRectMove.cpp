// The looping rect-move wrapper.
#include "framework/Animators/RepeatRectMove.h"

#include "framework/Animators/LoopContext.h"

namespace Corvane {

// Passes each request on to a wrapped rect-move animator and adds only the loop settings, which go
// onto its tween after Show has been called. The context is read from the wrapped animator, or is
// the default when there is none. Without a living target the calls just return this element.
AnimatorContext RepeatRectMove::Context() const {
    const RectMoveAnimator* move = m_rectMove.Get();
    return move ? move->Context() : AnimatorContext::Default();
}

AnimatorElement& RepeatRectMove::Show(Action callback, float showDelay) {
    if (RectMoveAnimator* move = m_rectMove.GetAlive()) {
        move->Show(std::move(callback), showDelay);
        LoopContext{m_loops, m_loopType}.Apply(move->Tween());
    }
    return *this;
}

AnimatorElement& RepeatRectMove::Hide(Action callback, float hideDelay) {
    if (RectMoveAnimator* move = m_rectMove.GetAlive()) {
        // Hiding overwrites the stored tween without killing it in HideCallback, so a looping show
        // is stopped here while the handle still points at it.
        move->Kill();
        move->Hide(std::move(callback), hideDelay);
    }
    return *this;
}

AnimatorElement& RepeatRectMove::ShowImmediately(Action callback) {
    if (RectMoveAnimator* move = m_rectMove.GetAlive()) {
        return move->ShowImmediately(std::move(callback));
    }
    return *this;
}

AnimatorElement& RepeatRectMove::HideImmediately(Action callback) {
    if (RectMoveAnimator* move = m_rectMove.GetAlive()) {
        return move->HideImmediately(std::move(callback));
    }
    return *this;
}

void RepeatRectMove::Kill() {
    if (RectMoveAnimator* move = m_rectMove.GetAlive()) {
        move->Kill();
    }
}

}  // namespace Corvane
