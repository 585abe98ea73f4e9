// The saucer's state flags and the helper that turns a flag's change into an appear or disappear call.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/base/EnumNames.h"

namespace Quellar::Scripts {

/// Flags of the saucer; any combination may be set.
enum class State : std::uint32_t {
    None = 0,
    Fly = 1,
    Sink = 2,
    Fight = 4,
    Full = 8,
    Charge = 16,
    LackOfEnergy = 32,
};
QUELLAR_ENUM_NAMES(State, None, Fly, Sink, Fight, Full, Charge, LackOfEnergy)

constexpr State operator|(State a, State b) {
    return static_cast<State>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr State operator&(State a, State b) {
    return static_cast<State>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
constexpr State operator~(State a) {
    return static_cast<State>(~static_cast<std::uint32_t>(a));
}
/// True when every bit of `flags` is set in `state` (an empty `flags` is always set).
constexpr bool HasFlags(State state, State flags) {
    return (state & flags) == flags;
}

/// For listeners of the saucer's state changes: calls `appear` when every bit of `flag` is set in
/// `current` and was not all set in `previous`, `disappear` in the opposite case, else nothing. An empty
/// action is skipped.
inline void StateChangedCallback(State flag, State current, State previous,
                                 const std::function<void()>& appear,
                                 const std::function<void()>& disappear) {
    const bool now = HasFlags(current, flag);
    const bool before = HasFlags(previous, flag);
    if (now && !before) {
        if (appear) {
            appear();
        }
    } else if (!now && before) {
        if (disappear) {
            disappear();
        }
    }
}

}  // namespace Quellar::Scripts
