// Building Bullet shapes, collision objects and rigid bodies from the world's colliders and bodies.
#include "engine/physics/ShapeBuilder.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WorldPose.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace engine::detail {
namespace {

// Bullet's default collision margin, reduced for small boxes so their corners stay boxy.
constexpr float BoxMargin = 0.04f;

// The tolerance is absolute up to size 1 and relative above it: 0.00001 for values near 1, but
// 0.01 near 1000, so 1000 and 1000.005 count as equal.
bool NearlyEqual(float a, float b) {
    return std::abs(a - b) <= 1e-5f * std::max({1.0f, std::abs(a), std::abs(b)});
}

bool NearlyEqual(const glm::vec3& a, const glm::vec3& b) {
    return NearlyEqual(a.x, b.x) && NearlyEqual(a.y, b.y) && NearlyEqual(a.z, b.z);
}

// Only position and rotation are applied to the centre; the scale is handed to
// `Collider::Geometry` in `BuildShape` instead.
glm::vec3 ShapeCentre(const ColliderSlot& slot, const WorldPose& pose) {
    return pose.Position + pose.Rotation * slot.Geometry.Center;
}

// Keeps the list ascending by `Id`: with 2, 5 and 9 present, 7 goes in before 9.
void InsertById(std::vector<ColliderSlot*>& list, ColliderSlot* slot) {
    auto at = std::lower_bound(list.begin(), list.end(), slot,
                               [](const ColliderSlot* a, const ColliderSlot* b) { return a->Id < b->Id; });
    list.insert(at, slot);
}

}  // namespace

// Shape and axis must match exactly, while sizes may differ by rounding, so noise from decomposing
// a matrix does not count as a resize.
bool SameGeometry(const ColliderGeometry& a, const ColliderGeometry& b) {
    return a.Shape == b.Shape && a.Axis == b.Axis && NearlyEqual(a.Center, b.Center) &&
           NearlyEqual(a.HalfExtents, b.HalfExtents) && NearlyEqual(a.Radius, b.Radius) &&
           NearlyEqual(a.HalfSegment, b.HalfSegment);
}

bool SameTransform(const btTransform& a, const btTransform& b) {
    const btVector3 d = a.getOrigin() - b.getOrigin();
    const btQuaternion qa = a.getRotation();
    const btQuaternion qb = b.getRotation();
    // A quaternion and its negative are the same rotation, so the dot product may be near 1 or -1.
    // The squared length limit of 1e-10 means origins less than 0.00001 units apart.
    return d.length2() < 1e-10f && std::abs(std::abs(qa.dot(qb)) - 1.0f) < 1e-7f;
}

btTransform MakeTransform(const glm::vec3& position, const glm::quat& rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

// The origin is the shape's centre, not the object's position, because Bullet shapes are centred
// on their own origin.
btTransform ShapeWorldTransform(const ColliderSlot& slot) {
    const WorldPose pose = DecomposeWorldMatrix(slot.Matrix);
    return MakeTransform(ShapeCentre(slot, pose), pose.Rotation);
}

// True when the collider sits exactly on the body's origin without a turn, so that its shape can
// stand for the whole body.
bool UsesOwnShape(const BodySlot& body, const ColliderSlot& solid) {
    return SameTransform(ChildTransform(body, solid), btTransform::getIdentity());
}

// The collider's shape pose in the body's frame, with the body's scale left out. For a body at
// (10, 0, 0) turned 90 degrees about Y, a shape centre at (10, 0, -2) is offset by (0, 0, -2) in
// the world and becomes (2, 0, 0) here.
btTransform ChildTransform(const BodySlot& body, const ColliderSlot& slot) {
    const WorldPose bodyPose = DecomposeWorldMatrix(body.Matrix);
    const WorldPose pose = DecomposeWorldMatrix(slot.Matrix);
    const glm::quat inverse = glm::inverse(bodyPose.Rotation);
    return MakeTransform(inverse * (ShapeCentre(slot, pose) - bodyPose.Position),
                         glm::normalize(inverse * pose.Rotation));
}

namespace {

struct WakeCallback final : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        // Static colliders and triggers carry `ColliderTag`, so they are passed over and only
        // rigid bodies are woken.
        if (object && object->getUserIndex() == BodyTag) {
            object->activate(true);  // kinematic ones too: their contacts with it may change
        }
        return true;
    }
};

}  // namespace

