// Hooks the physics into the data layer: the authored bodies, colliders and collision settings.
#pragma once

namespace engine {

class TypeRegistry;

/// Registers `Rigidbody`, `BoxCollider`, `SphereCollider`, `CapsuleCollider` and `PhysicsSettings`
/// (components) by name.
void RegisterPhysicsTypes(TypeRegistry& types);

}  // namespace engine
