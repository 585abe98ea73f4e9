// Authored settings of a jump tween.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace Quellar::Scripts {

/// Where a jump lands, how high each hop goes (world units) and how many hops it takes.
struct JumpCtx {
    glm::vec3 EndPosition{0.0f};
    float JumpPower = 1.0f;
    int NumJumps = 1;

    /// Lands at the origin in one hop of height 1.
    static JumpCtx Default() { return {}; }

    /// Starts a jump of `transform` to `EndPosition` (local or world space) over `duration` seconds, without
    /// snapping, and returns it.
    engine::Tween Apply(engine::Transform& transform, float duration, bool local) const;

    template <class V>
    void VisitFields(V& v) {
        v("EndPosition", EndPosition);
        v("JumpPower", JumpPower);
        v("NumJumps", NumJumps);
    }
};

}  // namespace Quellar::Scripts
