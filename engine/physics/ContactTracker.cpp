// Contact gathering: this step's touching pairs from Bullet's manifolds, compared with the last step's.
#include "engine/physics/ContactTracker.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace engine::detail {

uint64_t PairKey(uint32_t a, uint32_t b) {
    return a < b ? (uint64_t{a} << 32) | b : (uint64_t{b} << 32) | a;
}

void ContactTracker::Gather() {
    m_raw.clear();
    const int manifolds = m_bullet.Dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* manifold = m_bullet.Dispatcher.getManifoldByIndexInternal(i);
        const int count = manifold->getNumContacts();
        for (int j = 0; j < count; ++j) {
            const btManifoldPoint& point = manifold->getContactPoint(j);
            ColliderSlot* first = ColliderOf(manifold->getBody0(), point.m_index0);
            ColliderSlot* second = ColliderOf(manifold->getBody1(), point.m_index1);
            if (!first || !second || first == second || (first->Body && first->Body == second->Body)) {
                continue;
            }
            const bool trigger = first->Trigger || second->Trigger;
            const float distance = point.getDistance();
            if (trigger ? distance > 0.0f : distance > PhysicsWorld::ContactOffset) {
                continue;
            }
            if (!m_registry.LayersTouch(first->Layer, second->Layer)) {
                continue;
            }
            RawContact raw;
            raw.Trigger = trigger;
            raw.Record.Point =
                0.5f * (FromBullet(point.getPositionWorldOnA()) + FromBullet(point.getPositionWorldOnB()));
            raw.Record.Separation = distance;
            raw.Record.Impulse = point.getAppliedImpulse();
            // Bullet's normal points from the second object toward the first.
            glm::vec3 normal = FromBullet(point.m_normalWorldOnB);
            if (first->Id > second->Id) {
                std::swap(first, second);
                normal = -normal;
            }
            raw.A = first;
            raw.B = second;
            raw.Key = PairKey(first->Id, second->Id);
            raw.Record.NormalTowardA = normal;
            m_raw.push_back(raw);
        }
    }
    std::stable_sort(m_raw.begin(), m_raw.end(),
                     [](const RawContact& a, const RawContact& b) { return a.Key < b.Key; });
}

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

std::vector<PendingEvent> ContactTracker::Compare() {
    std::vector<PendingEvent> exits;
    std::vector<PendingEvent> enters;
    std::vector<PendingEvent> stays;
    std::vector<PairState> current;
    size_t previous = 0;
    size_t raw = 0;
    auto takeContacts = [&](PendingEvent& e, size_t from, size_t to) {
        if (!e.Trigger) {
            e.Contacts.reserve(to - from);
            for (size_t k = from; k < to; ++k) {
                e.Contacts.push_back(m_raw[k].Record);
            }
        }
    };
    while (previous < m_pairs.size() || raw < m_raw.size()) {
        const uint64_t prevKey = previous < m_pairs.size() ? m_pairs[previous].Key : UINT64_MAX;
        const uint64_t rawKey = raw < m_raw.size() ? m_raw[raw].Key : UINT64_MAX;
        if (prevKey < rawKey) {
            const PairState& p = m_pairs[previous++];
            exits.push_back(MakeEvent(EventKind::Exit, *p.A, *p.B, p.Trigger));
            continue;
        }
        size_t end = raw;
        bool trigger = false;
        while (end < m_raw.size() && m_raw[end].Key == rawKey) {
            trigger = trigger || m_raw[end].Trigger;
            ++end;
        }
        ColliderSlot& a = *m_raw[raw].A;
        ColliderSlot& b = *m_raw[raw].B;
        current.push_back({rawKey, &a, &b, trigger});
        if (prevKey == rawKey) {
            const PairState& p = m_pairs[previous++];
            if (p.Trigger == trigger) {
                stays.push_back(MakeEvent(EventKind::Stay, a, b, trigger));
                takeContacts(stays.back(), raw, end);
            } else {
                // Turned from trigger to solid or back: the old kind of contact ends.
                exits.push_back(MakeEvent(EventKind::Exit, *p.A, *p.B, p.Trigger));
                enters.push_back(MakeEvent(EventKind::Enter, a, b, trigger));
                takeContacts(enters.back(), raw, end);
            }
        } else {
            enters.push_back(MakeEvent(EventKind::Enter, a, b, trigger));
            takeContacts(enters.back(), raw, end);
        }
        raw = end;
    }
    m_pairs = std::move(current);
    std::vector<PendingEvent> events = std::move(exits);
    events.reserve(events.size() + enters.size() + stays.size());
    std::move(enters.begin(), enters.end(), std::back_inserter(events));
    std::move(stays.begin(), stays.end(), std::back_inserter(events));
    return events;
}

std::vector<PendingEvent> ContactTracker::EndContactsOf(const ColliderSlot& slot) {
    std::vector<PendingEvent> exits;
    for (const PairState& p : m_pairs) {
        if (p.A == &slot || p.B == &slot) {
            exits.push_back(MakeEvent(EventKind::Exit, *p.A, *p.B, p.Trigger));
        }
    }
    if (!exits.empty()) {
        std::erase_if(m_pairs, [&slot](const PairState& p) { return p.A == &slot || p.B == &slot; });
    }
    return exits;
}

bool ContactTracker::PairActive(const PendingEvent& e) const {
    auto it = std::lower_bound(m_pairs.begin(), m_pairs.end(), e.Key,
                               [](const PairState& p, uint64_t key) { return p.Key < key; });
    return it != m_pairs.end() && it->Key == e.Key && it->Trigger == e.Trigger;
}

}  // namespace engine::detail
