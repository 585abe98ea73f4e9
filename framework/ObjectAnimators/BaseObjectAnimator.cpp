// The object animator base.
#include "framework/ObjectAnimators/BaseObjectAnimator.h"

#include <algorithm>
#include <utility>

#include "engine/tween/Tweens.h"

namespace Corvane {

// Turns a play or stop request into a delayed sequence that plays the matching sounds and then
// runs a virtual hook, where a subclass does its real animation. The hook receives the caller's
// callback and is responsible for reporting; the hooks here drop it. Dependencies must be injected
// first, because that step resolves the audio.
void BaseObjectAnimator::InjectDependencies(engine::Container& container) {
    ObjectAnimator::InjectDependencies(container);
    ResolveAudio(container);
}

ObjectAnimator& BaseObjectAnimator::Play(Action callback, float delay) {
    // This call is virtual, so a subclass that resets its pose here shows that pose throughout the
    // delay. The null callback keeps the reset from reporting to the caller.
    StopImmediately(nullptr);
    engine::Ref<BaseObjectAnimator> self(*this);
    engine::Tweens::CreateSequence(GetScene())
        .AppendInterval(std::max(ShowDelayOr(delay), 0.0f))
        .AppendCallback([self, callback = std::move(callback)] {
            // The sequence holds only a reference, so if the animator is destroyed during the
            // delay, no sound plays and the callback is not called.
            if (BaseObjectAnimator* animator = self.GetAlive()) {
                animator->PlayUiSounds(animator->m_elementShowSoundNames);
                animator->PlayUiGroups(animator->m_elementShowSoundGroups);
                animator->ShowCallback(callback);
            }
        })
        .SetTarget(*this);
    return *this;
}

ObjectAnimator& BaseObjectAnimator::Stop(Action callback, float delay) {
    engine::Ref<BaseObjectAnimator> self(*this);
    // Negative delays are raised to 0: with no authored delay, a passed -1 waits 0 seconds. Unlike
    // Play, nothing is reset first, so the object keeps its current state during the wait.
    engine::Tweens::CreateSequence(GetScene())
        .AppendInterval(std::max(HideDelayOr(delay), 0.0f))
        .AppendCallback([self, callback = std::move(callback)] {
            if (BaseObjectAnimator* animator = self.GetAlive()) {
                animator->PlayUiSounds(animator->m_elementHideSoundNames);
                animator->PlayUiGroups(animator->m_elementHideSoundGroups);
                animator->HideCallback(callback);
            }
        })
        .SetTarget(*this);
    return *this;
}

ObjectAnimator& BaseObjectAnimator::CompleteImmediately(Action callback) {
    (void)callback;
    return *this;
}

ObjectAnimator& BaseObjectAnimator::StopImmediately(Action callback) {
    (void)callback;
    return *this;
}

void BaseObjectAnimator::ShowCallback(Action callback) {
    (void)callback;
}
void BaseObjectAnimator::HideCallback(Action callback) {
    (void)callback;
}

}  // namespace Corvane
