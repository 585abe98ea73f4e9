// Moves its own object onto a transform that may itself be moving.
#pragma once

#include "engine/core/Transform.h"
#include "framework/Animators/BaseAnimator.h"

namespace Corvane {

/// Show lands on `m_target` over the show duration and ease, following it while it moves. Hide kills that
/// move and never reports. Its `Kill` stops only the move (the delay and the state are left).
class MoveTargetAnimator : public BaseAnimator {
public:
    /// Puts the object on the target's position.
    AnimatorElement& ShowImmediately(Action callback) override;
    /// Kills, calls the callback and kills again.
    AnimatorElement& HideImmediately(Action callback) override;
    void Kill() override;
    void ShowCallback(Action callback) override;
    void HideCallback(Action callback) override;

    MoveTargetAnimator& SetTarget(engine::Transform& target) {
        m_target = engine::Ref<engine::Transform>(target);
        return *this;
    }

    template <class V>
    void VisitFields(V& v) {
        BaseAnimator::VisitFields(v);
        v("m_target", m_target);
    }

private:
    engine::Ref<engine::Transform> m_target;
    engine::Tween m_activeTween;
};

}  // namespace Corvane
