// The one show/hide contract of everything that comes into view and leaves it.
#pragma once

#include "engine/core/Component.h"
#include "framework/Animators/AnimatorState.h"

namespace Corvane {

/// An element with an animated show and hide (each with a completion callback and a delay in seconds), an
/// immediate show and hide, and a kill. The state becomes `Showed` when a show starts; the end of an
/// animation is reported only through its callback. Each operation returns an element for chaining, as a
/// rule the element itself (wrappers may return the element they wrap).
class AnimatorElement : public engine::Component {
public:
    /// The current state.
    virtual AnimatorContext Context() const = 0;
    /// Shows animated after `showDelay` seconds (an authored non-zero delay of the element wins).
    virtual AnimatorElement& Show(Action callback, float showDelay) = 0;
    /// Hides animated after `hideDelay` seconds (an authored non-zero delay of the element wins).
    virtual AnimatorElement& Hide(Action callback, float hideDelay) = 0;
    virtual AnimatorElement& ShowImmediately(Action callback) = 0;
    virtual AnimatorElement& HideImmediately(Action callback) = 0;
    /// Stops what runs without completing it; does nothing by default.
    virtual void Kill() {}
};

}  // namespace Corvane
