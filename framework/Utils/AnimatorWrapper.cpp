// The animator wrapper.
#include "framework/Utils/AnimatorWrapper.h"

#include "engine/base/Random.h"
#include "engine/routine/Routine.h"

namespace Corvane {

namespace {

// Forwards parameter calls to a referenced animator, each call doing nothing when the reference
// resolves to null. A delayed trigger runs as a routine that waits, then sets the trigger on the
// animator it was started with, even if the wrapper has been given another since.
engine::Routine TriggerLater(engine::Ref<engine::Animator> animator, std::string name, float delay) {
    co_await engine::WaitSeconds{delay};
    // Resolved only after the wait, since the animator may have gone in the meantime.
    if (engine::Animator* target = animator.Get()) {
        target->SetTrigger(name);
    }
}

}  // namespace

void AnimatorWrapper::OnInjected() {
    if (m_animationOffset) {
        SetFloat(AnimationOffset, engine::Random::Shared().Range(0.0f, 1.0f));
    }
}

void AnimatorWrapper::SetTrigger(std::string_view name) {
    if (auto* a = m_animator.Get()) {
        a->SetTrigger(name);
    }
}
void AnimatorWrapper::ResetTrigger(std::string_view name) {
    if (auto* a = m_animator.Get()) {
        a->ResetTrigger(name);
    }
}
void AnimatorWrapper::SetBool(std::string_view name, bool value) {
    if (auto* a = m_animator.Get()) {
        a->SetBool(name, value);
    }
}
void AnimatorWrapper::SetInt(std::string_view name, int value) {
    if (auto* a = m_animator.Get()) {
        a->SetInt(name, value);
    }
}
void AnimatorWrapper::SetFloat(std::string_view name, float value) {
    if (auto* a = m_animator.Get()) {
        a->SetFloat(name, value);
    }
}

void AnimatorWrapper::PlayAnimationWithDelay(std::string name, float delay) {
    // Must come before the start below, or it would stop the new routine too.
    StopAllRoutines();
    StartRoutine(TriggerLater(m_animator, std::move(name), delay));
}

}  // namespace Corvane
