// Internal: what a physics world is made of, and the order of one step.
#pragma once

#include "engine/physics/BulletWorld.h"
#include "engine/physics/ContactDispatcher.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsRegistry.h"
#include "engine/physics/PhysicsStepper.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeBuilder.h"

namespace engine {

/// The world's parts: the registry of slots, Bullet, and one part for each job around it.
struct PhysicsWorld::Impl {
    explicit Impl(PhysicsWorld& owner);
    ~Impl();

    /// One fixed step, in the order `PhysicsWorld` documents.
    void Step(float dt);
    /// Brings the Bullet objects in line with the registered colliders and bodies.
    void UpdateStructure();
    /// Takes the collider out of the simulation and delivers the exits of the contacts it ended.
    void RemoveCollider(Collider& collider);
    void RemoveBody(Rigidbody& body);

    PhysicsWorld& Owner;
    detail::PhysicsRegistry Registry;
    detail::BulletWorld Bullet;
    detail::ShapeBuilder Shapes;
    detail::PhysicsStepper Stepper;
    detail::ContactTracker Contacts;
    detail::ContactDispatcher Dispatcher;
};

}  // namespace engine
