// The canvas show/hide base.
#include "framework/Animators/BaseUIAnimator.h"

#include <algorithm>
#include <utility>

#include "engine/tween/Tweens.h"

namespace Corvane {

// Runs the canvas version of the show/hide path, which keeps neither a state nor its sequence.
// Show and Hide stop the transform's tweens and queue a new sequence, whose callback plays the
// sounds and then calls the hook that a concrete class overrides.
void BaseUIAnimator::InjectDependencies(engine::Container& container) {
    UIElement::InjectDependencies(container);
    ResolveAudio(container);
}

void BaseUIAnimator::KillTransformTweens() {
    // Kills by target, so the delay sequences below, which are tied to the component and not to
    // its transform, keep running.
    engine::Tweens::Kill(GetTransform());
}

void BaseUIAnimator::Show(Action callback, float showDelay) {
    // Done here as well because an override of HideImmediately need not call the base one;
    // FadeUIAnimator's does not.
    KillTransformTweens();
    HideImmediately(nullptr);
    engine::Ref<BaseUIAnimator> self(*this);
    engine::Tweens::CreateSequence(GetScene())
        .AppendInterval(std::max(ShowDelayOr(showDelay), 0.0f))
        .AppendCallback([self, callback = std::move(callback)] {
            if (BaseUIAnimator* element = self.GetAlive()) {
                element->PlayUiSounds(element->m_elementShowSoundNames);
                element->PlayUiGroups(element->m_elementShowSoundGroups);
                element->ShowCallback(callback);
            }
        })
        .SetTarget(*this);
}

void BaseUIAnimator::Hide(Action callback, float hideDelay) {
    KillTransformTweens();
    engine::Ref<BaseUIAnimator> self(*this);
    engine::Tweens::CreateSequence(GetScene())
        .AppendInterval(std::max(HideDelayOr(hideDelay), 0.0f))
        .AppendCallback([self, callback = std::move(callback)] {
            if (BaseUIAnimator* element = self.GetAlive()) {
                element->PlayUiSounds(element->m_elementHideSoundNames);
                element->PlayUiGroups(element->m_elementHideSoundGroups);
                element->HideCallback(callback);
            }
        })
        .SetTarget(*this);
}

void BaseUIAnimator::ShowImmediately(Action callback) {
    (void)callback;
    // The callback is not called here, so an override that should report completion has to call it
    // itself.
    KillTransformTweens();
}

void BaseUIAnimator::HideImmediately(Action callback) {
    (void)callback;
    KillTransformTweens();
}

void BaseUIAnimator::ShowCallback(Action callback) {
    (void)callback;
}
void BaseUIAnimator::HideCallback(Action callback) {
    (void)callback;
}

}  // namespace Corvane