// The box is widened by `ContactOffset` because solids that far apart already count as touching: a
// body resting 0.008 above a floor must wake too. The object needs its shape and world transform
// set, but need not be in the broadphase.
void WakeBodiesNear(BulletWorld& bullet, const btCollisionObject& object) {
    btVector3 low;
    btVector3 high;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), low, high);
    const btVector3 margin(PhysicsWorld::ContactOffset, PhysicsWorld::ContactOffset,
                           PhysicsWorld::ContactOffset);
    WakeCallback callback;
    bullet.Broadphase.aabbTest(low - margin, high + margin, callback);
}

// Climbs from the collider's own object, so the nearest body wins. A `Rigidbody` without a slot is
// skipped, which lets the collider join a body higher up. Null means the collider is static.
BodySlot* ShapeBuilder::ResolveBody(const ColliderSlot& slot) const {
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

// Builds from `slot.Matrix` and records the geometry and trigger flag used, which `Place` and the
// transforms then rely on. The slot must be unplaced first, because assigning the new shape frees
// the old one.
void ShapeBuilder::BuildShape(ColliderSlot& slot) {
    const ColliderGeometry g = slot.Owner->Geometry(DecomposeWorldMatrix(slot.Matrix).Scale);
    slot.Geometry = g;
    slot.Trigger = slot.Owner->IsTrigger();
    std::unique_ptr<btCollisionShape> shape;
    switch (g.Shape) {
        case ColliderShape::Box: {
            // The lower limit keeps a flat or zero-scaled box from having no thickness.
            const glm::vec3 half = glm::max(g.HalfExtents, glm::vec3(MinShapeSize));
            auto box = std::make_unique<btBoxShape>(ToBullet(half));
            // A quarter of the smallest half extent, at most 0.04: a half extent of 0.1 gives a
            // margin of 0.025, and from 0.16 upwards it stays at 0.04.
            box->setMargin(std::min(BoxMargin, 0.25f * std::min({half.x, half.y, half.z})));
            shape = std::move(box);
            break;
        }
        case ColliderShape::Sphere:
            shape = std::make_unique<btSphereShape>(std::max(g.Radius, MinShapeSize));
            break;
        case ColliderShape::Capsule: {
            const float radius = std::max(g.Radius, MinShapeSize);
            // Bullet's capsule length runs between the centres of the two caps. A `HalfSegment` of
            // 0.5 with radius 0.25 gives length 1 and a total height of 1.5.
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
    shape->setUserIndex(ColliderTag);
    // A raw pointer back to the slot, so the slot must stay at the same address for as long as the
    // shape is in use.
    shape->setUserPointer(&slot);
    slot.Shape = std::move(shape);
}

/// Static colliders live in the broadphase only, outside Bullet's list of world objects, so that the
/// per-step walks over that list (activation, islands, kinematic state) never visit them.
void ShapeBuilder::AddObject(ColliderSlot& slot) {
    btCollisionObject* object = slot.Object.get();
    if (slot.Body) {
        // These groups let every pair through, since layers are not encoded in them. The same
        // holds for the static proxy below.
        m_bullet.World.addCollisionObject(object, btBroadphaseProxy::DefaultFilter,
                                          btBroadphaseProxy::AllFilter);
        // Records which way the object went in, because `RemoveObject` has to undo exactly that
        // one.
        slot.Listed = true;
        return;
    }
    btVector3 low;
    btVector3 high;
    object->getCollisionShape()->getAabb(object->getWorldTransform(), low, high);
    object->setBroadphaseHandle(m_bullet.Broadphase.createProxy(
        low, high, object->getCollisionShape()->getShapeType(), object, btBroadphaseProxy::DefaultFilter,
        btBroadphaseProxy::AllFilter, &m_bullet.Dispatcher));
    slot.Listed = false;
}

// Takes the object out of the simulation but does not free it. It may be called again or on a slot
// without an object, such as a body's solid, and then does nothing.
void ShapeBuilder::RemoveObject(ColliderSlot& slot) {
    btCollisionObject* object = slot.Object.get();
    if (!object) {
        return;
    }
    if (slot.Listed) {
        m_bullet.World.removeCollisionObject(object);
        slot.Listed = false;
    } else if (btBroadphaseProxy* proxy = object->getBroadphaseHandle()) {
        // Cached pairs refer to the proxy and may own contact data, so they are cleaned before it
        // is destroyed.
        m_bullet.Broadphase.getOverlappingPairCache()->cleanProxyFromPairs(proxy, &m_bullet.Dispatcher);
        m_bullet.Broadphase.destroyProxy(proxy, &m_bullet.Dispatcher);
        // The cleared handle is what makes a second call do nothing.
        object->setBroadphaseHandle(nullptr);
    }
}

// Needs a built shape and a slot that is not placed. A body's solid gets no object of its own: it
// joins `Solids` and waits for `RebuildShape`. Triggers and static colliders get a collision
// object, which enters the broadphase at once.
void ShapeBuilder::Place(ColliderSlot& slot) {
    if (slot.Body && !slot.Trigger) {
        InsertById(slot.Body->Solids, &slot);
        slot.Body->CompoundDirty = true;
        slot.Placed = true;
        return;
    }
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(slot.Shape.get());
    object->setUserIndex(ColliderTag);
    object->setUserPointer(&slot);
    object->setWorldTransform(ShapeWorldTransform(slot));
    object->setContactProcessingThreshold(PhysicsWorld::ContactOffset);
    int flags = slot.Trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
    if (slot.Body) {
        // A body's trigger moves with it, outside the solver.
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        // A trigger on a body must not fall asleep by itself, as Bullet skips pairs in which
        // neither side is active.
        object->forceActivationState(DISABLE_DEACTIVATION);
        InsertById(slot.Body->Triggers, &slot);
    } else {
        flags |= btCollisionObject::CF_STATIC_OBJECT;
        // A static collider counts as inactive, so Bullet spends nothing on its pairs with
        // sleeping bodies; an awake body still has the pair processed.
        object->forceActivationState(ISLAND_SLEEPING);
    }
    object->setCollisionFlags(flags);
    slot.Object = std::move(object);
    // Comes after the transform and flags are set, because the broadphase box is computed from the
    // object's pose at this moment.
    AddObject(slot);
    if (!slot.Body) {
        WakeBodiesNear(m_bullet, *slot.Object);  // a new floor, wall or zone among sleeping bodies
    }
    slot.Placed = true;
    // The new proxy makes its pairs afresh, so a pending request to filter again is already met.
    slot.Refilter = false;
}

// Undoes `Place`, reading `slot.Body` to know which lists to leave, so it must run before the slot
// is given another body. A slot that was never placed passes through unharmed.
void ShapeBuilder::Unplace(ColliderSlot& slot) {
    if (slot.Object) {
        if (!slot.Body) {
            WakeBodiesNear(m_bullet, *slot.Object);  // what rested on it falls
        }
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
            if (!body.Compound) {
                // Its shape was the body's own: the body leaves the world until it is rebuilt.
                RemoveFromWorld(body);
                // The collider's shape may be freed right after this, so the body must not go on
                // pointing to it. Leaving the world first keeps Bullet from meeting a body without
                // a shape.
                body.Body->setCollisionShape(nullptr);
                body.Solids.erase(it);
            } else if (slot.ChildIndex >= 0) {
                // Bullet swaps the last child into the hole; mirror it until the ordered rebuild.
                body.Compound->removeChildShapeByIndex(slot.ChildIndex);
                // Removing a child by index does not shrink the compound's bounds, so they are
                // computed again.
                body.Compound->recalculateLocalAabb();
                // With children A, B, C, removing A moves C to index 0, and `Solids` becomes C, B.
                // When the last child is removed it is copied onto itself and popped, and its
                // index is reset below.
                body.Solids[index] = body.Solids.back();
                body.Solids[index]->ChildIndex = static_cast<int>(index);
                body.Solids.pop_back();
            } else {
                body.Solids.erase(it);
            }
            body.CompoundDirty = true;
            m_registry.StructuralDirty = true;
        }
    }
    slot.ChildIndex = -1;
    slot.Placed = false;
}

// Frees the colliders of a body that is going away. Each is marked so that the next `Update` looks
// for a new owner among the remaining bodies.
void ShapeBuilder::Detach(BodySlot& slot) {
    for (ColliderSlot* solid : slot.Solids) {
        solid->ChildIndex = -1;
        solid->Placed = false;
        solid->Body = nullptr;
        solid->OwnerDirty = true;
        // Needed besides `OwnerDirty`: if no other body is found, the new owner is null like the
        // current one, so `Update` would see no change and never place the collider as static.
        solid->ShapeDirty = true;
    }
    for (ColliderSlot* trigger : slot.Triggers) {
        RemoveObject(*trigger);
        trigger->Object.reset();
        trigger->Placed = false;
        trigger->Body = nullptr;
        trigger->OwnerDirty = true;
        trigger->ShapeDirty = true;
    }
    RemoveFromWorld(slot);
}

// Keeps the Bullet body and its shape alive. The flag allows repeated calls, so `RebuildShape` and
// `ApplyProps` can each begin with one.
void ShapeBuilder::RemoveFromWorld(BodySlot& slot) {
    if (slot.InWorld) {
        m_bullet.World.removeRigidBody(slot.Body.get());
        slot.InWorld = false;
    }
}

// Does at once what `Update` does in its last two passes. The shape comes first because the
// inertia is computed from it, and `ApplyProps` puts the body back in the world.
void ShapeBuilder::Rebuild(BodySlot& slot) {
    RebuildShape(slot);
    ApplyProps(slot);
}

// Empties the Bullet world while slots, shapes and bodies stay allocated. The slot lists can have
// empty entries, hence the null tests.
void ShapeBuilder::RemoveAll() {
    for (auto& slot : m_registry.Colliders) {
        if (slot) {
            RemoveObject(*slot);
        }
    }
    for (auto& slot : m_registry.Bodies) {
        if (slot && slot->InWorld) {
            m_bullet.World.removeRigidBody(slot->Body.get());
            slot->InWorld = false;
        }
    }
}

// Makes the body but does not add it to the world. The two dirty flags lead `Update` through
// `RebuildShape` and `ApplyProps`, which adds it once shape, mass and flags are set. Until then an
// empty compound serves as its shape.
void ShapeBuilder::CreateBody(BodySlot& slot) {
    Rigidbody& owner = *slot.Owner;
    slot.Compound = std::make_unique<btCompoundShape>();
    slot.Compound->setUserIndex(BodyTag);
    slot.Compound->setUserPointer(&slot);
    btRigidBody::btRigidBodyConstructionInfo info(owner.m_mass, nullptr, slot.Compound.get());
    slot.Body = std::make_unique<btRigidBody>(info);
    slot.Body->setUserIndex(BodyTag);
    slot.Body->setUserPointer(&slot);
    uint64_t chain = 0;
    // Only the matrix is used here; `chain` just receives the function's second result.
    slot.Matrix = WorldMatrixWithChain(owner.GetObject(), chain);
    const WorldPose pose = DecomposeWorldMatrix(slot.Matrix);
    const btTransform transform = MakeTransform(pose.Position, pose.Rotation);
    slot.Body->setWorldTransform(transform);
    // Bullet derives a kinematic body's velocity from the difference between these two transforms.
    // Left at the origin, this one would make a body created at x = 50 seem to have just travelled
    // 50 units.
    slot.Body->setInterpolationWorldTransform(transform);
    slot.Body->setLinearVelocity(ToBullet(owner.m_velocity));
    slot.Body->setAngularVelocity(ToBullet(owner.m_angularVelocity));
    slot.CompoundDirty = true;
    slot.PropsDirty = true;
}

// Leaves the body outside the world with `PropsDirty` set, so `ApplyProps` must follow to compute
// the inertia for the new shape and add it again.
void ShapeBuilder::RebuildShape(BodySlot& slot) {
    RemoveFromWorld(slot);
    // `Unplace` may have swapped solids around; sorting by `Id` makes child order independent of
    // the order of removals.
    std::sort(slot.Solids.begin(), slot.Solids.end(),
              [](const ColliderSlot* a, const ColliderSlot* b) { return a->Id < b->Id; });
    slot.Layers = 0;
    slot.Touches = 0;
    for (size_t i = 0; i < slot.Solids.size(); ++i) {
        ColliderSlot& solid = *slot.Solids[i];
        solid.ChildIndex = static_cast<int>(i);
        // Both masks are unions over the solids, so they tell what the body as a whole may touch,
        // not what one of its solids may. Without solids both stay 0.
        slot.Layers |= LayerBit(solid.Layer);
        slot.Touches |= m_registry.TouchesOf(solid.Layer);
    }
    if (slot.Solids.size() == 1 && UsesOwnShape(slot, *slot.Solids[0])) {
        // One collider centred on the body's origin: its own shape, with no compound around it.
        slot.Body->setCollisionShape(slot.Solids[0]->Shape.get());
        slot.Compound.reset();
    } else {
        auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(slot.Solids.size()));
        compound->setUserIndex(BodyTag);
        compound->setUserPointer(&slot);
        for (ColliderSlot* solid : slot.Solids) {
            // Children are added in the order of `Solids`, which is what makes the `ChildIndex`
            // values assigned above correct.
            compound->addChildShape(ChildTransform(slot, *solid), solid->Shape.get());
        }
        slot.Body->setCollisionShape(compound.get());
        slot.Compound = std::move(compound);
    }
    slot.CompoundDirty = false;
    slot.PropsDirty = true;
}

// Takes the body out of the world and adds it again, so that Bullet files it anew under its
// current kind. The shape must be final by now, as the inertia depends on it.
void ShapeBuilder::ApplyProps(BodySlot& slot) {
    RemoveFromWorld(slot);
    const Rigidbody& owner = *slot.Owner;
    btRigidBody& body = *slot.Body;
    const bool kinematic = owner.m_kinematic;
    // Both kind flags are cleared first, so a body that was kinematic does not stay so after
    // becoming dynamic.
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
            body.getCollisionShape()->calculateLocalInertia(owner.m_mass, inertia);
        }
        body.setMassProps(owner.m_mass, inertia);
    }
    body.setCollisionFlags(flags);  // after setMassProps, which marks massless bodies static
    body.updateInertiaTensor();
    // Without this flag `addRigidBody` would replace the body's gravity with the Bullet world's,
    // and `SetUseGravity(false)` would have no effect.
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    const glm::vec3 gravity = !kinematic && owner.m_useGravity ? WorldOf(slot).Gravity() : glm::vec3(0.0f);
    // Bullet turns this acceleration into a force using the body's mass, so it has to come after
    // `setMassProps`.
    body.setGravity(ToBullet(gravity));
    const RigidbodyConstraints c = owner.m_constraints;
    // A factor of 0 cancels turning about that world axis: `FreezeRotationY` alone gives (1, 0,
    // 1).
    body.setAngularFactor(btVector3(HasConstraint(c, RigidbodyConstraints::FreezeRotationX) ? 0.0f : 1.0f,
                                    HasConstraint(c, RigidbodyConstraints::FreezeRotationY) ? 0.0f : 1.0f,
                                    HasConstraint(c, RigidbodyConstraints::FreezeRotationZ) ? 0.0f : 1.0f));
    // Bullet's damping stays off because drag follows a formula of its own, applied at the start
    // of each step; with both, bodies would be slowed twice.
    body.setDamping(0.0f, 0.0f);
    // The solver pushes exactly where a contact is reported: no speculative push from farther away.
    body.setContactProcessingThreshold(PhysicsWorld::ContactOffset);
    // Any change of the body or its shape wakes it; it falls asleep again once it has rested.
    body.setSleepingThresholds(SleepLinearSpeed, SleepAngularSpeed);
    body.forceActivationState(ACTIVE_TAG);
    body.setDeactivationTime(0.0f);
    slot.Kinematic = kinematic;
    m_bullet.World.addRigidBody(&body, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    slot.InWorld = true;
    slot.PropsDirty = false;
}

