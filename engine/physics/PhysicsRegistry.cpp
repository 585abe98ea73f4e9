// The world's list of colliders and bodies: slots, ids, holes and the layer matrix.
#include "engine/physics/PhysicsRegistry.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>

namespace engine::detail {

// Keeps one world's collider and body records as heap-allocated slots that the components point
// to. A slot's address holds while its vector grows or is compacted; only its Index changes.
// Releasing a slot leaves a null hole, which loops over the lists must skip until Compact closes
// it.
ColliderSlot& PhysicsRegistry::AddCollider(Collider& collider) {
    auto slot = std::make_unique<ColliderSlot>();
    slot->Owner = &collider;
    slot->World = &World;
    slot->Id = NextColliderId++;
    slot->Index = Colliders.size();
    collider.m_slot = slot.get();
    Colliders.push_back(std::move(slot));
    StructuralDirty = true;
    return *collider.m_slot;
}

void PhysicsRegistry::ReleaseCollider(ColliderSlot& slot) {
    slot.Owner->m_slot = nullptr;
    Colliders[slot.Index].reset();
    ++ColliderHoles;
}

BodySlot& PhysicsRegistry::AddBody(Rigidbody& body) {
    auto slot = std::make_unique<BodySlot>();
    slot->Owner = &body;
    slot->World = &World;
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
    return *body.m_slot;
}

void PhysicsRegistry::ReleaseBody(BodySlot& slot) {
    slot.Owner->m_slot = nullptr;
    Bodies[slot.Index].reset();
    ++BodyHoles;
    StructuralDirty = true;
}

void PhysicsRegistry::Compact() {
    // Both tests must pass: 65 holes among 129 entries are closed (130 > 129), among 130 they are
    // not. The erase keeps the order of the rest, so ids still ascend along the list.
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

void PhysicsRegistry::MarkRefilter(ColliderSlot& slot) {
    // A solid inside a body has no Bullet object of its own to refilter, so its whole body is
    // marked for rebuilding instead.
    if (slot.ChildIndex >= 0 && slot.Body) {
        slot.Body->CompoundDirty = true;
    } else {
        slot.Refilter = true;
    }
    StructuralDirty = true;
}

}  // namespace engine::detail
