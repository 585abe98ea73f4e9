// The physics world's public face and the order of one step; each job lives in a part of its own
// (registry, shapes, stepping, contacts, dispatch, queries).
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"

#include <stdexcept>
#include <string>

namespace engine {

using detail::ToBullet;

// Runs the physics of one scene by calling its parts in a fixed order. A step brings in the
// scene's changes, updates the Bullet structure, simulates, writes poses back and only then
// reports contacts. Components join and leave through Register and Unregister, which do nothing
// when repeated, as a component's m_slot tells whether it is known. Building Bullet objects is put
// off until the next structure update, while removal acts at once.
PhysicsWorld::Impl::Impl(PhysicsWorld& owner)
    : Owner(owner),
      Registry(*this),
      Bullet(Registry),
      Shapes(Bullet, Registry),
      Stepper(Bullet, Registry, Shapes),
      Contacts(Bullet, Registry),
      Dispatcher(Contacts) {}

PhysicsWorld::Impl::~Impl() {
    // Scenes remove every component before their systems, so this is only a safety net.
    Shapes.RemoveAll();
    // The slots die with the registry, so any component still linked to one has its pointer
    // cleared first.
    for (auto& slot : Registry.Colliders) {
        if (slot) {
            slot->Owner->m_slot = nullptr;
        }
    }
    for (auto& slot : Registry.Bodies) {
        if (slot) {
            slot->Owner->m_slot = nullptr;
        }
    }
}

void PhysicsWorld::Impl::Step(float dt) {
    Registry.Compact();
    // Requested moves go into the transforms before they are read, so they count in this same
    // step. The structure is updated before poses are applied, so that poses reach the objects as
    // rebuilt.
    Stepper.ApplyMoves();
    Stepper.ReadAll();
    UpdateStructure();
    Stepper.ApplyPoses();
    Stepper.ApplyForces(dt);
    // With zero substeps Bullet advances once by exactly dt, neither splitting the time nor
    // carrying a remainder over.
    Bullet.World.stepSimulation(dt, 0, dt);
    Stepper.WriteBack();
    Contacts.Gather();
    Dispatcher.Dispatch(Contacts.Compare());
}

void PhysicsWorld::Impl::UpdateStructure() {
    if (!Registry.StructuralDirty) {
        return;
    }
    // Cleared before the work, so a request raised while updating is kept for the next update.
    Registry.StructuralDirty = false;
    Stepper.ReadNew();
    Shapes.Update();
}

void PhysicsWorld::Impl::RemoveCollider(Collider& collider) {
    detail::ColliderSlot& slot = *collider.m_slot;
    // The exits are collected while the slot still exists. ReleaseCollider destroys it, so the
    // reference must not be used after that call.
    std::vector<detail::PendingEvent> exits = Contacts.EndContactsOf(slot);
    Shapes.Unplace(slot);
    Registry.ReleaseCollider(slot);
    // The Bullet side is settled before any listener runs, so listeners may change physics freely.
    Dispatcher.DispatchRemovalExits(std::move(exits));
}

void PhysicsWorld::Impl::RemoveBody(Rigidbody& body) {
    detail::BodySlot& slot = *body.m_slot;
    // The velocities are copied to the component because the Bullet body goes away with the slot.
    // A body that was never built keeps the values it has.
    if (slot.Body) {
        body.m_velocity = detail::FromBullet(slot.Body->getLinearVelocity());
        body.m_angularVelocity = detail::FromBullet(slot.Body->getAngularVelocity());
    }
    // Its colliders become static or join another body at the next update; their contacts go on.
    Shapes.Detach(slot);
    Registry.ReleaseBody(slot);
}

PhysicsWorld::PhysicsWorld() : m_impl(std::make_unique<Impl>(*this)) {}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Of(Scene& scene) {
    if (auto* world = scene.GetSystem<PhysicsWorld>()) {
        return *world;
    }
    return scene.AddSystem<PhysicsWorld>();
}

void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
    m_gravity = gravity;
    for (auto& slot : m_impl->Registry.Bodies) {
        // Kinematic bodies and those with gravity turned off are passed over. The rest are woken,
        // since a sleeping body would not respond to the new gravity.
        if (slot && slot->Body && !slot->Kinematic && slot->Owner->UseGravity()) {
            slot->Body->setGravity(ToBullet(gravity));
            slot->Body->activate();
        }
    }
}

namespace {

void CheckLayer(int layer) {
    if (layer < 0 || layer >= LayerCount) {
        throw std::out_of_range("Layer " + std::to_string(layer) + " is not in 0..31");
    }
}

}  // namespace

void PhysicsWorld::SetLayerCollision(int a, int b, bool touch) {
    CheckLayer(a);
    CheckLayer(b);
    // Asking about one direction is enough because both rows are written together below. Ignoring
    // 8 and 9 clears bit 9 in row 8 and bit 8 in row 9; for 8 and 8 both lines clear the same bit.
    if (LayersCollide(a, b) == touch) {
        return;
    }
    detail::PhysicsRegistry& registry = m_impl->Registry;
    auto& rows = registry.Touch;
    const auto ua = static_cast<size_t>(a);
    const auto ub = static_cast<size_t>(b);
    if (touch) {
        rows[ua] |= LayerBit(b);
        rows[ub] |= LayerBit(a);
    } else {
        rows[ua] &= ~LayerBit(b);
        rows[ub] &= ~LayerBit(a);
    }
    // Every broadphase pair was filtered with the old matrix.
    for (auto& slot : registry.Colliders) {
        if (slot && slot->Placed) {
            registry.MarkRefilter(*slot);
        }
    }
    for (auto& slot : registry.Bodies) {
        if (slot) {
            slot->CompoundDirty = true;
        }
    }
    registry.StructuralDirty = true;
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
    CheckLayer(a);
    CheckLayer(b);
    return m_impl->Registry.LayersTouch(a, b);
}

// Does the reading half of a step without simulating or sending events. Pending MovePosition and
// MoveRotation requests are not applied here and wait for the next step.
void PhysicsWorld::SyncTransforms() {
    m_impl->Registry.Compact();
    m_impl->Stepper.ReadAll();
    m_impl->UpdateStructure();
    m_impl->Stepper.ApplyPoses();
}

void PhysicsWorld::OnFixedStep(Scene& scene) {
    // Counted before the step runs, so code called during the step already finds this step
    // included.
    ++m_stepCount;
    m_impl->Step(scene.GetTime().FixedDeltaTime());
}

void PhysicsWorld::Register(Collider& collider) {
    if (!collider.m_slot) {
        m_impl->Registry.AddCollider(collider);
    }
}

void PhysicsWorld::Unregister(Collider& collider) {
    if (collider.m_slot) {
        m_impl->RemoveCollider(collider);
    }
}

void PhysicsWorld::Register(Rigidbody& body) {
    if (!body.m_slot) {
        m_impl->Registry.AddBody(body);
    }
}

void PhysicsWorld::Unregister(Rigidbody& body) {
    if (body.m_slot) {
        m_impl->RemoveBody(body);
    }
}

}  // namespace engine
