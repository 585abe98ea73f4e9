// The common timing of object animators: delays through a sequence, sounds, and the hooks.
#pragma once

#include "engine/tween/Tween.h"
#include "framework/Animators/AnimatorTiming.h"
#include "framework/Animators/WhileAlive.h"
#include "framework/ObjectAnimators/ObjectAnimator.h"

namespace Corvane {

/// An object animator with authored timing and sounds. `Play` stops at once (`StopImmediately`), then waits
/// its delay on a sequence tied to this component (the authored non-zero delay wins), plays the show sounds
/// and runs `ShowCallback`; `Stop` waits, plays the hide sounds and runs `HideCallback`. The base's
/// immediate operations do nothing and do not call their callback.
class BaseObjectAnimator : public ObjectAnimator, public AnimatorTiming {
public:
    ObjectAnimator& Play(Action callback, float delay) override;
    ObjectAnimator& Stop(Action callback, float delay) override;
    ObjectAnimator& CompleteImmediately(Action callback) override;
    ObjectAnimator& StopImmediately(Action callback) override;

    /// The concrete play; by default nothing.
    virtual void ShowCallback(Action callback);
    /// The concrete stop; by default nothing.
    virtual void HideCallback(Action callback);

    /// Resolves the audio service when the container has one.
    void InjectDependencies(engine::Container& container) override;

    template <class V>
    void VisitFields(V& v) {
        VisitTiming(v);
    }

protected:
    /// Eases `tween` and has it call `callback` (while this component lives) on completion.
    void Animate(engine::Tween tween, engine::Ease ease, Action callback) {
        tween.SetEase(ease).OnComplete(WhileAlive(*this, std::move(callback)));
    }
};

}  // namespace Corvane
