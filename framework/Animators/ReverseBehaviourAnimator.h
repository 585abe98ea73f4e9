// An animated element that swaps the show and the hide of its target.
#pragma once

#include "framework/Animators/BaseAnimator.h"

namespace Corvane {

/// Showing it hides `m_target` (after first snapping the target to shown), and hiding it shows the
/// target. The immediate operations return the target and leave this animator's own state alone.
class ReverseBehaviourAnimator : public BaseAnimator {
public:
    AnimatorElement& ShowImmediately(Action callback) override;
    AnimatorElement& HideImmediately(Action callback) override;
    void ShowCallback(Action callback) override;
    void HideCallback(Action callback) override;

    AnimatorElement* Target() const { return m_target.Get(); }
    void SetTarget(AnimatorElement& target) { m_target = engine::Ref<AnimatorElement>(target); }

    template <class V>
    void VisitFields(V& v) {
        BaseAnimator::VisitFields(v);
        v("m_target", m_target);
    }

private:
    engine::Ref<AnimatorElement> m_target;
};

}  // namespace Corvane
