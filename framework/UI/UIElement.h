// The abstract show/hide element of the canvas UI, base of the UI element animators.
#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace Corvane {

/// A canvas element with an animated show and hide (a completion callback, which may be empty, and a
/// delay in seconds) and an immediate show and hide. It keeps no state and returns nothing.
class UIElement : public engine::Component {
public:
    virtual void Show(std::function<void()> callback, float showDelay) = 0;
    virtual void Hide(std::function<void()> callback, float hideDelay) = 0;
    virtual void ShowImmediately(std::function<void()> callback) = 0;
    virtual void HideImmediately(std::function<void()> callback) = 0;
};

}  // namespace Corvane
