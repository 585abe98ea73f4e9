// The common timing of animated elements.
#include "framework/Animators/BaseAnimator.h"

#include <algorithm>
#include <utility>

#include "engine/di/Container.h"
#include "engine/tween/Tweens.h"

namespace Corvane {

// Runs the common path of a show or hide that keeps a state. Show and Hide pick a delay, and
// RunAfterDelay either runs the step at once or puts it on `m_sequence`; the step then plays the
// sounds, runs the concrete hook and records the final state. Kill acts on that same sequence and
// state. Injection has to come before the first show for its sounds to be heard.
void BaseAnimator::InjectDependencies(engine::Container& container) {
    AnimatorElement::InjectDependencies(container);
    ResolveAudio(container);
}

void BaseAnimator::RunAfterDelay(float seconds, std::function<void(BaseAnimator&)> step) {
    if (seconds != 0.0f) {
        engine::Ref<BaseAnimator> self(*this);
        m_sequence = engine::Tweens::CreateSequence(GetScene());
        // A negative delay also takes this branch and is clamped, so -0.5 becomes an interval of 0
        // on a sequence instead of a direct call.
        m_sequence.AppendInterval(std::max(seconds, 0.0f))
            .AppendCallback([self, step = std::move(step)] {
                if (BaseAnimator* animator = self.GetAlive()) {
                    step(*animator);
                }
            })
            .SetTarget(*this);
        return;
    }
    step(*this);
}

AnimatorElement& BaseAnimator::Show(Action callback, float showDelay) {
    SetState(AnimatorState::WaitingToShow);
    // Has to come before RunAfterDelay: HideImmediately ends in Kill, which drops a delay still
    // pending in `m_sequence` and would otherwise drop the new one.
    HideImmediately(nullptr);
    // The argument is only a fallback: an authored 0.5 beats an argument of 2, and an authored 0
    // lets the 2 through.
    const float delay = ShowDelayOr(showDelay);
    RunAfterDelay(delay, [callback = std::move(callback)](BaseAnimator& self) {
        self.PlayShowSounds();
        self.ShowCallback(callback);
        self.SetState(AnimatorState::Showed);
    });
    return *this;
}

AnimatorElement& BaseAnimator::Hide(Action callback, float hideDelay) {
    // A show still waiting for its delay is not killed: it starts when its delay ends.
    SetState(AnimatorState::WaitingToHide);
    const float delay = HideDelayOr(hideDelay);
    RunAfterDelay(delay, [callback = std::move(callback)](BaseAnimator& self) {
        self.PlayHideSounds();
        self.HideCallback(callback);
        self.SetState(AnimatorState::Hidden);
    });
    return *this;
}

AnimatorElement& BaseAnimator::ShowImmediately(Action callback) {
    Invoke(callback);
    SetState(AnimatorState::Showed);
    return *this;
}

AnimatorElement& BaseAnimator::HideImmediately(Action callback) {
    // The callback runs before Kill, so it still sees the state from before the hide.
    Invoke(callback);
    Kill();
    return *this;
}

void BaseAnimator::Kill() {
    m_sequence.Kill();
    SetState(AnimatorState::Hidden);
}

void BaseAnimator::ShowCallback(Action callback) {
    (void)callback;
}
void BaseAnimator::HideCallback(Action callback) {
    (void)callback;
}

void BaseAnimator::ShowParamless() {
    // Passing 0 does not force an instant start, since an authored delay still applies.
    Show(nullptr, 0.0f);
}
void BaseAnimator::HideParamless() {
    Hide(nullptr, 0.0f);
}
void BaseAnimator::ShowImmediatelyParamless() {
    ShowImmediately(nullptr);
}
void BaseAnimator::HideImmediatelyParamless() {
    HideImmediately(nullptr);
}

void BaseAnimator::PlayShowSounds() {
    PlaySounds(m_elementShowSoundNames);
    PlayGroups(m_elementShowSoundGroups);
}

void BaseAnimator::PlayHideSounds() {
    PlaySounds(m_elementHideSoundNames);
    PlayGroups(m_elementHideSoundGroups);
}

void BaseAnimator::PlaySounds(const std::vector<std::string>& names) {
    PlayUiSounds(names);
}

void BaseAnimator::PlayGroups(const std::vector<std::string>& names) {
    PlayUiGroups(names);
}

}  // namespace Corvane
