// The endless rotation animator.
#include "framework/Animators/RepeatRotateAnimator.h"

#include "engine/core/Transform.h"

namespace Corvane {

// Spins the object with a looping sequence built around one rotation tween. The callback is
// invoked as soon as the sequence is set up, so it marks the start of the spin and not its end;
// the spin then runs until its loops are used up or Kill stops the sequence.
void RepeatRotateAnimator::ShowCallback(Action callback) {
    m_activeTween = engine::Tweens::Rotate(GetTransform(), m_resultRotation, m_showDuration, m_rotateMode)
                        .SetEase(m_showEasing);
    m_rotateSequence = engine::Tweens::CreateSequence(GetScene());
    m_rotateSequence.Append(m_activeTween)
        .SetDelay(m_showDelay)
        .SetLoops(m_loops, m_loopType)
        .SetTarget(GetTransform());
    Invoke(callback);
}

// Starts no tween back to m_startRotation; of the two hides, only the immediate one writes that
// angle.
void RepeatRotateAnimator::HideCallback(Action callback) {
    Kill();
    Invoke(callback);
}

AnimatorElement& RepeatRotateAnimator::ShowImmediately(Action callback) {
    GetTransform().SetLocalRotation(engine::Transform::FromEulerDegrees(m_resultRotation));
    Invoke(callback);
    SetState(AnimatorState::Showed);
    return *this;
}

AnimatorElement& RepeatRotateAnimator::HideImmediately(Action callback) {
    GetTransform().SetLocalRotation(engine::Transform::FromEulerDegrees(m_startRotation));
    Invoke(callback);
    Kill();
    return *this;
}

void RepeatRotateAnimator::Kill() {
    BaseAnimator::Kill();
    m_rotateSequence.Kill();
}

}  // namespace Corvane
