// The common timing of the canvas show/hide components: delays through a sequence, sounds, and the hooks.
#pragma once

#include "engine/tween/Tween.h"
#include "framework/Animators/AnimatorState.h"
#include "framework/Animators/AnimatorTiming.h"
#include "framework/Animators/WhileAlive.h"
#include "framework/UI/UIElement.h"

namespace Corvane {

/// A canvas element with authored timing and sounds and no state. Each animated show or hide first kills
/// every tween whose target is the element's own transform (so a show interrupts a hide and the other way
/// round, and the interrupted callback never runs), then waits its delay on a sequence (also when it is 0,
/// so the hook never runs within the call), plays its sounds and runs the hook. The sequence is not kept: a
/// later show or hide does not cancel a pending one. The immediate operations only kill the transform's
/// tweens.
class BaseUIAnimator : public UIElement, public AnimatorTiming {
public:
    void Show(Action callback, float showDelay) override;
    void Hide(Action callback, float hideDelay) override;
    void ShowImmediately(Action callback) override;
    void HideImmediately(Action callback) override;

    /// The concrete show; by default nothing (and the callback is not called).
    virtual void ShowCallback(Action callback);
    /// The concrete hide; by default nothing.
    virtual void HideCallback(Action callback);

    /// Resolves the audio service when the container has one.
    void InjectDependencies(engine::Container& container) override;

    template <class V>
    void VisitFields(V& v) {
        VisitTiming(v);
    }

protected:
    /// Kills every tween tied to this element's transform.
    void KillTransformTweens();
    /// Eases `tween` and has it call `callback` (while this component lives) on completion.
    void Animate(engine::Tween tween, engine::Ease ease, Action callback) {
        tween.SetEase(ease).OnComplete(WhileAlive(*this, std::move(callback)));
    }
};

}  // namespace Corvane
