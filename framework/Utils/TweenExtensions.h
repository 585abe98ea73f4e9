// Tween helpers of the framework: a move that lands on a moving target.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Corvane {

class TweenExtensions {
public:
    /// Tweens the offset (position − target position) to `localOffset` over `duration`; each step puts
    /// the object at the target's current position plus the offset, so it arrives even while the target
    /// moves. The tween belongs to `transform`.
    static engine::Tween DOMoveTarget(engine::Transform& transform, engine::Transform& target,
                                      const glm::vec3& localOffset, float duration) {
        return engine::Tweens::MoveTarget(transform, target, localOffset, duration);
    }
    /// The same landing on the target itself.
    static engine::Tween DOMoveTarget(engine::Transform& transform, engine::Transform& target,
                                      float duration) {
        return engine::Tweens::MoveTarget(transform, target, duration);
    }
};

}  // namespace Corvane
