// Where the saucer appears next.
#pragma once

#include <glm/glm.hpp>

namespace Quellar::Scripts {

/// Takes the world position the saucer spawns at next (the upgrade controller).
class IPlayerSpawnRegistry {
public:
    virtual ~IPlayerSpawnRegistry() = default;
    virtual void RegisterNewSpawn(const glm::vec3& position) = 0;
};

}  // namespace Quellar::Scripts
