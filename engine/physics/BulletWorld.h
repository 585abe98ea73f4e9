// Internal: the Bullet objects of one physics world and the broadphase filter that decides who meets whom.
#pragma once

#include <btBulletDynamicsCommon.h>

namespace engine::detail {

struct PhysicsRegistry;

/// Bullet's broadphase asks this whether two objects may ever touch: never two static colliders, never
/// two parts of one body, only layers that touch, and two solids only when one of them is dynamic.
struct PairFilter final : btOverlapFilterCallback {
    const PhysicsRegistry* Registry = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

/// Bullet's dynamics world, except that bodies asleep are left out of the motion prediction: they have
/// no velocity and no damping, so Bullet would only recompute the pose they have.
class DynamicsWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

protected:
    void predictUnconstraintMotion(btScalar timeStep) override;
};

/// The collision configuration, dispatcher, broadphase, solver and dynamics world, wired together.
struct BulletWorld {
    explicit BulletWorld(const PhysicsRegistry& registry);
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;

    btDefaultCollisionConfiguration Config;
    btCollisionDispatcher Dispatcher;
    btDbvtBroadphase Broadphase;
    btSequentialImpulseConstraintSolver Solver;
    DynamicsWorld World;
    PairFilter Filter;
};

}  // namespace engine::detail
