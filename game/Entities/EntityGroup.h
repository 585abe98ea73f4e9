// What an (entity group, entity id) pair names: the kinds of thing the game counts and shows.
#pragma once

#include <cstdint>

#include "engine/base/EnumNames.h"

namespace Quellar::Scripts {

enum class EntityGroup : std::int32_t {
    DestroyableObjects = 0,
    Enemies = 1,
    Currency = 2,
    Level = 3,
    Animals = 4,
    Rocket = 5,
    Building = 6,
};
QUELLAR_ENUM_NAMES(EntityGroup, DestroyableObjects, Enemies, Currency, Level, Animals, Rocket, Building)

}  // namespace Quellar::Scripts
