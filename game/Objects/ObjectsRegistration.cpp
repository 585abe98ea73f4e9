// Registration of the sinkable objects' authored types and of the saucer's sink zones and tentacles.
#include "game/Objects/ObjectsRegistration.h"

#include "engine/data/TypeRegistry.h"
#include "game/Objects/AutofillStaged.h"
#include "game/Objects/ContainerPrefabLoader.h"
#include "game/Objects/ContainerSave.h"
#include "game/Objects/DefaultDestroyObject.h"
#include "game/Objects/DestroyObjectConfig.h"
#include "game/Objects/DestroyableObjectsContainer.h"
#include "game/Objects/ObjectShaker.h"
#include "game/Objects/ObjectsRegeneration.h"
#include "game/Objects/PhysicsDestroyConfig.h"
#include "game/Player/PlayerController.h"
#include "game/Player/SinkZone.h"
#include "game/Player/Tentacle.h"
#include "game/Player/TentacleConfig.h"
#include "game/Player/TentaclePropertyTweener.h"
#include "game/Player/TentacleSinkZone.h"
#include "game/Player/TentacleSpot.h"
#include "game/Player/TentacleStateController.h"
#include "game/Player/TentaclesController.h"
#include "game/UI/WorldPanels/DestroyContainerProgressPanel.h"

namespace Quellar::Scripts {

// Hands the registry the component and config types behind sinkable objects, their containers and
// the saucer's catching parts, one Register call per type. The calls use nothing but the registry
// passed in, and no result is kept between them.
void RegisterObjectsTypes(engine::TypeRegistry& types) {
    types.Register<DefaultDestroyObject>();
    types.Register<DestroyableObjectsContainer>();
    types.Register<AutofillStaged>();
    types.Register<ContainerPrefabLoader>();
    types.Register<ContainerSave>();
    types.Register<ContainerSaveController>();
    // The regeneration component exposes its settings and its container through VisitFields, so
    // both can be authored.
    types.Register<ObjectsRegeneration>();
    // ObjectShaker has no fields or behaviour of its own, yet it is registered as a type like the
    // rest.
    types.Register<ObjectShaker>();
    types.Register<DestroyObjectConfig>();
    // This one is a config asset and not a component, but it goes through the same Register call.
    types.Register<PhysicsDestroyConfig>();
    // The saucer's catch: the beam's zone and the tentacles.
    types.Register<SinkZone>();
    types.Register<TentacleSinkZone>();
    types.Register<TentaclesController>();
    types.Register<TentacleSpot>();
    types.Register<Tentacle>();
    types.Register<TentacleStateController>();
    types.Register<TentaclePropertyTweener>();
    types.Register<TentacleConfig>();
    // The panel over a group of them.
    types.Register<DestroyContainerProgressPanel>();
}

}  // namespace Quellar::Scripts
