// The request to save part of the level record.
#pragma once

#include <cstdint>

#include "engine/base/EnumNames.h"

namespace Quellar::Scripts {

struct SaveSignal {
    enum class Type : std::int32_t { Zones = 0, Containers = 1, Tasks = 2, Construction = 3 };
    Type SaveType = Type::Zones;
};
QUELLAR_ENUM_NAMES(SaveSignal::Type, Zones, Containers, Tasks, Construction)

}  // namespace Quellar::Scripts
