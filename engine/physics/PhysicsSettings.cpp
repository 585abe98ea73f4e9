// The authored layer collision matrix.
#include "engine/physics/PhysicsSettings.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

void PhysicsSettings::OnEnabled() {
    PhysicsWorld& world = PhysicsWorld::Of(GetScene());
    for (const glm::ivec2& pair : m_ignoredLayerPairs) {
        world.SetLayerCollision(pair.x, pair.y, false);
    }
}

}  // namespace engine