// Brings Bullet in line with the registry in passes that depend on each other: bodies exist before
// colliders look for owners, owners are settled before shapes are placed, and body shapes are
// rebuilt before their properties. Slots with no dirty flag cost only the test.
void ShapeBuilder::Update() {
    for (auto& body : m_registry.Bodies) {
        if (body && !body->Body) {
            CreateBody(*body);
        }
    }
    for (auto& slot : m_registry.Colliders) {
        if (slot && slot->OwnerDirty) {
            slot->OwnerDirty = false;
            BodySlot* body = ResolveBody(*slot);
            if (body != slot->Body) {
                // Must precede the assignment below, since `Unplace` takes the slot out of the old
                // body's lists.
                Unplace(*slot);
                slot->Body = body;
                slot->ShapeDirty = true;
            }
        }
    }
    for (auto& slot : m_registry.Colliders) {
        if (!slot) {
            continue;
        }
        if (slot->ShapeDirty) {
            Unplace(*slot);
            BuildShape(*slot);
            Place(*slot);
            slot->ShapeDirty = false;
            // The collider was just placed from its current matrix, or its body is due for a
            // rebuild that reads it, so a separate pose update is not needed.
            slot->PoseDirty = false;
        } else if (slot->Refilter && slot->Object) {
            // Broadphase pairs are filtered when made, so the object is added afresh.
            RemoveObject(*slot);
            AddObject(*slot);
            if (!slot->Body) {
                WakeBodiesNear(m_bullet, *slot->Object);
            }
            slot->Refilter = false;
        }
    }
    // Runs after all colliders, because `Place` and `Unplace` only mark the body: ten solids added
    // together cost one rebuild.
    for (auto& body : m_registry.Bodies) {
        if (body && body->CompoundDirty) {
            RebuildShape(*body);
        }
    }
    // Comes last because `RebuildShape` sets `PropsDirty` and leaves its body outside the world;
    // this pass brings it back. A body with only changed settings keeps its shape and is just
    // added again.
    for (auto& body : m_registry.Bodies) {
        if (body && body->PropsDirty) {
            ApplyProps(*body);
        }
    }
}

}  // namespace engine::detail
