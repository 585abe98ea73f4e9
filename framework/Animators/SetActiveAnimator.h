// Activates and deactivates an object as it is shown and hidden.
#pragma once

#include "engine/core/SceneObject.h"
#include "framework/Animators/BaseAnimator.h"

namespace Corvane {

/// Show reports and then activates `m_target`, hide reports and then deactivates it; the flag written is
/// (shown XOR `m_reverseBehaviour`). The immediate operations set the flag first and then report.
class SetActiveAnimator : public BaseAnimator {
public:
    AnimatorElement& ShowImmediately(Action callback) override;
    AnimatorElement& HideImmediately(Action callback) override;
    void ShowCallback(Action callback) override;
    void HideCallback(Action callback) override;

    void SetTarget(engine::SceneObject& target) { m_target = engine::Ref<engine::SceneObject>(target); }
    void SetReverseBehaviour(bool reverse) { m_reverseBehaviour = reverse; }

    template <class V>
    void VisitFields(V& v) {
        BaseAnimator::VisitFields(v);
        v("m_target", m_target);
        v("m_reverseBehaviour", m_reverseBehaviour);
    }

private:
    void Apply(bool shown);

    engine::Ref<engine::SceneObject> m_target;
    bool m_reverseBehaviour = false;
};

}  // namespace Corvane
