// Internal: the colliders and bodies known to one world, in order of registration, and the layer matrix.
#pragma once

#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsSlots.h"
#include "engine/physics/PhysicsWorld.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine::detail {

/// Hands out slots with ids in order of first enabling, keeps them in registration order (with holes
/// where one left, compacted at the start of a step), and holds which layers touch.
struct PhysicsRegistry {
    explicit PhysicsRegistry(PhysicsWorld::Impl& world) : World(world) { Touch.fill(AllLayers); }

    /// A new slot for the collider; its Bullet objects are built at the next structure update.
    ColliderSlot& AddCollider(Collider& collider);
    /// Forgets the slot (already out of Bullet) and clears its collider's link to it.
    void ReleaseCollider(ColliderSlot& slot);
    /// A new slot for the body; the colliders below it are re-resolved at the next structure update.
    BodySlot& AddBody(Rigidbody& body);
    void ReleaseBody(BodySlot& slot);
    /// Closes the holes once they are many.
    void Compact();

    bool LayersTouch(int a, int b) const { return MaskHasLayer(Touch[static_cast<size_t>(a)], b); }
    LayerMask TouchesOf(int layer) const { return Touch[static_cast<size_t>(layer)]; }
    /// Asks for the collider's broadphase pairs to be made afresh (its layer or the matrix changed).
    void MarkRefilter(ColliderSlot& slot);

    PhysicsWorld::Impl& World;
    std::array<LayerMask, LayerCount> Touch{};
    std::vector<std::unique_ptr<ColliderSlot>> Colliders;
    std::vector<std::unique_ptr<BodySlot>> Bodies;
    size_t ColliderHoles = 0;
    size_t BodyHoles = 0;
    uint32_t NextColliderId = 1;
    uint32_t NextBodyId = 1;
    /// Set when a slot needs its Bullet objects built, rebuilt or refiltered.
    bool StructuralDirty = false;
};

}  // namespace engine::detail
