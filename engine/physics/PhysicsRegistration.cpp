// Registration of the authored physics types.
#include "engine/physics/PhysicsRegistration.h"

#include "engine/data/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

// Makes one registry call for each of the five authored physics types, passing nothing but the C++
// type itself; the registry is borrowed for the call and not kept.
void RegisterPhysicsTypes(TypeRegistry& types) {
    types.Register<Rigidbody>();
    types.Register<BoxCollider>();
    types.Register<SphereCollider>();
    types.Register<CapsuleCollider>();
    types.Register<PhysicsSettings>();
}

}  // namespace engine
