// The slots' links back to their world and the lookups from Bullet objects to slots.
#include "engine/physics/PhysicsSlots.h"

#include "engine/physics/PhysicsWorldImpl.h"

namespace engine::detail {

// Leads from slots back to their world, and from Bullet objects and shapes back to slots through
// untyped user pointers. The tag in the user index tells which slot type the pointer holds, so it
// is checked before each cast. Marking a slot dirty also raises StructuralDirty, without which the
// structure update returns at once.
PhysicsWorld& WorldOf(const ColliderSlot& slot) {
    return slot.World->Owner;
}

PhysicsWorld& WorldOf(const BodySlot& slot) {
    return slot.World->Owner;
}

void MarkShapeDirty(ColliderSlot& slot) {
    slot.ShapeDirty = true;
    slot.World->Registry.StructuralDirty = true;
}

void MarkPropsDirty(BodySlot& slot) {
    slot.PropsDirty = true;
    slot.World->Registry.StructuralDirty = true;
}

ColliderSlot* ColliderOfShape(const btCollisionShape* shape) {
    if (shape && shape->getUserIndex() == ColliderTag) {
        return static_cast<ColliderSlot*>(shape->getUserPointer());
    }
    return nullptr;
}

ColliderSlot* ColliderOf(const btCollisionObject* object, int childIndex) {
    if (!object) {
        return nullptr;
    }
    if (object->getUserIndex() == ColliderTag) {
        return static_cast<ColliderSlot*>(object->getUserPointer());
    }
    if (object->getUserIndex() == BodyTag) {
        const auto* body = static_cast<const BodySlot*>(object->getUserPointer());
        if (childIndex >= 0 && static_cast<size_t>(childIndex) < body->Solids.size()) {
            return body->Solids[static_cast<size_t>(childIndex)];
        }
        // A lone solid can be the body's shape without a compound, so a hit may carry no usable
        // child index: -1 gives Solids[0] here, but null for a body with three solids.
        if (body->Solids.size() == 1) {
            return body->Solids[0];
        }
    }
    return nullptr;
}

}  // namespace engine::detail
