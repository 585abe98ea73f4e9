// Contact gathering: this step's touching pairs from Bullet's manifolds, compared with the last step's.
#include "engine/physics/ContactTracker.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace engine::detail {
namespace {

/// True when the Bullet object did not move during the step: a static collider, or a body that slept
/// through it. A body's trigger is always awake.
bool ObjectStill(const btCollisionObject* object) {
    // The user index says what the user pointer refers to, so it must be checked before either
    // cast.
    if (object->getUserIndex() == BodyTag) {
        return static_cast<const BodySlot*>(object->getUserPointer())->SleptThroughStep;
    }
    if (object->getUserIndex() == ColliderTag) {
        return static_cast<const ColliderSlot*>(object->getUserPointer())->Body == nullptr;
    }
    // An object with neither tag counts as moving, so its manifolds are still read.
    return false;
}

/// The same, for one side of a pair: a static collider in the world, or a solid of a body that slept.
bool SideStill(const ColliderSlot& slot) {
    // With a body, the slot must be one of its child shapes, and the body must be in the world and
    // have slept. A collider that fails this lets its old pairs end in `Compare`.
    if (slot.Body) {
        return slot.ChildIndex >= 0 && slot.Body->InWorld && slot.Body->SleptThroughStep;
    }
    return slot.Object != nullptr;
}

/// A pair Bullet did not look at this step, because neither side moved: it lasts as it was.
bool PairStill(const PairState& pair) {
    // At least one side needs a body: a pair left with two static colliders does not last, even
    // though neither of them moves.
    return (pair.A->Body || pair.B->Body) && SideStill(*pair.A) && SideStill(*pair.B);
}

bool ObjectOverrides(const SceneObject& object, Hook hook) {
    for (const auto& component : object.Components()) {
        if (component->Overrides(hook)) {
            return true;
        }
    }
    return false;
}

}  // namespace

// The lower id goes into the high 32 bits, so ids 7 and 3 give (3 << 32) | 7 in either order.
// Sorting by key therefore sorts by lower id, then by higher id. Two different ids can never give
// UINT64_MAX, which `Compare` uses as its end mark.
uint64_t PairKey(uint32_t a, uint32_t b) {
    return a < b ? (uint64_t{a} << 32) | b : (uint64_t{b} << 32) | a;
}

// Looks at the collider's own object first, then at the body's object when that is a different
// one, so that the same component list is not searched twice.
bool SideOverrides(const ColliderSlot& slot, Hook hook) {
    const SceneObject& object = slot.Owner->GetObject();
    if (ObjectOverrides(object, hook)) {
        return true;
    }
    if (slot.Body) {
        const SceneObject& bodyObject = slot.Body->Owner->GetObject();
        return &bodyObject != &object && ObjectOverrides(bodyObject, hook);
    }
    return false;
}

