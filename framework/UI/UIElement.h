// The base of the UI element animators: show and hide with a delay, immediate show and hide.
#pragma once

#include "engine/core/Component.h"
#include "framework/Animators/AnimatorState.h"

namespace Corvane {

/// An element of a panel that animates itself in and out; none of the operations returns anything.
class UIElement : public engine::Component {
public:
    virtual void Show(Action callback, float showDelay) = 0;
    virtual void Hide(Action callback, float hideDelay) = 0;
    virtual void ShowImmediately(Action callback) = 0;
    virtual void HideImmediately(Action callback) = 0;
};

}  // namespace Corvane
