// Internal: the world's records of colliders and bodies and their Bullet objects (physics sources only).
#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine::detail {

/// Stored in the user index of Bullet objects and shapes to say what their user pointer is.
enum SlotTag : int { NoTag = -1, ColliderTag = 1, BodyTag = 2 };

struct BodySlot;

/// An object's local pose as last read: while it and the matrix above it are unchanged, so is its world
/// matrix.
struct LocalPose {
    glm::vec3 Position{0.0f};
    glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 Scale{0.0f};
    bool Valid = false;

    bool Matches(const glm::vec3& position, const glm::quat& rotation, const glm::vec3& scale) const {
        return Valid && position == Position && rotation == Rotation && scale == Scale;
    }
    void Set(const glm::vec3& position, const glm::quat& rotation, const glm::vec3& scale) {
        Position = position;
        Rotation = rotation;
        Scale = scale;
        Valid = true;
    }
};

/// One collider known to a world.
struct ColliderSlot {
    Collider* Owner = nullptr;
    PhysicsWorld::Impl* World = nullptr;
    /// Order of first enabling; orders pairs and dispatch.
    uint32_t Id = 0;
    /// Place in the world's list.
    size_t Index = 0;
    /// The body it is attached to, as resolved at the last update.
    BodySlot* Body = nullptr;
    /// Signature of the object's parent chain and its world matrix when last read.
    uint64_t Chain = 0;
    glm::mat4 Matrix{0.0f};
    bool HasMatrix = false;
    /// Its object's local pose at the last read.
    LocalPose Local;
    int Layer = 0;
    /// The trigger flag the built object has.
    bool Trigger = false;
    bool OwnerDirty = true;
    bool ShapeDirty = true;
    bool PoseDirty = false;
    bool Refilter = false;
    /// The geometry the built shape has.
    ColliderGeometry Geometry;
    std::unique_ptr<btCollisionShape> Shape;
    /// Its own Bullet object when static or a trigger; null for a solid part of a body.
    std::unique_ptr<btCollisionObject> Object;
    /// Index among the body's compound children while it is one; -1 otherwise.
    int ChildIndex = -1;
    /// True once it is in a body's solids or has its own object in the world.
    bool Placed = false;
    /// True when its own object is in Bullet's list of world objects (a body's trigger); static ones are
    /// in the broadphase only.
    bool Listed = false;
};

/// One rigid body known to a world.
struct BodySlot {
    Rigidbody* Owner = nullptr;
    PhysicsWorld::Impl* World = nullptr;
    uint32_t Id = 0;
    size_t Index = 0;
    /// The compound of its solids; null when the body uses its one solid's shape itself.
    std::unique_ptr<btCompoundShape> Compound;
    std::unique_ptr<btRigidBody> Body;
    /// Solid colliders of its shape, in collider id order once rebuilt (child index = position).
    std::vector<ColliderSlot*> Solids;
    /// Trigger colliders that move with it, in collider id order.
    std::vector<ColliderSlot*> Triggers;
    /// The body object's world matrix when last read or written.
    glm::mat4 Matrix{0.0f};
    /// Its object's local pose at the last read, when it is a root.
    LocalPose Local;
    bool InWorld = false;
    bool CompoundDirty = true;
    bool PropsDirty = true;
    bool PoseDirty = false;
    /// Kind as built.
    bool Kinematic = false;
    /// Layers of its solids, and the layers those touch.
    LayerMask Layers = 0;
    LayerMask Touches = 0;
    /// Whether Bullet saw it awake as the last step began, and whether it slept through that whole step
    /// (so neither it nor its contacts changed).
    bool ActiveAtStart = false;
    bool SleptThroughStep = false;
    /// Linear velocity during the last step (dynamic: at its start; kinematic: of its move).
    glm::vec3 StepVelocity{0.0f};
};

/// The world a slot belongs to.
PhysicsWorld& WorldOf(const ColliderSlot& slot);
PhysicsWorld& WorldOf(const BodySlot& slot);
/// Asks the world to rebuild the collider's shape before the next step or query.
void MarkShapeDirty(ColliderSlot& slot);
/// Asks the world to apply the body's kind, mass, gravity and constraints before the next step or query.
void MarkPropsDirty(BodySlot& slot);
/// The collider a shape was built for, or null for a body's compound.
ColliderSlot* ColliderOfShape(const btCollisionShape* shape);
/// The collider behind a Bullet object; `childIndex` picks a part of a body's compound.
ColliderSlot* ColliderOf(const btCollisionObject* object, int childIndex);

inline btVector3 ToBullet(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}
inline glm::vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBullet(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}
inline glm::quat FromBullet(const btQuaternion& q) {
    return glm::quat(q.w(), q.x(), q.y(), q.z());
}

}  // namespace engine::detail
