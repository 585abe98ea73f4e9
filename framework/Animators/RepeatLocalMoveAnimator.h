// Wraps a local-move animator and loops its show.
#pragma once

#include <glm/glm.hpp>

#include "framework/Animators/AnimatorElement.h"
#include "framework/Animators/LocalMoveAnimator.h"
#include "framework/Animators/LoopContext.h"

namespace Corvane {

/// Shows through `m_moveAnimator` and applies `m_loopContext` to the tween that is active right after, so a
/// show waiting for a delay gets no loops. Hide sets the wrapped animator's end position to
/// `m_hidePosition` first; the immediate hide puts back the end position it had when this component was
/// created. Its state is the wrapped animator's.
class RepeatLocalMoveAnimator : public AnimatorElement {
public:
    AnimatorContext Context() const override;
    AnimatorElement& Show(Action callback, float showDelay) override;
    AnimatorElement& Hide(Action callback, float hideDelay) override;
    AnimatorElement& ShowImmediately(Action callback) override;
    AnimatorElement& HideImmediately(Action callback) override;
    void Kill() override;
    void OnCreated() override;

    void SetMoveAnimator(LocalMoveAnimator& animator) {
        m_moveAnimator = engine::Ref<LocalMoveAnimator>(animator);
        m_originalHidePosition = animator.EndPosition();
    }

    template <class V>
    void VisitFields(V& v) {
        v("m_moveAnimator", m_moveAnimator);
        v("m_hidePosition", m_hidePosition);
        v("m_loopContext", m_loopContext);
    }

private:
    engine::Ref<LocalMoveAnimator> m_moveAnimator;
    glm::vec3 m_hidePosition{0.0f};
    LoopContext m_loopContext;
    glm::vec3 m_originalHidePosition{0.0f};
};

}  // namespace Corvane
