// The object scale animator.
#include "framework/ObjectAnimators/ScaleObjectAnimator.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Corvane {

// Supplies the scale tweens that the base runs after its delay and sounds, and the instant
// versions that set the scale directly. The base's Play calls StopImmediately first, so the object
// jumps to its start scale before the show delay begins.
void ScaleObjectAnimator::ShowCallback(Action callback) {
    Animate(engine::Tweens::Scale(GetTransform(), m_resultScale, m_showDuration), m_showEasing,
            std::move(callback));
}

void ScaleObjectAnimator::HideCallback(Action callback) {
    Animate(engine::Tweens::Scale(GetTransform(), m_startScale, m_hideDuration), m_hideEasing,
            std::move(callback));
}

ObjectAnimator& ScaleObjectAnimator::CompleteImmediately(Action callback) {
    // Never reports.
    (void)callback;
    GetTransform().SetLocalScale(m_resultScale);
    return *this;
}

ObjectAnimator& ScaleObjectAnimator::StopImmediately(Action callback) {
    GetTransform().SetLocalScale(m_startScale);
    // Reports within the call, after the scale is set, so the callback already sees the stopped
    // scale.
    Invoke(callback);
    return *this;
}

}  // namespace Corvane
