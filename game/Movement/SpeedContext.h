// How fast something moves: a top speed and the curve that ramps up to it.
#pragma once

#include "engine/base/AnimationCurve.h"

namespace Quellar::Scripts {

/// `Speed` (units per second at a curve value of 1), reached along `TargetSpeedCurve` (speed factor by
/// normalised time) over `TargetSpeedTime` seconds. Shared by the saucer's movement and the agents'.
struct SpeedContext {
    float Speed = 1.0f;
    float TargetSpeedTime = 1.0f;
    engine::AnimationCurve TargetSpeedCurve;

    template <class V>
    void VisitFields(V& v) {
        v("Speed", Speed);
        v("TargetSpeedTime", TargetSpeedTime);
        v("TargetSpeedCurve", TargetSpeedCurve);
    }
};

}  // namespace Quellar::Scripts
