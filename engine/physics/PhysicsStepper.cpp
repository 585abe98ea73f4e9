// Moves, transform reading, poses, forces and write-back around each Bullet step.
#include "engine/physics/PhysicsStepper.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeBuilder.h"
#include "engine/physics/WorldPose.h"

#include <algorithm>

namespace engine::detail {
namespace {

// Carries poses from the scene to Bullet before a step and back after it. Reading compares each
// transform with the matrix stored in its slot and flags the differences; ApplyPoses then moves
// the flagged Bullet objects, and m_moved holds the flagged colliders between the two. Write-back
// stores the new matrices in the slots too, so the next read does not take Bullet's own motion for
// a move made by the scene. Depth in the scene tree orders that write-back.
int DepthOf(const SceneObject& object) {
    int depth = 0;
    for (const SceneObject* o = object.Parent(); o; o = o->Parent()) {
        ++depth;
    }
    return depth;
}

}  // namespace

void PhysicsStepper::ReadCollider(ColliderSlot& slot) {
    uint64_t chain = 0;
    const glm::mat4 matrix = WorldMatrixWithChain(slot.Owner->GetObject(), chain);
    ReadCollider(slot, matrix, chain);
}

void PhysicsStepper::ReadCollider(ColliderSlot& slot, const glm::mat4& matrix, uint64_t chain) {
    const SceneObject& object = slot.Owner->GetObject();
    // The first read only sets the baseline. Nothing is flagged, because a new slot starts with
    // OwnerDirty and ShapeDirty set and is yet to be built.
    if (!slot.HasMatrix) {
        slot.HasMatrix = true;
        slot.Chain = chain;
        slot.Matrix = matrix;
        slot.Layer = object.Layer();
        return;
    }
    // A different signature means the parent chain changed, so the body this collider belongs to
    // must be resolved again, even if its world matrix stayed the same.
    if (chain != slot.Chain) {
        slot.Chain = chain;
        slot.OwnerDirty = true;
        m_registry.StructuralDirty = true;
    }
    if (object.Layer() != slot.Layer) {
        slot.Layer = object.Layer();
        m_registry.MarkRefilter(slot);
    }
    if (matrix != slot.Matrix) {
        slot.Matrix = matrix;
        slot.PoseDirty = true;
        m_moved.push_back(&slot);
        // The geometry takes in the world scale, so a change of matrix can call for a new shape. A
        // plain move or turn gives the same geometry and keeps the shape; one already due for
        // rebuilding needs no comparison.
        if (!slot.ShapeDirty && slot.Placed) {
            const ColliderGeometry g = slot.Owner->Geometry(DecomposeWorldMatrix(matrix).Scale);
            if (!SameGeometry(g, slot.Geometry)) {
                slot.ShapeDirty = true;
                m_registry.StructuralDirty = true;
            }
        }
    }
}

void PhysicsStepper::ApplyMoves() {
    for (auto& slot : m_registry.Bodies) {
        if (!slot) {
            continue;
        }
        Rigidbody& body = *slot->Owner;
        Transform& transform = body.GetTransform();
        // Each request is cleared once written, so it acts for one step only. ReadAll must run
        // afterwards, as it is what notices the changed transform and flags the body.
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

void PhysicsStepper::ReadNew() {
    for (auto& slot : m_registry.Colliders) {
        if (slot && !slot->HasMatrix) {
            ReadCollider(*slot);
        }
    }
}

bool PhysicsStepper::ParentWasAt(const SceneObject* parent, const glm::mat4& matrix) const {
    // Binary search, which relies on ReadAll having sorted m_parents by address. A parent that was
    // not in the last read counts as moved.
    auto it = std::lower_bound(m_parents.begin(), m_parents.end(), parent,
                               [](const auto& entry, const SceneObject* key) { return entry.first < key; });
    return it != m_parents.end() && it->first == parent && it->second == matrix;
}

void PhysicsStepper::ReadAll() {
    // Siblings come in runs (a field of crops under one object): their parent's matrix is made once, and
    // while it is the one of the last read, a sibling whose local pose is unchanged has not moved.
    m_parentsNow.clear();
    // These starting values are the ones for a root object, so leading colliders without a parent
    // skip the block below and still get chain 0 and a parent that is still.
    const SceneObject* lastParent = nullptr;
    glm::mat4 parentMatrix(1.0f);
    uint64_t parentChain = 0;
    bool parentStill = true;
    for (auto& slot : m_registry.Colliders) {
        if (!slot) {
            continue;
        }
        const SceneObject& object = slot->Owner->GetObject();
        const SceneObject* parent = object.Parent();
        if (parent != lastParent) {
            lastParent = parent;
            if (parent) {
                parentMatrix = WorldMatrixWithChain(*parent, parentChain);
                parentStill = ParentWasAt(parent, parentMatrix);
                m_parentsNow.emplace_back(parent, parentMatrix);
            } else {
                parentChain = 0;
                parentStill = true;
            }
        }
        const Transform& t = object.GetTransform();
        const uint64_t chain = ChainSignature(parentChain, object);
        // The world matrix can be skipped only if the parent, the chain and the local pose are all
        // unchanged. The layer is part of none of these, so it is compared separately before
        // moving on.
        if (parentStill && slot->HasMatrix && chain == slot->Chain &&
            slot->Local.Matches(t.LocalPosition(), t.LocalRotation(), t.LocalScale())) {
            if (object.Layer() != slot->Layer) {
                slot->Layer = object.Layer();
                m_registry.MarkRefilter(*slot);
            }
            continue;  // not moved since the last read
        }
        ReadCollider(*slot, parent ? parentMatrix * t.LocalMatrix() : t.LocalMatrix(), chain);
        slot->Local.Set(t.LocalPosition(), t.LocalRotation(), t.LocalScale());
    }
    // A parent whose children are not in one run is listed more than once, with the matrix read
    // each time. Sorting serves the lookup in ParentWasAt, and swapping lets both lists keep their
    // memory.
    std::sort(m_parentsNow.begin(), m_parentsNow.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::swap(m_parents, m_parentsNow);
    for (auto& slot : m_registry.Bodies) {
        if (!slot || !slot->Body) {
            continue;
        }
        const SceneObject& object = slot->Owner->GetObject();
        const Transform& t = object.GetTransform();
        const bool root = object.Parent() == nullptr;
        // A root's world matrix depends on its local pose alone, so an equal pose settles it. A
        // body with a parent can be carried along by it, so its full matrix is worked out on each
        // read.
        if (root && slot->Local.Matches(t.LocalPosition(), t.LocalRotation(), t.LocalScale())) {
            continue;
        }
        uint64_t chain = 0;
        const glm::mat4 matrix = WorldMatrixWithChain(object, chain);
        if (matrix != slot->Matrix) {
            slot->Matrix = matrix;
            slot->PoseDirty = true;
        }
        if (root) {
            slot->Local.Set(t.LocalPosition(), t.LocalRotation(), t.LocalScale());
        } else {
            slot->Local.Valid = false;
        }
    }
}

void PhysicsStepper::ApplyPoses() {
    for (auto& slot : m_registry.Bodies) {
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
        // A moved body wakes; a kinematic one then wakes the bodies it touches on its way.
        slot->Body->activate(true);
        if (slot->InWorld) {
            m_bullet.World.updateSingleAabb(slot->Body.get());
        }
    }
    // Bodies come first because a solid's place in its compound is worked out against its body.
    for (ColliderSlot* slot : m_moved) {
        if (!slot->PoseDirty) {
            continue;  // rebuilt since it was read
        }
        slot->PoseDirty = false;
        if (slot->Object) {
            const bool isStatic = !slot->Body;
            if (isStatic) {
                // Sleeping bodies would not notice that their support has gone or that something
                // has arrived, so bodies are woken around the old place and again around the new
                // one.
                WakeBodiesNear(m_bullet, *slot->Object);  // what rested on it, where it was
            }
            slot->Object->setWorldTransform(ShapeWorldTransform(*slot));
            m_bullet.World.updateSingleAabb(slot->Object.get());
            if (isStatic) {
                WakeBodiesNear(m_bullet, *slot->Object);
            }
        } else if (slot->ChildIndex >= 0 && slot->Body && slot->Body->InWorld) {
            BodySlot& body = *slot->Body;
            // Without a compound the body uses its one solid's shape directly, which works only
            // while that shape needs no offset from the body.
            if (!body.Compound) {
                if (!UsesOwnShape(body, *slot)) {
                    m_shapes.Rebuild(body);  // moved off the body's origin: it needs a compound now
                }
                continue;
            }
            const btTransform child = ChildTransform(body, *slot);
            // A solid that moved along with its body was flagged too, but its place relative to
            // the body is the same, so the compound is left alone and the body is not woken on its
            // account.
            if (!SameTransform(child, body.Compound->getChildTransform(slot->ChildIndex))) {
                body.Compound->updateChildTransform(slot->ChildIndex, child, true);
                body.Body->activate(true);
            }
        }
    }
    m_moved.clear();
}

void PhysicsStepper::ApplyForces(float dt) {
    for (auto& slot : m_registry.Bodies) {
        if (!slot || !slot->InWorld) {
            continue;
        }
        Rigidbody& owner = *slot->Owner;
        btRigidBody& body = *slot->Body;
        const bool pushed = owner.m_force != glm::vec3(0.0f) || owner.m_torque != glm::vec3(0.0f) ||
                            owner.m_impulse != glm::vec3(0.0f) || owner.m_angularImpulse != glm::vec3(0.0f);
        // A sleeping body that nothing pushes is left out, drag included. Kinematic bodies take no
        // forces at all.
        if (!slot->Kinematic && (pushed || body.isActive())) {
            if (pushed) {
                body.activate();
            }
            // Dividing slows the body without ever reversing it, however large a positive drag is:
            // at drag 0.5 and dt 0.02 a speed of 10 becomes 10 / 1.01, about 9.9. The impulse is
            // added after the drag and so is not damped in this step; 6 on a mass of 2 adds 3.
            btVector3 v = body.getLinearVelocity() / (1.0f + owner.m_drag * dt);
            v += ToBullet(owner.m_impulse) * body.getLinearFactor() * body.getInvMass();
            body.setLinearVelocity(v);
            body.setAngularVelocity(body.getAngularVelocity() / (1.0f + owner.m_angularDrag * dt));
            body.applyTorqueImpulse(ToBullet(owner.m_angularImpulse));
            // Forces are only gathered here and integrated inside Bullet's step, so the
            // StepVelocity noted below holds drag and impulses but not this step's forces or
            // gravity.
            body.applyCentralForce(ToBullet(owner.m_force));
            body.applyTorque(ToBullet(owner.m_torque));
            slot->StepVelocity = FromBullet(body.getLinearVelocity());
        } else if (!slot->Kinematic) {
            slot->StepVelocity = glm::vec3(0.0f);  // asleep, and so still
        }
        slot->ActiveAtStart = body.isActive();
        // Cleared for kinematic bodies as well, so pushes given to one are dropped, not saved for
        // when it turns dynamic. A body outside the world is skipped above and keeps its own.
        if (pushed) {
            owner.m_force = owner.m_torque = owner.m_impulse = owner.m_angularImpulse = glm::vec3(0.0f);
        }
    }
}

void PhysicsStepper::WriteBack() {
    m_dynamic.clear();
    for (auto& slot : m_registry.Bodies) {
        if (!slot || !slot->InWorld) {
            continue;
        }
        slot->SleptThroughStep = !slot->ActiveAtStart && !slot->Body->isActive();
        // The transform drives a kinematic body, so no pose is written back. Bullet derives its
        // velocity from its travel during the step, which is why it is read only now.
        if (slot->Kinematic) {
            slot->StepVelocity = FromBullet(slot->Body->getLinearVelocity());
        } else if (!slot->SleptThroughStep) {
            // One that slept through the whole step has not moved.
            m_dynamic.emplace_back(DepthOf(slot->Owner->GetObject()), slot.get());
        }
    }
    // Parents first, so a child body's pose is written after its parent has moved.
    std::stable_sort(m_dynamic.begin(), m_dynamic.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [depth, slot] : m_dynamic) {
        const btTransform& t = slot->Body->getWorldTransform();
        Transform& transform = slot->Owner->GetTransform();
        transform.SetPosition(FromBullet(t.getOrigin()));
        transform.SetRotation(FromBullet(t.getRotation()));
    }
    // The signature is not stored, so a change of parents made since the last read still shows up
    // in the next one.
    uint64_t chain = 0;
    for (auto& [depth, slot] : m_dynamic) {
        // The poses just written are read afresh at the next step (a later teleport back is then seen).
        slot->Matrix = WorldMatrixWithChain(slot->Owner->GetObject(), chain);
        // Say a solid was read at height 5 with its body, the step drops both to 4, and a script
        // lifts the body back to 5. The parent then matches the last read and the solid's local
        // pose never changed, so without this the shortcut in ReadAll would miss the move.
        slot->Local.Valid = false;
        for (ColliderSlot* solid : slot->Solids) {
            solid->Matrix = WorldMatrixWithChain(solid->Owner->GetObject(), chain);
            solid->Local.Valid = false;
        }
        for (ColliderSlot* trigger : slot->Triggers) {
            trigger->Matrix = WorldMatrixWithChain(trigger->Owner->GetObject(), chain);
            trigger->Local.Valid = false;
            // A trigger's own object is not part of the simulated body, so it has to be moved
            // along by hand.
            if (trigger->Object) {
                trigger->Object->setWorldTransform(ShapeWorldTransform(*trigger));
            }
        }
    }
    // Queries between steps then see the new poses.
    m_bullet.World.updateAabbs();
}

}  // namespace engine::detail
