// The physics world on Bullet: building Bullet objects from colliders and bodies, stepping, contact
// gathering and dispatch, and queries.
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsSlots.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WorldPose.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

using detail::BodySlot;
using detail::ColliderSlot;
using detail::FromBullet;
using detail::ToBullet;

namespace {

// Shapes never shrink below this (world units), so a zero size still gives a valid Bullet shape.
constexpr float MinShapeSize = 1e-4f;
// Bullet's default collision margin, reduced for small boxes so their corners stay boxy.
constexpr float BoxMargin = 0.04f;

bool NearlyEqual(float a, float b) {
    return std::abs(a - b) <= 1e-5f * std::max({1.0f, std::abs(a), std::abs(b)});
}

bool NearlyEqual(const glm::vec3& a, const glm::vec3& b) {
    return NearlyEqual(a.x, b.x) && NearlyEqual(a.y, b.y) && NearlyEqual(a.z, b.z);
}

bool SameGeometry(const ColliderGeometry& a, const ColliderGeometry& b) {
    return a.Shape == b.Shape && a.Axis == b.Axis && NearlyEqual(a.Center, b.Center) &&
           NearlyEqual(a.HalfExtents, b.HalfExtents) && NearlyEqual(a.Radius, b.Radius) &&
           NearlyEqual(a.HalfSegment, b.HalfSegment);
}

bool SameTransform(const btTransform& a, const btTransform& b) {
    const btVector3 d = a.getOrigin() - b.getOrigin();
    const btQuaternion qa = a.getRotation();
    const btQuaternion qb = b.getRotation();
    return d.length2() < 1e-10f && std::abs(std::abs(qa.dot(qb)) - 1.0f) < 1e-7f;
}

btTransform MakeTransform(const glm::vec3& position, const glm::quat& rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

ColliderSlot* ColliderOfShape(const btCollisionShape* shape) {
    if (shape && shape->getUserIndex() == detail::ColliderTag) {
        return static_cast<ColliderSlot*>(shape->getUserPointer());
    }
    return nullptr;
}

/// The collider behind a Bullet object; `childIndex` picks a part of a body's compound.
ColliderSlot* ColliderOf(const btCollisionObject* object, int childIndex) {
    if (!object) {
        return nullptr;
    }
    if (object->getUserIndex() == detail::ColliderTag) {
        return static_cast<ColliderSlot*>(object->getUserPointer());
    }
    if (object->getUserIndex() == detail::BodyTag) {
        const auto* body = static_cast<const BodySlot*>(object->getUserPointer());
        if (childIndex >= 0 && static_cast<size_t>(childIndex) < body->Solids.size()) {
            return body->Solids[static_cast<size_t>(childIndex)];
        }
        if (body->Solids.size() == 1) {
            return body->Solids[0];
        }
    }
    return nullptr;
}

uint64_t PairKey(uint32_t a, uint32_t b) {
    return a < b ? (uint64_t{a} << 32) | b : (uint64_t{b} << 32) | a;
}

int DepthOf(const SceneObject& object) {
    int depth = 0;
    for (const SceneObject* o = object.Parent(); o; o = o->Parent()) {
        ++depth;
    }
    return depth;
}

/// True while a component should receive contact events: enabled, its object active, and neither it
/// nor its object (or an ancestor) asked to be destroyed.
bool Receives(const Component& component) {
    if (!component.IsActiveAndEnabled() || component.IsDestroyRequested() ||
        !component.GetObject().ActiveInHierarchy()) {
        return false;
    }
    for (const SceneObject* o = &component.GetObject(); o; o = o->Parent()) {
        if (o->IsDestroyRequested()) {
            return false;
        }
    }
    return true;
}

enum class EventKind { Exit, Enter, Stay };

/// One contact point as seen from the pair's first collider.
struct ContactRecord {
    glm::vec3 Point{0.0f};
    glm::vec3 NormalTowardA{0.0f};
    float Separation = 0.0f;
    float Impulse = 0.0f;
};

/// A contact that lasted into the last step, keyed by its two collider ids.
struct PairState {
    uint64_t Key = 0;
    ColliderSlot* A = nullptr;  // lower id
    ColliderSlot* B = nullptr;
    bool Trigger = false;
};

/// A contact point found in the narrow phase this step.
struct RawContact {
    uint64_t Key = 0;
    ColliderSlot* A = nullptr;
    ColliderSlot* B = nullptr;
    bool Trigger = false;
    ContactRecord Record;
};

/// An event waiting for dispatch; it holds handles, so a destroyed side is noticed.
struct PendingEvent {
    EventKind Kind = EventKind::Stay;
    uint64_t Key = 0;
    bool Trigger = false;
    Ref<Collider> A;
    Ref<Collider> B;
    Ref<Rigidbody> BodyA;
    Ref<Rigidbody> BodyB;
    glm::vec3 VelocityA{0.0f};
    glm::vec3 VelocityB{0.0f};
    std::vector<ContactRecord> Contacts;
};

bool ChildShapesTouch(const btCollisionShape* a, const btCollisionShape* b);

}  // namespace

/// Bullet's broadphase asks this whether two objects may ever touch.
struct PairFilter final : btOverlapFilterCallback {
    const PhysicsWorld::Impl* World = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

struct PhysicsWorld::Impl {
    explicit Impl(PhysicsWorld& owner)
        : Owner(owner), Dispatcher(&Config), World(&Dispatcher, &Broadphase, &Solver, &Config) {
        Filter.World = this;
        World.getPairCache()->setOverlapFilterCallback(&Filter);
        // Static colliders are moved by hand (and their boxes updated then); only moving objects need
        // their boxes refreshed each step.
        World.setForceUpdateAllAabbs(false);
        World.setGravity(btVector3(0, 0, 0));
        Touch.fill(AllLayers);
        gCompoundChildShapePairCallback = &ChildShapesTouch;
        gCompoundCompoundChildShapePairCallback = &ChildShapesTouch;
    }

    ~Impl() {
        // Scenes remove every component before their systems, so this is only a safety net.
        for (auto& slot : Colliders) {
            if (slot) {
                RemoveObject(*slot);
                slot->Owner->m_slot = nullptr;
            }
        }
        for (auto& slot : Bodies) {
            if (slot) {
                if (slot->InWorld) {
                    World.removeRigidBody(slot->Body.get());
                }
                slot->Owner->m_slot = nullptr;
            }
        }
    }

    bool LayersTouch(int a, int b) const { return MaskHasLayer(Touch[static_cast<size_t>(a)], b); }

    // --- registration -------------------------------------------------------------------------

