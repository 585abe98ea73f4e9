// The saved 3-vector.
#include "game/Utils/SerializableVector3.h"

#include <functional>

namespace Quellar::Scripts {

std::int32_t SerializableVector3::GetHashCode() const {
    // -0 and 0 are equal, so they hash alike (std::hash<float> already does so).
    std::size_t hash = std::hash<float>{}(x);
    for (float component : {y, z}) {
        hash = hash * 31u + std::hash<float>{}(component);
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(hash ^ (hash >> 32)));
}

}  // namespace Quellar::Scripts
