// The one-line switch callers use to show or hide an animated element.
#pragma once

#include "framework/Animators/AnimatorElement.h"

namespace Corvane {

class AnimatorsExtension {
public:
    /// `state` and `animate` pick `Show(callback, 0)`, `ShowImmediately(callback)`, `Hide(callback, 0)` or
    /// `HideImmediately(callback)`.
    static void SetElementState(AnimatorElement& element, bool state, bool animate, Action callback = {}) {
        if (state) {
            if (animate) {
                element.Show(std::move(callback), 0.0f);
            } else {
                element.ShowImmediately(std::move(callback));
            }
        } else if (animate) {
            element.Hide(std::move(callback), 0.0f);
        } else {
            element.HideImmediately(std::move(callback));
        }
    }
};

}  // namespace Corvane