    void AddCollider(Collider& collider) {
        auto slot = std::make_unique<ColliderSlot>();
        slot->Owner = &collider;
        slot->World = this;
        slot->Id = NextColliderId++;
        slot->Index = Colliders.size();
        collider.m_slot = slot.get();
        Colliders.push_back(std::move(slot));
        StructuralDirty = true;
    }

    /// Takes the collider out of the simulation; returns the exit events of the contacts it ended.
    std::vector<PendingEvent> RemoveCollider(Collider& collider) {
        ColliderSlot* slot = collider.m_slot;
        std::vector<PendingEvent> exits = EndContactsOf(*slot);
        Unplace(*slot);
        collider.m_slot = nullptr;
        Colliders[slot->Index].reset();
        ++ColliderHoles;
        return exits;
    }

    void AddBody(Rigidbody& body) {
        auto slot = std::make_unique<BodySlot>();
        slot->Owner = &body;
        slot->World = this;
        slot->Id = NextBodyId++;
        slot->Index = Bodies.size();
        body.m_slot = slot.get();
        Bodies.push_back(std::move(slot));
        // Colliders below may now belong to it.
        for (Collider* collider : body.GetObject().GetComponentsInChildren<Collider>()) {
            if (collider->m_slot) {
                collider->m_slot->OwnerDirty = true;
            }
        }
        StructuralDirty = true;
    }

    void RemoveBody(Rigidbody& body) {
        BodySlot* slot = body.m_slot;
        if (slot->Body) {
            body.m_velocity = FromBullet(slot->Body->getLinearVelocity());
            body.m_angularVelocity = FromBullet(slot->Body->getAngularVelocity());
        }
        // Its colliders become static or join another body at the next update; their contacts go on.
        for (ColliderSlot* solid : slot->Solids) {
            solid->ChildIndex = -1;
            solid->Placed = false;
            solid->Body = nullptr;
            solid->OwnerDirty = true;
            solid->ShapeDirty = true;
        }
        for (ColliderSlot* trigger : slot->Triggers) {
            RemoveObject(*trigger);
            trigger->Object.reset();
            trigger->Placed = false;
            trigger->Body = nullptr;
            trigger->OwnerDirty = true;
            trigger->ShapeDirty = true;
        }
        if (slot->InWorld) {
            World.removeRigidBody(slot->Body.get());
        }
        body.m_slot = nullptr;
        Bodies[slot->Index].reset();
        ++BodyHoles;
        StructuralDirty = true;
    }

    void Compact() {
        if (ColliderHoles > 64 && ColliderHoles * 2 > Colliders.size()) {
            std::erase_if(Colliders, [](const auto& s) { return !s; });
            for (size_t i = 0; i < Colliders.size(); ++i) {
                Colliders[i]->Index = i;
            }
            ColliderHoles = 0;
        }
        if (BodyHoles > 16 && BodyHoles * 2 > Bodies.size()) {
            std::erase_if(Bodies, [](const auto& s) { return !s; });
            for (size_t i = 0; i < Bodies.size(); ++i) {
                Bodies[i]->Index = i;
            }
            BodyHoles = 0;
        }
    }

    // --- reading transforms -------------------------------------------------------------------

    /// Reads the collider's transform; flags what changed.
    void ReadCollider(ColliderSlot& slot) {
        uint64_t chain = 0;
        const glm::mat4 matrix = WorldMatrixWithChain(slot.Owner->GetObject(), chain);
        ReadCollider(slot, matrix, chain);
    }

    void ReadCollider(ColliderSlot& slot, const glm::mat4& matrix, uint64_t chain) {
        const SceneObject& object = slot.Owner->GetObject();
        if (!slot.HasMatrix) {
            slot.HasMatrix = true;
            slot.Chain = chain;
            slot.Matrix = matrix;
            slot.Layer = object.Layer();
            return;
        }
        if (chain != slot.Chain) {
            slot.Chain = chain;
            slot.OwnerDirty = true;
            StructuralDirty = true;
        }
        if (object.Layer() != slot.Layer) {
            slot.Layer = object.Layer();
            MarkRefilter(slot);
        }
        if (matrix != slot.Matrix) {
            slot.Matrix = matrix;
            slot.PoseDirty = true;
            Moved.push_back(&slot);
            if (!slot.ShapeDirty && slot.Placed) {
                const ColliderGeometry g = slot.Owner->Geometry(DecomposeWorldMatrix(matrix).Scale);
                if (!SameGeometry(g, slot.Geometry)) {
                    slot.ShapeDirty = true;
                    StructuralDirty = true;
                }
            }
        }
    }

    void MarkRefilter(ColliderSlot& slot) {
        if (slot.ChildIndex >= 0 && slot.Body) {
            slot.Body->CompoundDirty = true;
        } else {
            slot.Refilter = true;
        }
        StructuralDirty = true;
    }

    void ApplyMoves() {
        for (auto& slot : Bodies) {
            if (!slot) {
                continue;
            }
            Rigidbody& body = *slot->Owner;
            Transform& transform = body.GetTransform();
            if (body.m_movePosition) {
                transform.SetPosition(*body.m_movePosition);
                body.m_movePosition.reset();
            }
            if (body.m_moveRotation) {
                transform.SetRotation(*body.m_moveRotation);
                body.m_moveRotation.reset();
            }
        }
    }

    void ReadAll() {
        // Siblings come in runs (a field of crops under one object): their parent's matrix is made once.
        const SceneObject* lastParent = nullptr;
        glm::mat4 parentMatrix(1.0f);
        uint64_t parentChain = 0;
        for (auto& slot : Colliders) {
            if (!slot) {
                continue;
            }
            const SceneObject& object = slot->Owner->GetObject();
            const SceneObject* parent = object.Parent();
            if (!parent) {
                ReadCollider(*slot, object.GetTransform().LocalMatrix(), ChainSignature(0, object));
                continue;
            }
            if (parent != lastParent) {
                parentMatrix = WorldMatrixWithChain(*parent, parentChain);
                lastParent = parent;
            }
            ReadCollider(*slot, parentMatrix * object.GetTransform().LocalMatrix(),
                         ChainSignature(parentChain, object));
        }
        for (auto& slot : Bodies) {
            if (!slot || !slot->Body) {
                continue;
            }
            uint64_t chain = 0;
            const glm::mat4 matrix = WorldMatrixWithChain(slot->Owner->GetObject(), chain);
            if (matrix != slot->Matrix) {
                slot->Matrix = matrix;
                slot->PoseDirty = true;
            }
        }
    }

    // --- building Bullet objects --------------------------------------------------------------

