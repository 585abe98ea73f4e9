// Scene queries: ray casts and sphere overlaps against the world's colliders.
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSlots.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace engine {

using detail::ColliderOf;
using detail::ColliderSlot;
using detail::FromBullet;
using detail::ToBullet;

namespace {

// Reads the layer from the owner's object at query time, not the layer stored in the slot.
// Triggers are refused only in `Ignore` mode.
bool QueryAccepts(const ColliderSlot& slot, LayerMask mask, QueryTriggers triggers) {
    if (triggers == QueryTriggers::Ignore && slot.Trigger) {
        return false;
    }
    return MaskHasLayer(mask, slot.Owner->GetObject().Layer());
}

// A coarse filter on whole Bullet objects. It may let through a body none of whose colliders
// qualify, so both collectors call `QueryAccepts` again once the exact collider is known.
bool QueryMayAccept(const btBroadphaseProxy* proxy, LayerMask mask, QueryTriggers triggers) {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (!object) {
        return false;
    }
    if (object->getUserIndex() == detail::ColliderTag) {
        return QueryAccepts(*static_cast<const ColliderSlot*>(object->getUserPointer()), mask, triggers);
    }
    return object->getUserIndex() == detail::BodyTag;  // its parts are tested one by one
}

// `Fraction` is a share of the ray actually cast, after `PrepareRay` has shortened it, not of the
// caller's maximum distance.
struct RayHitEntry {
    float Fraction = 0.0f;
    const ColliderSlot* Slot = nullptr;
    glm::vec3 Normal{0.0f};
};

/// Collects ray hits on accepted colliders: only the nearest, or all of them.
struct RayCollector final : btCollisionWorld::RayResultCallback {
    LayerMask Mask = AllLayers;
    QueryTriggers Triggers = QueryTriggers::Collide;
    bool All = false;
    // Borrowed from the caller, and must be set whenever `All` is true.
    std::vector<RayHitEntry>* Hits = nullptr;
    RayHitEntry Best;
    bool HasBest = false;

    RayCollector() {
        // The exact ray-versus-convex test: the default approximate one drifts by centimetres at tens
        // of units.
        m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return QueryMayAccept(proxy, Mask, Triggers);
    }

    // The returned fraction tells Bullet how much of the ray is still of interest. A refused hit
    // returns it unchanged, so a collider behind a filtered one can still be found.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // For a compound shape Bullet passes the child's index in the triangle index field.
        // Without shape info, -1 stands for the object as a whole.
        const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        const ColliderSlot* slot = ColliderOf(result.m_collisionObject, child);
        if (!slot || !QueryAccepts(*slot, Mask, Triggers)) {
            return m_closestHitFraction;
        }
        btVector3 normal = result.m_hitNormalLocal;
        // Only the rotation is applied, since a normal is a direction and must not be moved by the
        // object's position.
        if (!normalInWorldSpace) {
            normal = result.m_collisionObject->getWorldTransform().getBasis() * normal;
        }
        RayHitEntry entry{result.m_hitFraction, slot, FromBullet(normal.safeNormalize())};
        // The fraction is left as it is, so Bullet does not cut off hits behind this one.
        if (All) {
            Hits->push_back(entry);
            return m_closestHitFraction;
        }
        // Equal fractions go to the lower collider id, so the result does not depend on the order
        // in which Bullet reports them.
        if (!HasBest || entry.Fraction < Best.Fraction ||
            (entry.Fraction == Best.Fraction && slot->Id < Best.Slot->Id)) {
            Best = entry;
            HasBest = true;
            m_collisionObject = result.m_collisionObject;
            m_closestHitFraction = entry.Fraction;
        }
        return m_closestHitFraction;
    }
};

RaycastHit MakeHit(const RayHitEntry& entry, const glm::vec3& origin, const glm::vec3& direction,
                   float length) {
    RaycastHit hit;
    hit.HitCollider = entry.Slot->Owner;
    hit.HitRigidbody = entry.Slot->Body ? entry.Slot->Body->Owner : nullptr;
    hit.Distance = entry.Fraction * length;
    hit.Point = origin + direction * hit.Distance;
    hit.Normal = entry.Normal;
    return hit;
}

/// The unit direction and the length of a ray, or false when it cannot hit anything. The ray is cut
/// where it leaves the box around everything in the world, so that long rays keep their precision.
bool PrepareRay(btBroadphaseInterface& broadphase, const glm::vec3& origin, const glm::vec3& direction,
                float maxDistance, glm::vec3& unit, float& length) {
    const float magnitude = glm::length(direction);
    // The comparisons are negated so that NaN fails them as well. A zero direction or a distance
    // of 0 or less is refused here, before the division below.
    if (!(magnitude > 1e-12f) || !std::isfinite(magnitude) || !(maxDistance > 0.0f) ||
        !std::isfinite(origin.x + origin.y + origin.z)) {
        return false;
    }
    unit = direction / magnitude;
    // An infinite `maxDistance` is allowed and becomes `MaxRayDistance`.
    length = std::min(maxDistance, PhysicsWorld::MaxRayDistance);
    btVector3 low;
    btVector3 high;
    broadphase.getBroadphaseAabb(low, high);
    float exit = length;
    for (int axis = 0; axis < 3; ++axis) {
        const float o = origin[axis];
        const float d = unit[axis];
        // One unit of margin on each side keeps the cut from falling right on the surface of the
        // outermost collider.
        const float lo = low[axis] - 1.0f;
        const float hi = high[axis] + 1.0f;
        // The ray runs parallel to this pair of planes, so dividing by `d` would be meaningless.
        // It can only hit something if it starts between them.
        if (std::abs(d) < 1e-12f) {
            if (o < lo || o > hi) {
                return false;
            }
            continue;
        }
        // The distance to the plane through which the ray leaves on this axis: from 0 with a
        // direction of 0.5 and `hi` at 11, it is 22. The smallest of the three is where it leaves
        // the box. A negative value means the box lies behind the origin.
        const float t = ((d > 0.0f ? hi : lo) - o) / d;
        exit = std::min(exit, t);
    }
    if (!(exit > 0.0f)) {
        return false;
    }
    length = exit;
    return true;
}

/// Collects the colliders that a query object overlaps.
struct OverlapCollector final : btCollisionWorld::ContactResultCallback {
    // Tells the collector which side of a reported point is the query itself.
    const btCollisionObject* Query = nullptr;
    LayerMask Mask = AllLayers;
    QueryTriggers Triggers = QueryTriggers::Collide;
    std::vector<const ColliderSlot*> Found;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return QueryMayAccept(proxy, Mask, Triggers);
    }

    // Called once per contact point, so a collider can be added several times; `OverlapSphere`
    // removes the repeats. A positive distance means close but not overlapping.
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                             const btCollisionObjectWrapper* wrap1, int, int index1) override {
        if (point.getDistance() > 0.0f) {
            return 0;
        }
        // The query may be on either side, so the other side's object and child index are the ones
        // to look up.
        const bool queryFirst = wrap0->getCollisionObject() == Query;
        const ColliderSlot* slot = queryFirst ? ColliderOf(wrap1->getCollisionObject(), index1)
                                              : ColliderOf(wrap0->getCollisionObject(), index0);
        if (slot && QueryAccepts(*slot, Mask, Triggers)) {
            Found.push_back(slot);
        }
        return 0;
    }
};

}  // namespace

