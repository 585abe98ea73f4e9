// Internal: gathering the step's contacts from Bullet and comparing them with the last step's.
#pragma once

#include "engine/core/Object.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/PhysicsRegistry.h"
#include "engine/physics/PhysicsSlots.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace engine::detail {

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

/// The key of the pair of colliders with ids `a` and `b`, whichever order they come in.
uint64_t PairKey(uint32_t a, uint32_t b);

/// Knows which pairs of colliders touch, as of the last step.
class ContactTracker {
public:
    ContactTracker(BulletWorld& bullet, const PhysicsRegistry& registry)
        : m_bullet(bullet), m_registry(registry) {}

    /// Reads the contact points of this step from Bullet's manifolds.
    void Gather();
    /// Compares this step's contacts with the last step's; returns the events in dispatch order.
    std::vector<PendingEvent> Compare();
    /// Removes the collider's contacts; returns their exit events in pair order.
    std::vector<PendingEvent> EndContactsOf(const ColliderSlot& slot);
    /// True while the event's pair (of its kind) still touches.
    bool PairActive(const PendingEvent& e) const;

private:
    PendingEvent MakeEvent(EventKind kind, const ColliderSlot& a, const ColliderSlot& b, bool trigger) const;

    BulletWorld& m_bullet;
    const PhysicsRegistry& m_registry;
    /// Contacts as of the last step, sorted by key.
    std::vector<PairState> m_pairs;
    std::vector<RawContact> m_raw;
};

}  // namespace engine::detail