    BodySlot* ResolveBody(const ColliderSlot& slot) const {
        for (const SceneObject* o = &slot.Owner->GetObject(); o; o = o->Parent()) {
            for (const auto& component : o->Components()) {
                auto* body = dynamic_cast<Rigidbody*>(component.get());
                if (body && body->m_slot) {
                    return body->m_slot;
                }
            }
        }
        return nullptr;
    }

    static glm::vec3 ShapeCentre(const ColliderSlot& slot, const WorldPose& pose) {
        return pose.Position + pose.Rotation * slot.Geometry.Center;
    }

    static btTransform ShapeWorldTransform(const ColliderSlot& slot) {
        const WorldPose pose = DecomposeWorldMatrix(slot.Matrix);
        return MakeTransform(ShapeCentre(slot, pose), pose.Rotation);
    }

    /// The shape's pose relative to its body's frame (the body object's origin and rotation).
    static btTransform ChildTransform(const BodySlot& body, const ColliderSlot& slot) {
        const WorldPose bodyPose = DecomposeWorldMatrix(body.Matrix);
        const WorldPose pose = DecomposeWorldMatrix(slot.Matrix);
        const glm::quat inverse = glm::inverse(bodyPose.Rotation);
        return MakeTransform(inverse * (ShapeCentre(slot, pose) - bodyPose.Position),
                             glm::normalize(inverse * pose.Rotation));
    }

    void BuildShape(ColliderSlot& slot) {
        const ColliderGeometry g = slot.Owner->Geometry(DecomposeWorldMatrix(slot.Matrix).Scale);
        slot.Geometry = g;
        slot.Trigger = slot.Owner->IsTrigger();
        std::unique_ptr<btCollisionShape> shape;
        switch (g.Shape) {
            case ColliderShape::Box: {
                const glm::vec3 half = glm::max(g.HalfExtents, glm::vec3(MinShapeSize));
                auto box = std::make_unique<btBoxShape>(ToBullet(half));
                box->setMargin(std::min(BoxMargin, 0.25f * std::min({half.x, half.y, half.z})));
                shape = std::move(box);
                break;
            }
            case ColliderShape::Sphere:
                shape = std::make_unique<btSphereShape>(std::max(g.Radius, MinShapeSize));
                break;
            case ColliderShape::Capsule: {
                const float radius = std::max(g.Radius, MinShapeSize);
                const float length = 2.0f * g.HalfSegment;
                if (g.Axis == 0) {
                    shape = std::make_unique<btCapsuleShapeX>(radius, length);
                } else if (g.Axis == 2) {
                    shape = std::make_unique<btCapsuleShapeZ>(radius, length);
                } else {
                    shape = std::make_unique<btCapsuleShape>(radius, length);
                }
                break;
            }
        }
        shape->setUserIndex(detail::ColliderTag);
        shape->setUserPointer(&slot);
        slot.Shape = std::move(shape);
    }

    static void InsertById(std::vector<ColliderSlot*>& list, ColliderSlot* slot) {
        auto at =
            std::lower_bound(list.begin(), list.end(), slot,
                             [](const ColliderSlot* a, const ColliderSlot* b) { return a->Id < b->Id; });
        list.insert(at, slot);
    }

    /// Static colliders live in the broadphase only, outside Bullet's list of world objects, so that the
    /// per-step walks over that list (activation, islands, kinematic state) never visit them.
    void AddObject(ColliderSlot& slot) {
        btCollisionObject* object = slot.Object.get();
        if (slot.Body) {
            World.addCollisionObject(object, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
            slot.Listed = true;
            return;
        }
        btVector3 low;
        btVector3 high;
        object->getCollisionShape()->getAabb(object->getWorldTransform(), low, high);
        object->setBroadphaseHandle(Broadphase.createProxy(
            low, high, object->getCollisionShape()->getShapeType(), object, btBroadphaseProxy::DefaultFilter,
            btBroadphaseProxy::AllFilter, &Dispatcher));
        slot.Listed = false;
    }

    void RemoveObject(ColliderSlot& slot) {
        btCollisionObject* object = slot.Object.get();
        if (!object) {
            return;
        }
        if (slot.Listed) {
            World.removeCollisionObject(object);
            slot.Listed = false;
        } else if (btBroadphaseProxy* proxy = object->getBroadphaseHandle()) {
            Broadphase.getOverlappingPairCache()->cleanProxyFromPairs(proxy, &Dispatcher);
            Broadphase.destroyProxy(proxy, &Dispatcher);
            object->setBroadphaseHandle(nullptr);
        }
    }

    void Place(ColliderSlot& slot) {
        if (slot.Body && !slot.Trigger) {
            InsertById(slot.Body->Solids, &slot);
            slot.Body->CompoundDirty = true;
            slot.Placed = true;
            return;
        }
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(slot.Shape.get());
        object->setUserIndex(detail::ColliderTag);
        object->setUserPointer(&slot);
        object->setWorldTransform(ShapeWorldTransform(slot));
        int flags = slot.Trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
        if (slot.Body) {
            // A body's trigger moves with it, outside the solver.
            flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
            object->forceActivationState(DISABLE_DEACTIVATION);
            InsertById(slot.Body->Triggers, &slot);
        } else {
            flags |= btCollisionObject::CF_STATIC_OBJECT;
            object->forceActivationState(ISLAND_SLEEPING);
        }
        object->setCollisionFlags(flags);
        slot.Object = std::move(object);
        AddObject(slot);
        slot.Placed = true;
        slot.Refilter = false;
    }

    void Unplace(ColliderSlot& slot) {
        if (slot.Object) {
            RemoveObject(slot);
            slot.Object.reset();
            if (slot.Body) {
                std::erase(slot.Body->Triggers, &slot);
            }
        } else if (slot.Body && slot.Placed) {
            BodySlot& body = *slot.Body;
            auto it = std::find(body.Solids.begin(), body.Solids.end(), &slot);
            if (it != body.Solids.end()) {
                const auto index = static_cast<size_t>(it - body.Solids.begin());
                if (slot.ChildIndex >= 0 && body.Compound) {
                    // Bullet swaps the last child into the hole; mirror it until the ordered rebuild.
                    body.Compound->removeChildShapeByIndex(slot.ChildIndex);
                    body.Compound->recalculateLocalAabb();
                    body.Solids[index] = body.Solids.back();
                    body.Solids[index]->ChildIndex = static_cast<int>(index);
                    body.Solids.pop_back();
                } else {
                    body.Solids.erase(it);
                }
                body.CompoundDirty = true;
                StructuralDirty = true;
            }
        }
        slot.ChildIndex = -1;
        slot.Placed = false;
    }

    void CreateBody(BodySlot& slot) {
        Rigidbody& owner = *slot.Owner;
        slot.Compound = std::make_unique<btCompoundShape>();
        slot.Compound->setUserIndex(detail::BodyTag);
        slot.Compound->setUserPointer(&slot);
        btRigidBody::btRigidBodyConstructionInfo info(owner.m_mass, nullptr, slot.Compound.get());
        slot.Body = std::make_unique<btRigidBody>(info);
        slot.Body->setUserIndex(detail::BodyTag);
        slot.Body->setUserPointer(&slot);
        uint64_t chain = 0;
        slot.Matrix = WorldMatrixWithChain(owner.GetObject(), chain);
        const WorldPose pose = DecomposeWorldMatrix(slot.Matrix);
        const btTransform transform = MakeTransform(pose.Position, pose.Rotation);
        slot.Body->setWorldTransform(transform);
        slot.Body->setInterpolationWorldTransform(transform);
        slot.Body->setLinearVelocity(ToBullet(owner.m_velocity));
        slot.Body->setAngularVelocity(ToBullet(owner.m_angularVelocity));
        slot.CompoundDirty = true;
        slot.PropsDirty = true;
    }

    void RebuildCompound(BodySlot& slot) {
        if (slot.InWorld) {
            World.removeRigidBody(slot.Body.get());
            slot.InWorld = false;
        }
        std::sort(slot.Solids.begin(), slot.Solids.end(),
                  [](const ColliderSlot* a, const ColliderSlot* b) { return a->Id < b->Id; });
        auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(slot.Solids.size()));
        compound->setUserIndex(detail::BodyTag);
        compound->setUserPointer(&slot);
        slot.Layers = 0;
        slot.Touches = 0;
        for (size_t i = 0; i < slot.Solids.size(); ++i) {
            ColliderSlot& solid = *slot.Solids[i];
            compound->addChildShape(ChildTransform(slot, solid), solid.Shape.get());
            solid.ChildIndex = static_cast<int>(i);
            slot.Layers |= LayerBit(solid.Layer);
            slot.Touches |= Touch[static_cast<size_t>(solid.Layer)];
        }
        slot.Body->setCollisionShape(compound.get());
        slot.Compound = std::move(compound);
        slot.CompoundDirty = false;
        slot.PropsDirty = true;
    }