// Fills `m_touches`, sorted by key, and `m_touchRecords`, which `Compare` then reads. It must run
// before `Compare` in each step, since stale touches would be taken for this step's contacts.
void ContactTracker::Gather() {
    m_touches.clear();
    m_touchRecords.clear();
    const int manifolds = m_bullet.Dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* manifold = m_bullet.Dispatcher.getManifoldByIndexInternal(i);
        const int count = manifold->getNumContacts();
        // Both sides must be still for a skip. A skipped pair leaves no touch, so `Compare` relies
        // on `PairStill` to keep it; the two tests have to agree, or a sleeping pair would get an
        // exit.
        if (count == 0 || (ObjectStill(manifold->getBody0()) && ObjectStill(manifold->getBody1()))) {
            continue;  // empty, or not looked at by Bullet this step (the pair lasts as it was)
        }
        // Points into `m_touches`, which may reallocate on `push_back`. It is set again right
        // after each append, and starts as null for each manifold so that no touch spans two
        // manifolds.
        Touch* touch = nullptr;
        for (int j = 0; j < count; ++j) {
            const btManifoldPoint& point = manifold->getContactPoint(j);
            // Colliders are looked up for each point, not once per manifold, because a body with
            // several child shapes can have points of different colliders in the same manifold.
            ColliderSlot* first = ColliderOf(manifold->getBody0(), point.m_index0);
            ColliderSlot* second = ColliderOf(manifold->getBody1(), point.m_index1);
            // Points without a known collider on both sides are dropped, as are those between a
            // collider and itself or between two colliders of the same body.
            if (!first || !second || first == second || (first->Body && first->Body == second->Body)) {
                continue;
            }
            const bool trigger = first->Trigger || second->Trigger;
            const float distance = point.getDistance();
            // A trigger needs real overlap or exact touching (distance 0 or less), while solids
            // also count as touching across a gap of up to `ContactOffset`.
            if (trigger ? distance > 0.0f : distance > PhysicsWorld::ContactOffset) {
                continue;
            }
            if (!m_registry.LayersTouch(first->Layer, second->Layer)) {
                continue;
            }
            // Bullet's normal points from the second object toward the first.
            glm::vec3 normal = FromBullet(point.m_normalWorldOnB);
            // A is the collider with the lower id, as in `PairState`. The normal is flipped along
            // with the swap so that it still points toward A.
            if (first->Id > second->Id) {
                std::swap(first, second);
                normal = -normal;
            }
            // A touch covers a run of consecutive points of one pair, which keeps its records
            // contiguous. If the points come as pairs P, Q, P, three touches result; the two for P
            // share a key and `Compare` joins them.
            if (!touch || touch->A != first || touch->B != second) {
                Touch next;
                next.Key = PairKey(first->Id, second->Id);
                next.A = first;
                next.B = second;
                next.Trigger = trigger;
                next.Order = static_cast<uint32_t>(m_touches.size());
                next.FirstRecord = static_cast<uint32_t>(m_touchRecords.size());
                m_touches.push_back(next);
                touch = &m_touches.back();
            }
            ContactRecord& record = m_touchRecords.emplace_back();
            // The point halfway between the two surfaces, which does not depend on which side is
            // A.
            record.Point =
                0.5f * (FromBullet(point.getPositionWorldOnA()) + FromBullet(point.getPositionWorldOnB()));
            record.NormalTowardA = normal;
            record.Separation = distance;
            record.Impulse = point.getAppliedImpulse();
            ++touch->RecordCount;
        }
    }
    // `std::sort` is not stable, so the discovery order breaks ties between equal keys and keeps
    // the merged points in a repeatable order.
    const auto byKey = [](const Touch& a, const Touch& b) {
        return a.Key != b.Key ? a.Key < b.Key : a.Order < b.Order;
    };
    if (!std::is_sorted(m_touches.begin(), m_touches.end(), byKey)) {
        std::sort(m_touches.begin(), m_touches.end(), byKey);
    }
}

