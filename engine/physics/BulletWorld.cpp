// The Bullet objects of a world, and the filters that keep apart what must never meet.
#include "engine/physics/BulletWorld.h"

#include "engine/physics/PhysicsRegistry.h"
#include "engine/physics/PhysicsSlots.h"
#include "engine/physics/PhysicsWorldImpl.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

namespace engine::detail {
namespace {

/// Bullet asks this before testing two parts of compounds against each other.
bool ChildShapesTouch(const btCollisionShape* a, const btCollisionShape* b) {
    const ColliderSlot* first = ColliderOfShape(a);
    const ColliderSlot* second = ColliderOfShape(b);
    if (!first || !second) {
        return true;
    }
    return first->World->Registry.LayersTouch(first->Layer, second->Layer);
}

/// What the broadphase filter needs to know of one Bullet object.
struct FilterInfo {
    bool Known = false;
    const BodySlot* Body = nullptr;
    bool Trigger = false;
    bool Dynamic = false;
    LayerMask Layers = 0;
    LayerMask Touches = 0;
};

FilterInfo InfoOf(const PhysicsRegistry& registry, const btBroadphaseProxy* proxy) {
    FilterInfo info;
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (!object) {
        return info;
    }
    if (object->getUserIndex() == ColliderTag) {
        const auto* slot = static_cast<const ColliderSlot*>(object->getUserPointer());
        info.Known = true;
        info.Body = slot->Body;
        info.Trigger = slot->Trigger;
        info.Dynamic = slot->Body && !slot->Body->Kinematic;
        info.Layers = LayerBit(slot->Layer);
        info.Touches = registry.TouchesOf(slot->Layer);
    } else if (object->getUserIndex() == BodyTag) {
        const auto* slot = static_cast<const BodySlot*>(object->getUserPointer());
        info.Known = true;
        info.Body = slot;
        info.Dynamic = !slot->Kinematic;
        info.Layers = slot->Layers;
        info.Touches = slot->Touches;
    }
    return info;
}

}  // namespace

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    const FilterInfo a = InfoOf(*Registry, proxy0);
    const FilterInfo b = InfoOf(*Registry, proxy1);
    if (!a.Known || !b.Known) {
        return false;
    }
    if (!a.Body && !b.Body) {
        return false;  // static colliders never meet
    }
    if (a.Body == b.Body) {
        return false;  // parts of one body
    }
    if ((a.Touches & b.Layers) == 0) {
        return false;
    }
    if (a.Trigger || b.Trigger) {
        return true;
    }
    return a.Dynamic || b.Dynamic;
}

void DynamicsWorld::predictUnconstraintMotion(btScalar timeStep) {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* body = m_nonStaticRigidBodies[i];
        if (!body->isStaticOrKinematicObject() && body->isActive()) {
            body->applyDamping(timeStep);
            body->predictIntegratedTransform(timeStep, body->getInterpolationWorldTransform());
        }
    }
}

BulletWorld::BulletWorld(const PhysicsRegistry& registry)
    : Dispatcher(&Config), World(&Dispatcher, &Broadphase, &Solver, &Config) {
    Filter.Registry = &registry;
    World.getPairCache()->setOverlapFilterCallback(&Filter);
    // Static colliders are moved by hand (and their boxes updated then); only moving objects need their
    // boxes refreshed each step.
    World.setForceUpdateAllAabbs(false);
    World.setGravity(btVector3(0, 0, 0));
    gCompoundChildShapePairCallback = &ChildShapesTouch;
    gCompoundCompoundChildShapePairCallback = &ChildShapesTouch;
}

}  // namespace engine::detail
