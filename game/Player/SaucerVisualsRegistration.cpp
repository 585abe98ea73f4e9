// Registration of the saucer's visual parts: beam, aura, model and move animations.
#include "game/Player/SaucerVisualsRegistration.h"

#include "engine/data/TypeRegistry.h"
#include "game/Player/AuraController.h"
#include "game/Player/BeamController.h"
#include "game/Player/BeamSizeSetter.h"
#include "game/Player/BeamSizeUpgradeTransform.h"
#include "game/Player/ModelUFO.h"
#include "game/Player/MoveAnimations.h"
#include "game/Player/RocketFlyUFO.h"

namespace Quellar::Scripts {

// Makes seven types known to the registry passed in; nothing is created or kept here. SinkZone and
// SpiralController are not among them, and a further type for this group needs its own Register
// line and include.
void RegisterSaucerVisualsTypes(engine::TypeRegistry& types) {
    types.Register<BeamController>();
    types.Register<BeamSizeSetter>();
    types.Register<BeamSizeUpgradeTransform>();
    types.Register<AuraController>();
    types.Register<ModelUFO>();
    types.Register<MoveAnimations>();
    types.Register<RocketFlyUFO>();
}

}  // namespace Quellar::Scripts
