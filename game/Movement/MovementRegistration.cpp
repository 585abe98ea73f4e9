// Registration of the movement behaviours and speed configs.
#include "game/Movement/MovementRegistration.h"

#include "engine/data/TypeRegistry.h"
#include "game/Movement/MoveByWaypoint.h"
#include "game/Movement/MoveOverSpline.h"
#include "game/Movement/SpeedConfig.h"

namespace Quellar::Scripts {

// Registers both speed configs under ISpeedProvider, the type of the movers' m_speedConfig fields,
// and both movers under their shared base ABehavior.
void RegisterMovementTypes(engine::TypeRegistry& types) {
    types.Register<SpeedConfig, ISpeedProvider>();
    types.Register<RandomSpeedConfig, ISpeedProvider>();
    types.Register<MoveByWaypoint, ABehavior>();
    types.Register<MoveOverSpline, ABehavior>();
}

}  // namespace Quellar::Scripts
