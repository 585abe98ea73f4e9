// Callbacks that run only while their owner lives.
#pragma once

#include <utility>

#include "engine/base/Object.h"
#include "framework/Animators/AnimatorState.h"

namespace Corvane {

/// Wraps `callback` so that it runs only while `owner` is alive (not destroyed, nor asked to be).
template <class T>
Action WhileAlive(T& owner, Action callback) {
    if (!callback) {
        return {};
    }
    return [ref = engine::Ref<T>(owner), callback = std::move(callback)] {
        if (ref.GetAlive()) {
            callback();
        }
    };
}

}  // namespace Corvane
