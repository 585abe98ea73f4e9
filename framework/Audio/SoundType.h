// The three sound channels of the audio service.
#pragma once

#include "engine/base/EnumNames.h"

namespace Corvane {

/// Effects, interface and music; each has its own shared source and mixer group.
enum class SoundType { Sfx = 0, UI = 1, Music = 2 };
QUELLAR_ENUM_NAMES(SoundType, Sfx, UI, Music)

}  // namespace Corvane
