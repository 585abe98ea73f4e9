// Wraps a rect-move animator and loops its show.
#pragma once

#include <cstdint>

#include "engine/tween/TweenCore.h"
#include "framework/Animators/AnimatorElement.h"
#include "framework/Animators/RectMoveAnimator.h"

namespace Corvane {

/// Shows through `m_rectMove` and sets `m_loops` of `m_loopType` on the tween that is active right after,
/// so a show waiting for a delay gets no loops. Hide kills the wrapped animator first. Its state is the
/// wrapped animator's.
class RepeatRectMove : public AnimatorElement {
public:
    AnimatorContext Context() const override;
    AnimatorElement& Show(Action callback, float showDelay) override;
    AnimatorElement& Hide(Action callback, float hideDelay) override;
    AnimatorElement& ShowImmediately(Action callback) override;
    AnimatorElement& HideImmediately(Action callback) override;
    void Kill() override;

    void SetRectMove(RectMoveAnimator& animator) { m_rectMove = engine::Ref<RectMoveAnimator>(animator); }

    template <class V>
    void VisitFields(V& v) {
        v("m_rectMove", m_rectMove);
        v("m_loops", m_loops);
        v("m_loopType", m_loopType);
    }

private:
    engine::Ref<RectMoveAnimator> m_rectMove;
    int32_t m_loops = 0;
    engine::LoopType m_loopType = engine::LoopType::Restart;
};

}  // namespace Corvane
