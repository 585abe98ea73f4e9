// The canvas scale.
#include "framework/Animators/ScaleUIAnimator.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Corvane {

// Drives a canvas element's local scale by tween or in one step. No tween handle is kept here, so
// the immediate paths stop tweens through the transform instead.
void ScaleUIAnimator::ShowCallback(Action callback) {
    Animate(engine::Tweens::Scale(GetTransform(), m_resultScale, m_showDuration), m_showEasing,
            std::move(callback));
}

void ScaleUIAnimator::HideCallback(Action callback) {
    Animate(engine::Tweens::Scale(GetTransform(), m_startScale, m_hideDuration), m_hideEasing,
            std::move(callback));
}

void ScaleUIAnimator::ShowImmediately(Action callback) {
    // Never reports.
    (void)callback;
    // Has to come before the write, as a scale tween still running would overwrite the value on
    // its next update.
    KillTransformTweens();
    GetTransform().SetLocalScale(m_resultScale);
}

void ScaleUIAnimator::HideImmediately(Action callback) {
    KillTransformTweens();
    GetTransform().SetLocalScale(m_startScale);
    Invoke(callback);
}

}  // namespace Corvane
