// The show/hide state of an animated element and the record that carries it.
#pragma once

#include <functional>

#include "engine/base/EnumNames.h"

namespace Corvane {

/// A completion callback of a show or hide; an empty one is skipped.
using Action = std::function<void()>;

/// Where an animated element is on its way in or out.
enum class AnimatorState { WaitingToShow = 0, Showed = 1, WaitingToHide = 2, Hidden = 3 };
QUELLAR_ENUM_NAMES(AnimatorState, WaitingToShow, Showed, WaitingToHide, Hidden)

/// The state of an animated element as callers read it.
struct AnimatorContext {
    AnimatorState State = AnimatorState::Hidden;

    /// The context of an element that has not been shown: `Hidden`.
    static AnimatorContext Default() { return AnimatorContext{AnimatorState::Hidden}; }

    friend bool operator==(const AnimatorContext&, const AnimatorContext&) = default;

    template <class V>
    void VisitFields(V& v) {
        v("State", State);
    }
};

/// Calls `callback` when it is set.
inline void Invoke(const Action& callback) {
    if (callback) {
        callback();
    }
}

}  // namespace Corvane
