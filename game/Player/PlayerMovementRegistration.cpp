// Registration of the saucer's flight and hover types.
#include "game/Player/PlayerMovementRegistration.h"

#include "engine/data/TypeRegistry.h"
#include "game/Player/MonoOverrideObstacleProber.h"
#include "game/Player/ObstaclesController.h"
#include "game/Player/PlayerMovement.h"

namespace Quellar::Scripts {

void RegisterPlayerMovementTypes(engine::TypeRegistry& types) {
    types.Register<PlayerMovement>();
    types.Register<MonoOverrideObstacleProber>();
    types.Register<ObstaclesController>();
}

}  // namespace Quellar::Scripts
