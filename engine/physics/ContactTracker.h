// Internal: gathering the step's contacts from Bullet and comparing them with the last step's.
#pragma once

#include "engine/core/Component.h"
#include "engine/base/Object.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/PhysicsRegistry.h"
#include "engine/physics/PhysicsSlots.h"

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <span>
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

/// A solid pair's contact points as last read from Bullet, kept for the steps it sleeps through (Bullet
/// keeps four per manifold).
struct KeptContacts {
    static constexpr size_t Capacity = 4;
    std::array<ContactRecord, Capacity> Points{};
    uint8_t Count = 0;
};

/// A contact that lasted into the last step, keyed by its two collider ids.
struct PairState {
    static constexpr uint32_t NoContacts = UINT32_MAX;
    uint64_t Key = 0;
    ColliderSlot* A = nullptr;  // lower id
    ColliderSlot* B = nullptr;
    bool Trigger = false;
    /// Its place in the tracker's kept points (solid pairs only).
    uint32_t Kept = NoContacts;
};

/// A pair touching in one of this step's manifolds; its points are in the tracker's list of records.
struct Touch {
    uint64_t Key = 0;
    ColliderSlot* A = nullptr;
    ColliderSlot* B = nullptr;
    bool Trigger = false;
    /// Order of discovery, so that equal keys keep Bullet's order.
    uint32_t Order = 0;
    uint32_t FirstRecord = 0;
    uint32_t RecordCount = 0;
};

/// An event waiting for dispatch; it holds handles, so a destroyed side is noticed. Its contact points
/// are in the tracker's event records (none for exits).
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
    uint32_t FirstContact = 0;
    uint32_t ContactCount = 0;
};

/// The key of the pair of colliders with ids `a` and `b`, whichever order they come in.
uint64_t PairKey(uint32_t a, uint32_t b);

/// Knows which pairs of colliders touch, as of the last step.
///
/// Cost: a pair whose two sides slept through the step (or one slept and the other is static) is not
/// read from Bullet: it lasts as it was. A stay is made only for a pair where a component on either
/// side overrides the stay hook; other pairs cost a look at their objects' component lists. The lists
/// behind the events are kept from step to step.
class ContactTracker {
public:
    ContactTracker(BulletWorld& bullet, const PhysicsRegistry& registry)
        : m_bullet(bullet), m_registry(registry) {}

    /// Reads this step's contact points from Bullet's manifolds, except those of sleeping pairs.
    void Gather();
    /// Compares this step's contacts with the last step's; returns the events in dispatch order, valid
    /// until the next `Compare`.
    const std::vector<PendingEvent>& Compare();
    /// Removes the collider's contacts; returns their exit events in pair order.
    std::vector<PendingEvent> EndContactsOf(const ColliderSlot& slot);
    /// True while the event's pair (of its kind) still touches.
    bool PairActive(const PendingEvent& e) const;
    /// The contact points of an event from the last `Compare`.
    std::span<const ContactRecord> ContactsOf(const PendingEvent& e) const;

private:
    PendingEvent MakeEvent(EventKind kind, const ColliderSlot& a, const ColliderSlot& b, bool trigger) const;
    /// Appends the event, with contacts copied from `contacts` when it is a solid pair's.
    void Add(std::vector<PendingEvent>& list, PendingEvent e, std::span<const ContactRecord> contacts);
    void AddTouches(std::vector<PendingEvent>& list, PendingEvent e, size_t from, size_t to);
    /// Keeps this step's points of the touches [from, to) in the pair.
    void KeepContacts(const PairState& pair, size_t from, size_t to);
    uint32_t TakeKept();
    void ReleaseKept(PairState& pair);

    BulletWorld& m_bullet;
    const PhysicsRegistry& m_registry;
    /// Contacts as of the last step, sorted by key; `m_next` is built from it each step.
    std::vector<PairState> m_pairs;
    std::vector<PairState> m_next;
    std::vector<Touch> m_touches;
    std::vector<ContactRecord> m_touchRecords;
    std::vector<PendingEvent> m_events;
    std::vector<PendingEvent> m_enters;
    std::vector<PendingEvent> m_stays;
    std::vector<ContactRecord> m_eventRecords;
    /// Kept points of the solid pairs, with the places free for reuse.
    std::vector<KeptContacts> m_kept;
    std::vector<uint32_t> m_freeKept;
};

/// True when a component on the collider's side of a contact (its object, or its body's) overrides `hook`.
bool SideOverrides(const ColliderSlot& slot, Hook hook);

}  // namespace engine::detail
