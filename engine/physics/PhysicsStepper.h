// Internal: one step's work around Bullet's own: moves, reading transforms, poses, forces, write-back.
#pragma once

#include "engine/physics/BulletWorld.h"
#include "engine/physics/PhysicsRegistry.h"
#include "engine/physics/PhysicsSlots.h"
#include "engine/physics/ShapeBuilder.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {
class SceneObject;
}

namespace engine::detail {

/// Carries poses and forces between the scene and Bullet around each step.
class PhysicsStepper {
public:
    PhysicsStepper(BulletWorld& bullet, PhysicsRegistry& registry, ShapeBuilder& shapes)
        : m_bullet(bullet), m_registry(registry), m_shapes(shapes) {}

    /// Writes pending `MovePosition` / `MoveRotation` to the transforms.
    void ApplyMoves();
    /// Reads every collider's and body's transform; flags what moved or changed.
    void ReadAll();
    /// Reads the colliders never read yet (added since the last step).
    void ReadNew();
    /// Moves the Bullet objects to the poses read.
    void ApplyPoses();
    /// Applies gathered forces, impulses and drag, and notes each dynamic body's velocity.
    void ApplyForces(float dt);
    /// After Bullet's step: dynamic bodies write their poses to their objects (parents first).
    void WriteBack();

private:
    void ReadCollider(ColliderSlot& slot);
    void ReadCollider(ColliderSlot& slot, const glm::mat4& matrix, uint64_t chain);
    /// True when `parent` had `matrix` at the last read.
    bool ParentWasAt(const SceneObject* parent, const glm::mat4& matrix) const;

    BulletWorld& m_bullet;
    PhysicsRegistry& m_registry;
    ShapeBuilder& m_shapes;
    /// Colliders whose pose changed at the last read, until the poses are applied.
    std::vector<ColliderSlot*> m_moved;
    /// The parents of colliders and their world matrices at the last read, ordered by address (and the
    /// list being made during a read).
    std::vector<std::pair<const SceneObject*, glm::mat4>> m_parents;
    std::vector<std::pair<const SceneObject*, glm::mat4>> m_parentsNow;
    /// Dynamic bodies by depth, for the write-back (kept to reuse its memory).
    std::vector<std::pair<int, BodySlot*>> m_dynamic;
};

}  // namespace engine::detail
