// Internal: building and placing the Bullet shapes and objects of colliders and bodies.
#pragma once

#include "engine/physics/BulletWorld.h"
#include "engine/physics/PhysicsRegistry.h"
#include "engine/physics/PhysicsSlots.h"

#include <btBulletDynamicsCommon.h>

namespace engine::detail {

/// Shapes never shrink below this (world units), so a zero size still gives a valid Bullet shape.
inline constexpr float MinShapeSize = 1e-4f;

/// The collider's shape pose in the world (its centre offset applied).
btTransform ShapeWorldTransform(const ColliderSlot& slot);
/// The collider's shape pose relative to its body's frame (the body object's origin and rotation).
btTransform ChildTransform(const BodySlot& body, const ColliderSlot& slot);
/// True when the solid sits at its body's origin, unturned: the body can use the solid's shape itself.
bool UsesOwnShape(const BodySlot& body, const ColliderSlot& solid);
bool SameGeometry(const ColliderGeometry& a, const ColliderGeometry& b);
bool SameTransform(const btTransform& a, const btTransform& b);
btTransform MakeTransform(const glm::vec3& position, const glm::quat& rotation);
/// Wakes the bodies whose boxes meet the object's box: what rested on or in it may have to move.
void WakeBodiesNear(BulletWorld& bullet, const btCollisionObject& object);

/// Below these speeds (units and radians per second) for two seconds, a body falls asleep.
inline constexpr float SleepLinearSpeed = 0.1f;
inline constexpr float SleepAngularSpeed = 0.1f;

/// Keeps Bullet's shapes, collision objects and rigid bodies in line with the registered slots.
///
/// A body's shape is its one solid collider's own shape when that collider sits at the body's origin,
/// unturned; otherwise its solids are the children of a compound. A trigger or a static collider has a
/// collision object of its own. Static colliders live in the broadphase only.
class ShapeBuilder {
public:
    ShapeBuilder(BulletWorld& bullet, PhysicsRegistry& registry) : m_bullet(bullet), m_registry(registry) {}

    /// Builds, rebuilds, re-attaches and refilters whatever is marked; every collider has been read.
    void Update();
    /// Takes the collider's shape out of its body or the world.
    void Unplace(ColliderSlot& slot);
    /// Removes the body from Bullet; its colliders become static or join another body at the next update.
    void Detach(BodySlot& slot);
    /// Rebuilds the body's shape and settings now (a solid moved on it).
    void Rebuild(BodySlot& slot);
    /// Removes every Bullet object (the world is going away).
    void RemoveAll();

private:
    BodySlot* ResolveBody(const ColliderSlot& slot) const;
    void BuildShape(ColliderSlot& slot);
    void AddObject(ColliderSlot& slot);
    void RemoveObject(ColliderSlot& slot);
    void Place(ColliderSlot& slot);
    void CreateBody(BodySlot& slot);
    void RemoveFromWorld(BodySlot& slot);
    void RebuildShape(BodySlot& slot);
    void ApplyProps(BodySlot& slot);

    BulletWorld& m_bullet;
    PhysicsRegistry& m_registry;
};

}  // namespace engine::detail
