// The play/stop contract of animated scene objects.
#pragma once

#include "engine/core/Component.h"
#include "framework/Animators/AnimatorState.h"

namespace Corvane {

/// A scene object's animation that plays (shows) and stops (hides), each with a completion callback (may
/// be empty) and a delay in seconds, or completes or stops at once. It keeps no state. Each operation
/// returns the animator for chaining.
class ObjectAnimator : public engine::Component {
public:
    virtual ObjectAnimator& Play(Action callback, float delay) = 0;
    virtual ObjectAnimator& Stop(Action callback, float delay) = 0;
    virtual ObjectAnimator& CompleteImmediately(Action callback) = 0;
    virtual ObjectAnimator& StopImmediately(Action callback) = 0;
};

}  // namespace Corvane
