// The canvas rotation.
#include "framework/Animators/RotateUIAnimator.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Corvane {

// Turns the object between two local rotations using the Shortest mode, with separate durations
// and eases for show and hide. The animated calls hand the callback to Animate along with the
// tween, while the immediate ones write the converted angle first and then invoke it, so the
// callback finds the rotation already in place.
void RotateUIAnimator::ShowCallback(Action callback) {
    Animate(engine::Tweens::LocalRotate(GetTransform(), m_resultRotation, m_showDuration,
                                        engine::RotateMode::Shortest),
            m_showEasing, std::move(callback));
}

void RotateUIAnimator::HideCallback(Action callback) {
    Animate(engine::Tweens::LocalRotate(GetTransform(), m_startRotation, m_hideDuration,
                                        engine::RotateMode::Shortest),
            m_hideEasing, std::move(callback));
}

void RotateUIAnimator::ShowImmediately(Action callback) {
    GetTransform().SetLocalRotation(engine::Transform::FromEulerDegrees(m_resultRotation));
    Invoke(callback);
}

void RotateUIAnimator::HideImmediately(Action callback) {
    GetTransform().SetLocalRotation(engine::Transform::FromEulerDegrees(m_startRotation));
    Invoke(callback);
}

}  // namespace Corvane