    void ApplyProps(BodySlot& slot) {
        if (slot.InWorld) {
            World.removeRigidBody(slot.Body.get());
            slot.InWorld = false;
        }
        const Rigidbody& owner = *slot.Owner;
        btRigidBody& body = *slot.Body;
        const bool kinematic = owner.m_kinematic;
        int flags = body.getCollisionFlags() &
                    ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
        if (kinematic) {
            body.setMassProps(0.0f, btVector3(0, 0, 0));
            flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        } else {
            btVector3 inertia(0, 0, 0);
            if (slot.Solids.empty()) {
                // No solid shape: turn like a ball of radius 0.5.
                const float i = 0.1f * owner.m_mass;
                inertia.setValue(i, i, i);
            } else {
                slot.Compound->calculateLocalInertia(owner.m_mass, inertia);
            }
            body.setMassProps(owner.m_mass, inertia);
        }
        body.setCollisionFlags(flags);  // after setMassProps, which marks massless bodies static
        body.updateInertiaTensor();
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        const glm::vec3 gravity = !kinematic && owner.m_useGravity ? Owner.m_gravity : glm::vec3(0.0f);
        body.setGravity(ToBullet(gravity));
        const RigidbodyConstraints c = owner.m_constraints;
        body.setAngularFactor(
            btVector3(HasConstraint(c, RigidbodyConstraints::FreezeRotationX) ? 0.0f : 1.0f,
                      HasConstraint(c, RigidbodyConstraints::FreezeRotationY) ? 0.0f : 1.0f,
                      HasConstraint(c, RigidbodyConstraints::FreezeRotationZ) ? 0.0f : 1.0f));
        body.setDamping(0.0f, 0.0f);
        // Bodies never sleep: stays are reported every step and a touched body always answers.
        body.forceActivationState(DISABLE_DEACTIVATION);
        slot.Kinematic = kinematic;
        World.addRigidBody(&body, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        slot.InWorld = true;
        slot.PropsDirty = false;
    }

    /// Brings the Bullet objects in line with the registered colliders and bodies.
    void UpdateStructure() {
        if (!StructuralDirty) {
            return;
        }
        StructuralDirty = false;
        for (auto& body : Bodies) {
            if (body && !body->Body) {
                CreateBody(*body);
            }
        }
        for (auto& slot : Colliders) {
            if (!slot) {
                continue;
            }
            if (!slot->HasMatrix) {
                ReadCollider(*slot);
            }
            if (slot->OwnerDirty) {
                slot->OwnerDirty = false;
                BodySlot* body = ResolveBody(*slot);
                if (body != slot->Body) {
                    Unplace(*slot);
                    slot->Body = body;
                    slot->ShapeDirty = true;
                }
            }
        }
        for (auto& slot : Colliders) {
            if (!slot) {
                continue;
            }
            if (slot->ShapeDirty) {
                Unplace(*slot);
                BuildShape(*slot);
                Place(*slot);
                slot->ShapeDirty = false;
                slot->PoseDirty = false;
            } else if (slot->Refilter && slot->Object) {
                // Broadphase pairs are filtered when made, so the object is added afresh.
                RemoveObject(*slot);
                AddObject(*slot);
                slot->Refilter = false;
            }
        }
        for (auto& body : Bodies) {
            if (body && body->CompoundDirty) {
                RebuildCompound(*body);
            }
        }
        for (auto& body : Bodies) {
            if (body && body->PropsDirty) {
                ApplyProps(*body);
            }
        }
    }

    /// Moves the Bullet objects to the poses read from the transforms.
    void ApplyPoses() {
        for (auto& slot : Bodies) {
            if (!slot || !slot->PoseDirty || !slot->Body) {
                continue;
            }
            slot->PoseDirty = false;
            const WorldPose pose = DecomposeWorldMatrix(slot->Matrix);
            const btTransform transform = MakeTransform(pose.Position, pose.Rotation);
            slot->Body->setWorldTransform(transform);
            if (!slot->Kinematic) {
                // A teleport: no travel in between (a kinematic body's travel gives it its velocity).
                slot->Body->setInterpolationWorldTransform(transform);
            }
            if (slot->InWorld) {
                World.updateSingleAabb(slot->Body.get());
            }
        }
        for (ColliderSlot* slot : Moved) {
            if (!slot->PoseDirty) {
                continue;  // rebuilt since it was read
            }
            slot->PoseDirty = false;
            if (slot->Object) {
                slot->Object->setWorldTransform(ShapeWorldTransform(*slot));
                World.updateSingleAabb(slot->Object.get());
            } else if (slot->ChildIndex >= 0 && slot->Body && slot->Body->Compound) {
                BodySlot& body = *slot->Body;
                const btTransform child = ChildTransform(body, *slot);
                if (!SameTransform(child, body.Compound->getChildTransform(slot->ChildIndex))) {
                    body.Compound->updateChildTransform(slot->ChildIndex, child, true);
                }
            }
        }
        Moved.clear();
    }

    void ApplyForces(float dt) {
        for (auto& slot : Bodies) {
            if (!slot || !slot->InWorld) {
                continue;
            }
            Rigidbody& owner = *slot->Owner;
            btRigidBody& body = *slot->Body;
            if (!slot->Kinematic) {
                btVector3 v = body.getLinearVelocity() / (1.0f + owner.m_drag * dt);
                v += ToBullet(owner.m_impulse) * body.getLinearFactor() * body.getInvMass();
                body.setLinearVelocity(v);
                body.setAngularVelocity(body.getAngularVelocity() / (1.0f + owner.m_angularDrag * dt));
                body.applyTorqueImpulse(ToBullet(owner.m_angularImpulse));
                body.applyCentralForce(ToBullet(owner.m_force));
                body.applyTorque(ToBullet(owner.m_torque));
                slot->StepVelocity = FromBullet(body.getLinearVelocity());
            }
            owner.m_force = owner.m_torque = owner.m_impulse = owner.m_angularImpulse = glm::vec3(0.0f);
        }
    }

    /// After a step: dynamic bodies write their poses; every moved collider is read back.
    void WriteBack() {
        std::vector<std::pair<int, BodySlot*>> dynamic;
        for (auto& slot : Bodies) {
            if (!slot || !slot->InWorld) {
                continue;
            }
            if (slot->Kinematic) {
                slot->StepVelocity = FromBullet(slot->Body->getLinearVelocity());
            } else {
                dynamic.emplace_back(DepthOf(slot->Owner->GetObject()), slot.get());
            }
        }
        // Parents first, so a child body's pose is written after its parent has moved.
        std::stable_sort(dynamic.begin(), dynamic.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto& [depth, slot] : dynamic) {
            const btTransform& t = slot->Body->getWorldTransform();
            Transform& transform = slot->Owner->GetTransform();
            transform.SetPosition(FromBullet(t.getOrigin()));
            transform.SetRotation(FromBullet(t.getRotation()));
        }
        uint64_t chain = 0;
        for (auto& [depth, slot] : dynamic) {
            slot->Matrix = WorldMatrixWithChain(slot->Owner->GetObject(), chain);
            for (ColliderSlot* solid : slot->Solids) {
                solid->Matrix = WorldMatrixWithChain(solid->Owner->GetObject(), chain);
            }
            for (ColliderSlot* trigger : slot->Triggers) {
                trigger->Matrix = WorldMatrixWithChain(trigger->Owner->GetObject(), chain);
                if (trigger->Object) {
                    trigger->Object->setWorldTransform(ShapeWorldTransform(*trigger));
                }
            }
        }
        // Queries between steps then see the new poses.
        World.updateAabbs();
    }

    // --- contacts -----------------------------------------------------------------------------

    void Gather() {
        Raw.clear();
        const int manifolds = Dispatcher.getNumManifolds();
        for (int i = 0; i < manifolds; ++i) {
            const btPersistentManifold* manifold = Dispatcher.getManifoldByIndexInternal(i);
            const int count = manifold->getNumContacts();
            for (int j = 0; j < count; ++j) {
                const btManifoldPoint& point = manifold->getContactPoint(j);
                ColliderSlot* first = ColliderOf(manifold->getBody0(), point.m_index0);
                ColliderSlot* second = ColliderOf(manifold->getBody1(), point.m_index1);
                if (!first || !second || first == second || (first->Body && first->Body == second->Body)) {
                    continue;
                }
                const bool trigger = first->Trigger || second->Trigger;
                const float distance = point.getDistance();
                if (trigger ? distance > 0.0f : distance > PhysicsWorld::ContactOffset) {
                    continue;
                }
                if (!LayersTouch(first->Layer, second->Layer)) {
                    continue;
                }
                RawContact raw;
                raw.Trigger = trigger;
                raw.Record.Point = 0.5f * (FromBullet(point.getPositionWorldOnA()) +
                                           FromBullet(point.getPositionWorldOnB()));
                raw.Record.Separation = distance;
                raw.Record.Impulse = point.getAppliedImpulse();
                // Bullet's normal points from the second object toward the first.
                glm::vec3 normal = FromBullet(point.m_normalWorldOnB);
                if (first->Id > second->Id) {
                    std::swap(first, second);
                    normal = -normal;
                }
                raw.A = first;
                raw.B = second;
                raw.Key = PairKey(first->Id, second->Id);
                raw.Record.NormalTowardA = normal;
                Raw.push_back(raw);
            }
        }
        std::stable_sort(Raw.begin(), Raw.end(),
                         [](const RawContact& a, const RawContact& b) { return a.Key < b.Key; });
    }

    PendingEvent MakeEvent(EventKind kind, const ColliderSlot& a, const ColliderSlot& b, bool trigger) const {
        PendingEvent e;
        e.Kind = kind;
        e.Key = PairKey(a.Id, b.Id);
        e.Trigger = trigger;
        e.A = Ref<Collider>(a.Owner);
        e.B = Ref<Collider>(b.Owner);
        if (a.Body) {
            e.BodyA = Ref<Rigidbody>(a.Body->Owner);
            e.VelocityA = a.Body->StepVelocity;
        }
        if (b.Body) {
            e.BodyB = Ref<Rigidbody>(b.Body->Owner);
            e.VelocityB = b.Body->StepVelocity;
        }
        return e;
    }

    /// Compares this step's contacts with the last step's; returns the events in dispatch order.
    std::vector<PendingEvent> Compare() {
        std::vector<PendingEvent> exits;
        std::vector<PendingEvent> enters;
        std::vector<PendingEvent> stays;
        std::vector<PairState> current;
        size_t previous = 0;
        size_t raw = 0;
        auto takeContacts = [&](PendingEvent& e, size_t from, size_t to) {
            if (!e.Trigger) {
                e.Contacts.reserve(to - from);
                for (size_t k = from; k < to; ++k) {
                    e.Contacts.push_back(Raw[k].Record);
                }
            }
        };
        while (previous < Pairs.size() || raw < Raw.size()) {
            const uint64_t prevKey = previous < Pairs.size() ? Pairs[previous].Key : UINT64_MAX;
            const uint64_t rawKey = raw < Raw.size() ? Raw[raw].Key : UINT64_MAX;
            if (prevKey < rawKey) {
                const PairState& p = Pairs[previous++];
                exits.push_back(MakeEvent(EventKind::Exit, *p.A, *p.B, p.Trigger));
                continue;
            }
            size_t end = raw;
            bool trigger = false;
            while (end < Raw.size() && Raw[end].Key == rawKey) {
                trigger = trigger || Raw[end].Trigger;
                ++end;
            }
            ColliderSlot& a = *Raw[raw].A;
            ColliderSlot& b = *Raw[raw].B;
            current.push_back({rawKey, &a, &b, trigger});
            if (prevKey == rawKey) {
                const PairState& p = Pairs[previous++];
                if (p.Trigger == trigger) {
                    stays.push_back(MakeEvent(EventKind::Stay, a, b, trigger));
                    takeContacts(stays.back(), raw, end);
                } else {
                    // Turned from trigger to solid or back: the old kind of contact ends.
                    exits.push_back(MakeEvent(EventKind::Exit, *p.A, *p.B, p.Trigger));
                    enters.push_back(MakeEvent(EventKind::Enter, a, b, trigger));
                    takeContacts(enters.back(), raw, end);
                }
            } else {
                enters.push_back(MakeEvent(EventKind::Enter, a, b, trigger));
                takeContacts(enters.back(), raw, end);
            }
            raw = end;
        }
        Pairs = std::move(current);
        std::vector<PendingEvent> events = std::move(exits);
        events.reserve(events.size() + enters.size() + stays.size());
        std::move(enters.begin(), enters.end(), std::back_inserter(events));
        std::move(stays.begin(), stays.end(), std::back_inserter(events));
        return events;
    }

    /// Removes the collider's contacts; returns their exit events in pair order.
    std::vector<PendingEvent> EndContactsOf(const ColliderSlot& slot) {
        std::vector<PendingEvent> exits;
        for (const PairState& p : Pairs) {
            if (p.A == &slot || p.B == &slot) {
                exits.push_back(MakeEvent(EventKind::Exit, *p.A, *p.B, p.Trigger));
            }
        }
        if (!exits.empty()) {
            std::erase_if(Pairs, [&slot](const PairState& p) { return p.A == &slot || p.B == &slot; });
        }
        return exits;
    }

    bool PairActive(const PendingEvent& e) const {
        auto it = std::lower_bound(Pairs.begin(), Pairs.end(), e.Key,
                                   [](const PairState& p, uint64_t key) { return p.Key < key; });
        return it != Pairs.end() && it->Key == e.Key && it->Trigger == e.Trigger;
    }

    /// Delivers events in order. Exits caused by a removal inside a hook are delivered right after the
    /// event being delivered.
    void Dispatch(const std::vector<PendingEvent>& events) {
        ++DispatchDepth;
        try {
            for (const PendingEvent& e : events) {
                Deliver(e);
                FlushDeferred();
            }
        } catch (...) {
            --DispatchDepth;
            throw;
        }
        --DispatchDepth;
    }

    void FlushDeferred() {
        while (!Deferred.empty()) {
            std::vector<PendingEvent> batch = std::move(Deferred);
            Deferred.clear();
            for (const PendingEvent& e : batch) {
                Deliver(e);
                FlushDeferred();
            }
        }
    }

    /// Removal exits: at once, or after the current event when a hook caused them.
    void DispatchRemovalExits(std::vector<PendingEvent> exits) {
        if (DispatchDepth > 0) {
            std::move(exits.begin(), exits.end(), std::back_inserter(Deferred));
        } else {
            Dispatch(exits);
        }
    }

    /// An event is delivered whole (both sides) if, when its turn comes, its contact still exists (or,
    /// for an exit, both colliders still exist).
    void Deliver(const PendingEvent& e) {
        if ((e.Kind != EventKind::Exit && !PairActive(e)) || !e.A.Get() || !e.B.Get()) {
            return;
        }
        DeliverSide(e, true);
        DeliverSide(e, false);
    }

    void DeliverSide(const PendingEvent& e, bool sideA) {
        Collider* self = (sideA ? e.A : e.B).Get();
        Collider* other = (sideA ? e.B : e.A).Get();
        if (!self || !other) {
            return;
        }
        Rigidbody* body = (sideA ? e.BodyA : e.BodyB).Get();
        std::vector<Ref<Component>> listeners;
        for (const auto& component : self->GetObject().Components()) {
            listeners.emplace_back(component.get());
        }
        if (body && &body->GetObject() != &self->GetObject()) {
            for (const auto& component : body->GetObject().Components()) {
                listeners.emplace_back(component.get());
            }
        }
        Collision collision;
        if (!e.Trigger) {
            const float sign = sideA ? 1.0f : -1.0f;
            collision.ThisCollider = self;
            collision.OtherCollider = other;
            collision.OtherRigidbody = (sideA ? e.BodyB : e.BodyA).Get();
            collision.RelativeVelocity = sign * (e.VelocityA - e.VelocityB);
            collision.Contacts.reserve(e.Contacts.size());
            for (const ContactRecord& r : e.Contacts) {
                collision.Contacts.push_back({r.Point, sign * r.NormalTowardA, r.Separation});
                collision.Impulse += sign * r.NormalTowardA * r.Impulse;
            }
        }
        for (const Ref<Component>& ref : listeners) {
            Component* component = ref.Get();
            if (!component || !Receives(*component)) {
                continue;
            }
            const char* hook = "";
            try {
                if (e.Trigger) {
                    switch (e.Kind) {
                        case EventKind::Enter:
                            hook = "OnTriggerEnter";
                            component->OnTriggerEnter(*other);
                            break;
                        case EventKind::Stay:
                            hook = "OnTriggerStay";
                            component->OnTriggerStay(*other);
                            break;
                        case EventKind::Exit:
                            hook = "OnTriggerExit";
                            component->OnTriggerExit(*other);
                            break;
                    }
                } else {
                    switch (e.Kind) {
                        case EventKind::Enter:
                            hook = "OnCollisionEnter";
                            component->OnCollisionEnter(collision);
                            break;
                        case EventKind::Stay:
                            hook = "OnCollisionStay";
                            component->OnCollisionStay(collision);
                            break;
                        case EventKind::Exit:
                            hook = "OnCollisionExit";
                            component->OnCollisionExit(collision);
                            break;
                    }
                }
            } catch (...) {
                Scene::ReportHookError(*component, hook, std::current_exception());
            }
        }
    }

    // --- the step -----------------------------------------------------------------------------

    void Step(float dt) {
        Compact();
        ApplyMoves();
        ReadAll();
        UpdateStructure();
        ApplyPoses();
        ApplyForces(dt);
        World.stepSimulation(dt, 0, dt);
        WriteBack();
        Gather();
        const std::vector<PendingEvent> events = Compare();
        Dispatch(events);
    }

    PhysicsWorld& Owner;
    btDefaultCollisionConfiguration Config;
    btCollisionDispatcher Dispatcher;
    btDbvtBroadphase Broadphase;
    btSequentialImpulseConstraintSolver Solver;
    btDiscreteDynamicsWorld World;
    PairFilter Filter;
    std::array<LayerMask, LayerCount> Touch{};
    // In order of registration, with holes where one left (compacted at the start of a step).
    std::vector<std::unique_ptr<ColliderSlot>> Colliders;
    std::vector<std::unique_ptr<BodySlot>> Bodies;
    size_t ColliderHoles = 0;
    size_t BodyHoles = 0;
    uint32_t NextColliderId = 1;
    uint32_t NextBodyId = 1;
    bool StructuralDirty = false;
    /// Contacts as of the last step, sorted by key.
    std::vector<PairState> Pairs;
    std::vector<RawContact> Raw;
    /// Colliders whose pose changed at the last read, until the poses are applied.
    std::vector<ColliderSlot*> Moved;
    int DispatchDepth = 0;
    std::vector<PendingEvent> Deferred;
};

namespace {

bool ChildShapesTouch(const btCollisionShape* a, const btCollisionShape* b) {
    const ColliderSlot* first = ColliderOfShape(a);
    const ColliderSlot* second = ColliderOfShape(b);
    if (!first || !second) {
        return true;
    }
    return first->World->LayersTouch(first->Layer, second->Layer);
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

FilterInfo InfoOf(const PhysicsWorld::Impl& world, const btBroadphaseProxy* proxy) {
    FilterInfo info;
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (!object) {
        return info;
    }
    if (object->getUserIndex() == detail::ColliderTag) {
        const auto* slot = static_cast<const ColliderSlot*>(object->getUserPointer());
        info.Known = true;
        info.Body = slot->Body;
        info.Trigger = slot->Trigger;
        info.Dynamic = slot->Body && !slot->Body->Kinematic;
        info.Layers = LayerBit(slot->Layer);
        info.Touches = world.Touch[static_cast<size_t>(slot->Layer)];
    } else if (object->getUserIndex() == detail::BodyTag) {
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
    const FilterInfo a = InfoOf(*World, proxy0);
    const FilterInfo b = InfoOf(*World, proxy1);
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

namespace detail {

PhysicsWorld& WorldOf(const ColliderSlot& slot) {
    return slot.World->Owner;
}

PhysicsWorld& WorldOf(const BodySlot& slot) {
    return slot.World->Owner;
}

void MarkShapeDirty(ColliderSlot& slot) {
    slot.ShapeDirty = true;
    slot.World->StructuralDirty = true;
}

void MarkPropsDirty(BodySlot& slot) {
    slot.PropsDirty = true;
    slot.World->StructuralDirty = true;
}

}  // namespace detail

// --- PhysicsWorld ---------------------------------------------------------------------------------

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
    for (auto& slot : m_impl->Bodies) {
        if (slot && slot->Body && !slot->Kinematic && slot->Owner->UseGravity()) {
            slot->Body->setGravity(ToBullet(gravity));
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
    if (LayersCollide(a, b) == touch) {
        return;
    }
    auto& rows = m_impl->Touch;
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
    for (auto& slot : m_impl->Colliders) {
        if (slot && slot->Placed) {
            m_impl->MarkRefilter(*slot);
        }
    }
    for (auto& slot : m_impl->Bodies) {
        if (slot) {
            slot->CompoundDirty = true;
        }
    }
    m_impl->StructuralDirty = true;
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
    CheckLayer(a);
    CheckLayer(b);
    return m_impl->LayersTouch(a, b);
}

void PhysicsWorld::SyncTransforms() {
    m_impl->Compact();
    m_impl->ReadAll();
    m_impl->UpdateStructure();
    m_impl->ApplyPoses();
}

void PhysicsWorld::OnFixedStep(Scene& scene) {
    ++m_stepCount;
    m_impl->Step(scene.GetTime().FixedDeltaTime());
}

void PhysicsWorld::Register(Collider& collider) {
    if (!collider.m_slot) {
        m_impl->AddCollider(collider);
    }
}

void PhysicsWorld::Unregister(Collider& collider) {
    if (!collider.m_slot) {
        return;
    }
    // The Bullet side is settled before any listener runs, so listeners may change physics freely.
    m_impl->DispatchRemovalExits(m_impl->RemoveCollider(collider));
}

void PhysicsWorld::Register(Rigidbody& body) {
    if (!body.m_slot) {
        m_impl->AddBody(body);
    }
}

void PhysicsWorld::Unregister(Rigidbody& body) {
    if (body.m_slot) {
        m_impl->RemoveBody(body);
    }
}

// --- queries --------------------------------------------------------------------------------------

namespace {

bool QueryAccepts(const ColliderSlot& slot, LayerMask mask, QueryTriggers triggers) {
    if (triggers == QueryTriggers::Ignore && slot.Trigger) {
        return false;
    }
    return MaskHasLayer(mask, slot.Owner->GetObject().Layer());
}

bool QueryMayAccept(const btBroadphaseProxy* proxy, LayerMask mask, QueryTriggers triggers) {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (!object) {
        return false;
    }
    if (object->getUserIndex() == detail::ColliderTag) {
        return QueryAccepts(*static_cast<const ColliderSlot*>(object->getUserPointer()), mask, triggers);
    }
    return object->getUserIndex() == detail::BodyTag;  // its parts are tested one by one
}

struct RayHitEntry {
    float Fraction = 0.0f;
    const ColliderSlot* Slot = nullptr;
    glm::vec3 Normal{0.0f};
};

/// Collects ray hits on accepted colliders: only the nearest, or all of them.
struct RayCollector final : btCollisionWorld::RayResultCallback {
    LayerMask Mask = AllLayers;
    QueryTriggers Triggers = QueryTriggers::Collide;
    bool All = false;
    std::vector<RayHitEntry>* Hits = nullptr;
    RayHitEntry Best;
    bool HasBest = false;

    RayCollector() {
        // The exact ray-versus-convex test: the default approximate one drifts by centimetres at tens
        // of units.
        m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return QueryMayAccept(proxy, Mask, Triggers);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        const ColliderSlot* slot = ColliderOf(result.m_collisionObject, child);
        if (!slot || !QueryAccepts(*slot, Mask, Triggers)) {
            return m_closestHitFraction;
        }
        btVector3 normal = result.m_hitNormalLocal;
        if (!normalInWorldSpace) {
            normal = result.m_collisionObject->getWorldTransform().getBasis() * normal;
        }
        RayHitEntry entry{result.m_hitFraction, slot, FromBullet(normal.safeNormalize())};
        if (All) {
            Hits->push_back(entry);
            return m_closestHitFraction;
        }
        if (!HasBest || entry.Fraction < Best.Fraction ||
            (entry.Fraction == Best.Fraction && slot->Id < Best.Slot->Id)) {
            Best = entry;
            HasBest = true;
            m_collisionObject = result.m_collisionObject;
            m_closestHitFraction = entry.Fraction;
        }
        return m_closestHitFraction;
    }
};

RaycastHit MakeHit(const RayHitEntry& entry, const glm::vec3& origin, const glm::vec3& direction,
                   float length) {
    RaycastHit hit;
    hit.HitCollider = entry.Slot->Owner;
    hit.HitRigidbody = entry.Slot->Body ? entry.Slot->Body->Owner : nullptr;
    hit.Distance = entry.Fraction * length;
    hit.Point = origin + direction * hit.Distance;
    hit.Normal = entry.Normal;
    return hit;
}

/// The unit direction and the length of a ray, or false when it cannot hit anything. The ray is cut
/// where it leaves the box around everything in the world, so that long rays keep their precision.
bool PrepareRay(btBroadphaseInterface& broadphase, const glm::vec3& origin, const glm::vec3& direction,
                float maxDistance, glm::vec3& unit, float& length) {
    const float magnitude = glm::length(direction);
    if (!(magnitude > 1e-12f) || !std::isfinite(magnitude) || !(maxDistance > 0.0f) ||
        !std::isfinite(origin.x + origin.y + origin.z)) {
        return false;
    }
    unit = direction / magnitude;
    length = std::min(maxDistance, PhysicsWorld::MaxRayDistance);
    btVector3 low;
    btVector3 high;
    broadphase.getBroadphaseAabb(low, high);
    float exit = length;
    for (int axis = 0; axis < 3; ++axis) {
        const float o = origin[axis];
        const float d = unit[axis];
        const float lo = low[axis] - 1.0f;
        const float hi = high[axis] + 1.0f;
        if (std::abs(d) < 1e-12f) {
            if (o < lo || o > hi) {
                return false;
            }
            continue;
        }
        const float t = ((d > 0.0f ? hi : lo) - o) / d;
        exit = std::min(exit, t);
    }
    if (!(exit > 0.0f)) {
        return false;
    }
    length = exit;
    return true;
}

/// Collects the colliders that a query object overlaps.
struct OverlapCollector final : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* Query = nullptr;
    LayerMask Mask = AllLayers;
    QueryTriggers Triggers = QueryTriggers::Collide;
    std::vector<const ColliderSlot*> Found;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return QueryMayAccept(proxy, Mask, Triggers);
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                             const btCollisionObjectWrapper* wrap1, int, int index1) override {
        if (point.getDistance() > 0.0f) {
            return 0;
        }
        const bool queryFirst = wrap0->getCollisionObject() == Query;
        const ColliderSlot* slot = queryFirst ? ColliderOf(wrap1->getCollisionObject(), index1)
                                              : ColliderOf(wrap0->getCollisionObject(), index0);
        if (slot && QueryAccepts(*slot, Mask, Triggers)) {
            Found.push_back(slot);
        }
        return 0;
    }
};

}  // namespace

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                           float maxDistance, LayerMask mask, QueryTriggers triggers) {
    glm::vec3 unit;
    float length = 0.0f;
    m_impl->UpdateStructure();
    if (!PrepareRay(*m_impl->World.getBroadphase(), origin, direction, maxDistance, unit, length)) {
        return false;
    }
    RayCollector collector;
    collector.Mask = mask;
    collector.Triggers = triggers;
    m_impl->World.rayTest(ToBullet(origin), ToBullet(origin + unit * length), collector);
    if (!collector.HasBest) {
        return false;
    }
    hit = MakeHit(collector.Best, origin, unit, length);
    return true;
}

int PhysicsWorld::RaycastAll(const glm::vec3& origin, const glm::vec3& direction, std::span<RaycastHit> hits,
                             float maxDistance, LayerMask mask, QueryTriggers triggers) {
    glm::vec3 unit;
    float length = 0.0f;
    if (hits.empty()) {
        return 0;
    }
    m_impl->UpdateStructure();
    if (!PrepareRay(*m_impl->World.getBroadphase(), origin, direction, maxDistance, unit, length)) {
        return 0;
    }
    std::vector<RayHitEntry> found;
    RayCollector collector;
    collector.Mask = mask;
    collector.Triggers = triggers;
    collector.All = true;
    collector.Hits = &found;
    m_impl->World.rayTest(ToBullet(origin), ToBullet(origin + unit * length), collector);
    std::sort(found.begin(), found.end(), [](const RayHitEntry& a, const RayHitEntry& b) {
        return a.Fraction != b.Fraction ? a.Fraction < b.Fraction : a.Slot->Id < b.Slot->Id;
    });
    const size_t count = std::min(found.size(), hits.size());
    for (size_t i = 0; i < count; ++i) {
        hits[i] = MakeHit(found[i], origin, unit, length);
    }
    return static_cast<int>(count);
}

int PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, std::span<Collider*> results,
                                LayerMask mask, QueryTriggers triggers) {
    if (results.empty() || !(radius >= 0.0f) || !std::isfinite(radius)) {
        return 0;
    }
    m_impl->UpdateStructure();
    btSphereShape shape(std::max(radius, MinShapeSize));
    btCollisionObject query;
    query.setCollisionShape(&shape);
    query.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(center)));
    OverlapCollector collector;
    collector.Query = &query;
    collector.Mask = mask;
    collector.Triggers = triggers;
    m_impl->World.contactTest(&query, collector);
    std::vector<std::pair<float, const ColliderSlot*>> found;
    std::sort(collector.Found.begin(), collector.Found.end());
    collector.Found.erase(std::unique(collector.Found.begin(), collector.Found.end()), collector.Found.end());
    for (const ColliderSlot* slot : collector.Found) {
        found.emplace_back(glm::length(slot->Owner->ClosestPoint(center) - center), slot);
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second->Id < b.second->Id;
    });
    const size_t count = std::min(found.size(), results.size());
    for (size_t i = 0; i < count; ++i) {
        results[i] = found[i].second->Owner;
    }
    return static_cast<int>(count);
}

}  // namespace engine
