// Registration of the sinkable objects' authored types.
#include "game/Objects/ObjectsRegistration.h"

#include "engine/data/TypeRegistry.h"
#include "game/Objects/AutofillStaged.h"
#include "game/Objects/ContainerPrefabLoader.h"
#include "game/Objects/DefaultDestroyObject.h"
#include "game/Objects/DestroyObjectConfig.h"
#include "game/Objects/DestroyableObjectsContainer.h"
#include "game/Objects/ObjectShaker.h"
#include "game/Objects/ObjectsRegeneration.h"
#include "game/Objects/PhysicsDestroyConfig.h"

namespace Quellar::Scripts {

void RegisterObjectsTypes(engine::TypeRegistry& types) {
    types.Register<DefaultDestroyObject>();
    types.Register<DestroyableObjectsContainer>();
    types.Register<AutofillStaged>();
    types.Register<ContainerPrefabLoader>();
    types.Register<ObjectsRegeneration>();
    types.Register<ObjectShaker>();
    types.Register<DestroyObjectConfig>();
    types.Register<PhysicsDestroyConfig>();
}

}  // namespace Quellar::Scripts