// `hit` is written only when the result is true.
bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                           float maxDistance, LayerMask mask, QueryTriggers triggers) {
    glm::vec3 unit;
    float length = 0.0f;
    // Comes before `PrepareRay`, which reads the broadphase box, so that the cut and the cast are
    // based on the same state.
    m_impl->UpdateStructure();
    if (!PrepareRay(*m_impl->Bullet.World.getBroadphase(), origin, direction, maxDistance, unit, length)) {
        return false;
    }
    RayCollector collector;
    collector.Mask = mask;
    collector.Triggers = triggers;
    m_impl->Bullet.World.rayTest(ToBullet(origin), ToBullet(origin + unit * length), collector);
    if (!collector.HasBest) {
        return false;
    }
    hit = MakeHit(collector.Best, origin, unit, length);
    return true;
}

// Returns how many entries were written, at most `hits.size()`; entries past that are left
// untouched.
int PhysicsWorld::RaycastAll(const glm::vec3& origin, const glm::vec3& direction, std::span<RaycastHit> hits,
                             float maxDistance, LayerMask mask, QueryTriggers triggers) {
    glm::vec3 unit;
    float length = 0.0f;
    if (hits.empty()) {
        return 0;
    }
    m_impl->UpdateStructure();
    if (!PrepareRay(*m_impl->Bullet.World.getBroadphase(), origin, direction, maxDistance, unit, length)) {
        return 0;
    }
    std::vector<RayHitEntry> found;
    RayCollector collector;
    collector.Mask = mask;
    collector.Triggers = triggers;
    collector.All = true;
    collector.Hits = &found;
    m_impl->Bullet.World.rayTest(ToBullet(origin), ToBullet(origin + unit * length), collector);
    // All hits are sorted before any are dropped, so a short `hits` receives the nearest ones.
    // Equal fractions are ordered by id.
    std::sort(found.begin(), found.end(), [](const RayHitEntry& a, const RayHitEntry& b) {
        return a.Fraction != b.Fraction ? a.Fraction < b.Fraction : a.Slot->Id < b.Slot->Id;
    });
    const size_t count = std::min(found.size(), hits.size());
    for (size_t i = 0; i < count; ++i) {
        hits[i] = MakeHit(found[i], origin, unit, length);
    }
    return static_cast<int>(count);
}

int PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, std::span<Collider*> results,
                                LayerMask mask, QueryTriggers triggers) {
    // The negated test refuses NaN along with negative radii. A radius of 0 is accepted and raised
    // to `MinShapeSize` below.
    if (results.empty() || !(radius >= 0.0f) || !std::isfinite(radius)) {
        return 0;
    }
    m_impl->UpdateStructure();
    btSphereShape shape(std::max(radius, detail::MinShapeSize));
    btCollisionObject query;
    query.setCollisionShape(&shape);
    query.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(center)));
    OverlapCollector collector;
    collector.Query = &query;
    collector.Mask = mask;
    collector.Triggers = triggers;
    m_impl->Bullet.World.contactTest(&query, collector);
    std::vector<std::pair<float, const ColliderSlot*>> found;
    // Sorting by address only brings repeats together for `unique`. The order the caller sees
    // comes from the sort below, by distance from the center and then by id.
    std::sort(collector.Found.begin(), collector.Found.end());
    collector.Found.erase(std::unique(collector.Found.begin(), collector.Found.end()), collector.Found.end());
    for (const ColliderSlot* slot : collector.Found) {
        found.emplace_back(glm::length(slot->Owner->ClosestPoint(center) - center), slot);
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second->Id < b.second->Id;
    });
    // Cut after sorting, so when `results` is too small the farthest colliders are the ones left
    // out.
    const size_t count = std::min(found.size(), results.size());
    for (size_t i = 0; i < count; ++i) {
        results[i] = found[i].second->Owner;
    }
    return static_cast<int>(count);
}

}  // namespace engine
