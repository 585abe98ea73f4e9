// The common timing of animated elements: delays, sounds, state, and the hooks concrete animators fill.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "framework/Animators/AnimatorElement.h"
#include "framework/Animators/AnimatorTiming.h"
#include "framework/Animators/WhileAlive.h"

namespace Corvane {

/// An animated element with authored durations, delays, eases and sounds. `Show` snaps to the hidden pose
/// (`HideImmediately`), waits its delay, plays the show sounds, starts `ShowCallback` and sets `Showed`;
/// `Hide` waits its delay, plays the hide sounds, starts `HideCallback` and sets `Hidden`. A delay runs on a
/// sequence tied to this component, so nothing of it acts once the component is destroyed.
class BaseAnimator : public AnimatorElement, public AnimatorTiming {
public:
    AnimatorContext Context() const override { return m_animatorContext; }
    AnimatorElement& Show(Action callback, float showDelay) override;
    AnimatorElement& Hide(Action callback, float hideDelay) override;
    /// Calls the callback and sets `Showed`.
    AnimatorElement& ShowImmediately(Action callback) override;
    /// Calls the callback, then `Kill`.
    AnimatorElement& HideImmediately(Action callback) override;
    /// Kills the waiting delay (without completing it) and sets `Hidden`.
    void Kill() override;

    /// The concrete show; by default nothing (and the callback is not called).
    virtual void ShowCallback(Action callback);
    /// The concrete hide; by default nothing (and the callback is not called).
    virtual void HideCallback(Action callback);
    /// The four operations with no callback and no delay, for authored events (a button's click list).
    virtual void ShowParamless();
    virtual void HideParamless();
    virtual void ShowImmediatelyParamless();
    virtual void HideImmediatelyParamless();
    virtual void PlayShowSounds();
    virtual void PlayHideSounds();
    /// Plays each named sound once as a UI sound (nothing without an audio service).
    virtual void PlaySounds(const std::vector<std::string>& names);
    /// Plays each named sound group once as a UI sound.
    virtual void PlayGroups(const std::vector<std::string>& names);

    /// Resolves the audio service when the container has one.
    void InjectDependencies(engine::Container& container) override;
    /// A destroyed animator stops what it started (`Kill`).
    void OnDestroyed() override { Kill(); }

    template <class V>
    void VisitFields(V& v) {
        VisitTiming(v);
    }

protected:
    void SetState(AnimatorState state) { m_animatorContext.State = state; }
    /// Runs `step` after `seconds` on a sequence kept in `m_sequence`, or at once when `seconds` is 0; in
    /// both cases only while this component is alive.
    void RunAfterDelay(float seconds, std::function<void(BaseAnimator&)> step);
    /// Eases `tween` by `ease` and has it call `callback` (while this animator lives) when it completes;
    /// returns it.
    engine::Tween Animate(engine::Tween tween, engine::Ease ease, Action callback) {
        tween.SetEase(ease).OnComplete(WhileAlive(*this, std::move(callback)));
        return tween;
    }

    engine::Sequence m_sequence;
    AnimatorContext m_animatorContext = AnimatorContext::Default();
};

}  // namespace Corvane