// Copies the velocities and takes handles to the colliders and bodies, so the event does not refer
// to the slots later. A side without a body keeps an empty body handle and zero velocity. The
// contact range stays empty; `Add` or `AddTouches` fills it.
PendingEvent ContactTracker::MakeEvent(EventKind kind, const ColliderSlot& a, const ColliderSlot& b,
                                       bool trigger) const {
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

// `contacts` must not view `m_eventRecords`, because the insert may reallocate that list.
// `Compare` passes points from `m_kept`. A trigger event ignores them and keeps a count of 0.
void ContactTracker::Add(std::vector<PendingEvent>& list, PendingEvent e,
                         std::span<const ContactRecord> contacts) {
    if (!e.Trigger) {
        e.FirstContact = static_cast<uint32_t>(m_eventRecords.size());
        e.ContactCount = static_cast<uint32_t>(contacts.size());
        m_eventRecords.insert(m_eventRecords.end(), contacts.begin(), contacts.end());
    }
    list.push_back(std::move(e));
}

// Joins the records of all touches in [from, to) into one contiguous range. With 10 event records
// already stored and touches of 2 and 3 points, the event gets `FirstContact` 10 and
// `ContactCount` 5.
void ContactTracker::AddTouches(std::vector<PendingEvent>& list, PendingEvent e, size_t from, size_t to) {
    if (!e.Trigger) {
        e.FirstContact = static_cast<uint32_t>(m_eventRecords.size());
        for (size_t t = from; t < to; ++t) {
            const Touch& touch = m_touches[t];
            const auto first = m_touchRecords.begin() + touch.FirstRecord;
            m_eventRecords.insert(m_eventRecords.end(), first, first + touch.RecordCount);
        }
        e.ContactCount = static_cast<uint32_t>(m_eventRecords.size()) - e.FirstContact;
    }
    list.push_back(std::move(e));
}

// Returns an index rather than a pointer because `m_kept` may move when it grows. A reused place
// still holds its former points until `KeepContacts` resets the count.
uint32_t ContactTracker::TakeKept() {
    if (!m_freeKept.empty()) {
        const uint32_t index = m_freeKept.back();
        m_freeKept.pop_back();
        return index;
    }
    m_kept.emplace_back();
    return static_cast<uint32_t>(m_kept.size() - 1);
}

// Resetting the index makes a second call on the same pair harmless; otherwise one place could
// enter the free list twice and be shared by two pairs.
void ContactTracker::ReleaseKept(PairState& pair) {
    if (pair.Kept != PairState::NoContacts) {
        m_freeKept.push_back(pair.Kept);
        pair.Kept = PairState::NoContacts;
    }
}

// Trigger pairs have no place and are left alone. Points beyond the capacity are dropped in touch
// order: two touches with 3 points each leave the first three and one of the second touch.
void ContactTracker::KeepContacts(const PairState& pair, size_t from, size_t to) {
    if (pair.Kept == PairState::NoContacts) {
        return;
    }
    KeptContacts& kept = m_kept[pair.Kept];
    kept.Count = 0;
    for (size_t t = from; t < to; ++t) {
        const Touch& touch = m_touches[t];
        for (uint32_t r = 0; r < touch.RecordCount && kept.Count < KeptContacts::Capacity; ++r) {
            kept.Points[kept.Count++] = m_touchRecords[touch.FirstRecord + r];
        }
    }
}

// Walks last step's pairs and this step's touches together, both sorted by key. With old keys 3,
// 5, 8 and touches 5, 9, pair 3 ends, 5 stays, 8 ends and 9 enters, except that 3 or 8 lasts if it
// is still. Taking the smaller key first also leaves `m_next` sorted.
const std::vector<PendingEvent>& ContactTracker::Compare() {
    m_events.clear();
    m_enters.clear();
    m_stays.clear();
    m_eventRecords.clear();
    m_next.clear();
    std::vector<PendingEvent>& exits = m_events;  // exits lead, then enters, then stays
    size_t previous = 0;
    size_t touch = 0;
    while (previous < m_pairs.size() || touch < m_touches.size()) {
        // A list that has run out reports the largest key, so the remaining entries of the other
        // list are taken first.
        const uint64_t prevKey = previous < m_pairs.size() ? m_pairs[previous].Key : UINT64_MAX;
        const uint64_t touchKey = touch < m_touches.size() ? m_touches[touch].Key : UINT64_MAX;
        if (prevKey < touchKey) {
            PairState& p = m_pairs[previous++];
            if (!PairStill(p)) {
                exits.push_back(MakeEvent(EventKind::Exit, *p.A, *p.B, p.Trigger));
                ReleaseKept(p);
                continue;
            }
            // Asleep: it lasts, with the points it had.
            m_next.push_back(p);
            // The pair is already in `m_next` at this point, so it lasts whether or not a stay
            // event is made for it.
            const Hook hook = p.Trigger ? Hook::TriggerStay : Hook::CollisionStay;
            if (SideOverrides(*p.A, hook) || SideOverrides(*p.B, hook)) {
                std::span<const ContactRecord> points;
                if (p.Kept != PairState::NoContacts) {
                    points = {m_kept[p.Kept].Points.data(), m_kept[p.Kept].Count};
                }
                Add(m_stays, MakeEvent(EventKind::Stay, *p.A, *p.B, p.Trigger), points);
            }
            continue;
        }
        // Gathers all touches with this key, from however many manifolds. The pair counts as a
        // trigger contact if any of them does.
        size_t end = touch;
        bool trigger = false;
        while (end < m_touches.size() && m_touches[end].Key == touchKey) {
            trigger = trigger || m_touches[end].Trigger;
            ++end;
        }
        ColliderSlot& a = *m_touches[touch].A;
        ColliderSlot& b = *m_touches[touch].B;
        PairState next;
        next.Key = touchKey;
        next.A = &a;
        next.B = &b;
        next.Trigger = trigger;
        if (prevKey == touchKey) {
            PairState& p = m_pairs[previous++];
            if (p.Trigger == trigger) {
                // The place for kept points passes to the new state, so the old entry must not
                // release it.
                next.Kept = p.Kept;
                const Hook hook = trigger ? Hook::TriggerStay : Hook::CollisionStay;
                if (SideOverrides(a, hook) || SideOverrides(b, hook)) {
                    AddTouches(m_stays, MakeEvent(EventKind::Stay, a, b, trigger), touch, end);
                }
            } else {
                // Turned from trigger to solid or back: the old kind of contact ends.
                exits.push_back(MakeEvent(EventKind::Exit, *p.A, *p.B, p.Trigger));
                // Released before a new place is taken below, so a place can be reused within the
                // same step.
                ReleaseKept(p);
                AddTouches(m_enters, MakeEvent(EventKind::Enter, a, b, trigger), touch, end);
            }
        } else {
            AddTouches(m_enters, MakeEvent(EventKind::Enter, a, b, trigger), touch, end);
        }
        // Reached by a new solid pair and by one that turned from trigger to solid. A continuing
        // solid pair already has its place.
        if (!trigger && next.Kept == PairState::NoContacts) {
            next.Kept = TakeKept();
        }
        // Done even when no component listens for stays, since the pair may sleep next step and
        // its points would then come from here.
        KeepContacts(next, touch, end);
        m_next.push_back(next);
        touch = end;
    }
    // The old list ends up in `m_next` with outdated copies of the kept indices. The next call
    // clears it without releasing them, because the live pairs own those places now.
    std::swap(m_pairs, m_next);
    std::move(m_enters.begin(), m_enters.end(), std::back_inserter(m_events));
    std::move(m_stays.begin(), m_stays.end(), std::back_inserter(m_events));
    return m_events;
}

// The exits are built before the pairs are erased, while their states are still there. `erase_if`
// keeps the order of the rest, so `m_pairs` stays sorted for `PairActive` and the next `Compare`.
std::vector<PendingEvent> ContactTracker::EndContactsOf(const ColliderSlot& slot) {
    std::vector<PendingEvent> exits;
    for (const PairState& p : m_pairs) {
        if (p.A == &slot || p.B == &slot) {
            exits.push_back(MakeEvent(EventKind::Exit, *p.A, *p.B, p.Trigger));
        }
    }
    if (!exits.empty()) {
        std::erase_if(m_pairs, [this, &slot](PairState& p) {
            const bool ends = p.A == &slot || p.B == &slot;
            if (ends) {
                ReleaseKept(p);
            }
            return ends;
        });
    }
    return exits;
}

// A binary search that relies on `m_pairs` being sorted by key. The kind is compared too, so a
// pair that turned from trigger to solid is not active for its earlier trigger events.
bool ContactTracker::PairActive(const PendingEvent& e) const {
    auto it = std::lower_bound(m_pairs.begin(), m_pairs.end(), e.Key,
                               [](const PairState& p, uint64_t key) { return p.Key < key; });
    return it != m_pairs.end() && it->Key == e.Key && it->Trigger == e.Trigger;
}

// The span views `m_eventRecords`, so it lasts only until the next `Compare`. A range reaching
// past the stored records gives an empty span.
std::span<const ContactRecord> ContactTracker::ContactsOf(const PendingEvent& e) const {
    if (e.ContactCount == 0 || e.FirstContact + e.ContactCount > m_eventRecords.size()) {
        return {};
    }
    return {m_eventRecords.data() + e.FirstContact, e.ContactCount};
}

}  // namespace engine::detail
