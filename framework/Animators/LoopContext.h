// Loop settings that animators apply to the tween they have just started.
#pragma once

#include <cstdint>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenCore.h"

namespace Corvane {

/// A loop count (-1: endless) and loop type.
struct LoopContext {
    int32_t Loops = 0;
    engine::LoopType Type = engine::LoopType::Restart;

    /// Sets the loops on `tween`; a tween that is not active (none started, or already over) is left alone.
    template <class T>
    void Apply(T& tween) const {
        if (tween.IsActive()) {
            tween.SetLoops(Loops, Type);
        }
    }

    template <class V>
    void VisitFields(V& v) {
        v("Loops", Loops);
        v("Type", Type);
    }
};

}  // namespace Corvane
