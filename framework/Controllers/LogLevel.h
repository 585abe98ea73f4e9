// The level flags of log lines.
#pragma once

#include "engine/base/EnumNames.h"

namespace Corvane {

/// Bit flags; a mask of them enables levels. `LogAll` sets every bit.
enum class LogLevel : int { Debug = 1, Info = 2, Warning = 4, Error = 8, LogAll = -1 };
QUELLAR_ENUM_NAMES(LogLevel, Debug, Info, Warning, Error, LogAll)

constexpr LogLevel operator|(LogLevel a, LogLevel b) {
    return static_cast<LogLevel>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr int ToMask(LogLevel level) {
    return static_cast<int>(level);
}

}  // namespace Corvane
