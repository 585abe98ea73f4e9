// Contact dispatch: each event to the components of both sides, with removals inside hooks deferred.
#include "engine/physics/ContactDispatcher.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

#include <exception>
#include <iterator>
#include <utility>

namespace engine::detail {
namespace {

/// True while a component should receive contact events: enabled, its object active, and neither it
/// nor its object (or an ancestor) asked to be destroyed.
bool Receives(const Component& component) {
    // DeliverSide asks this just before each hook, because an earlier hook of the same event may
    // have disabled or destroyed the component.
    if (!component.IsActiveAndEnabled() || component.IsDestroyRequested() ||
        !component.GetObject().ActiveInHierarchy()) {
        return false;
    }
    // A destroy request on an ancestor counts for everything below it, so the whole parent chain
    // is searched.
    for (const SceneObject* o = &component.GetObject(); o; o = o->Parent()) {
        if (o->IsDestroyRequested()) {
            return false;
        }
    }
    return true;
}

}  // namespace

void ContactDispatcher::Dispatch(const std::vector<PendingEvent>& events) {
    // A depth above zero tells DispatchRemovalExits that a dispatch is running and that new exits
    // must wait.
    ++m_depth;
    try {
        for (const PendingEvent& e : events) {
            Deliver(e);
            // Exits caused by the hooks of this event go out before the next event.
            FlushDeferred();
        }
    } catch (...) {
        // Left raised, the depth would make later removals queue up although no dispatch is
        // running.
        --m_depth;
        throw;
    }
    --m_depth;
}

void ContactDispatcher::FlushDeferred() {
    while (!m_deferred.empty()) {
        // The queue is moved out first because hooks called from Deliver may append to it, which
        // would break a loop over it.
        std::vector<PendingEvent> batch = std::move(m_deferred);
        m_deferred.clear();
        for (const PendingEvent& e : batch) {
            Deliver(e);
            // Exits caused by this exit are delivered before the rest of the batch.
            FlushDeferred();
        }
    }
}

void ContactDispatcher::DispatchRemovalExits(std::vector<PendingEvent> exits) {
    if (m_depth > 0) {
        std::move(exits.begin(), exits.end(), std::back_inserter(m_deferred));
    } else {
        // Outside a dispatch the exits go out at once; Dispatch raises the depth, so removals made
        // by their hooks are queued in turn.
        Dispatch(exits);
    }
}

/// An event is delivered whole (both sides) if, when its turn comes, its contact still exists (or, for
/// an exit, both colliders still exist).
void ContactDispatcher::Deliver(const PendingEvent& e) {
    if ((e.Kind != EventKind::Exit && !m_tracker.PairActive(e)) || !e.A.Get() || !e.B.Get()) {
        return;
    }
    DeliverSide(e, true);
    DeliverSide(e, false);
}

void ContactDispatcher::DeliverSide(const PendingEvent& e, bool sideA) {
    Collider* self = (sideA ? e.A : e.B).Get();
    Collider* other = (sideA ? e.B : e.A).Get();
    // Tested again for each side, since a hook on the first side may have destroyed either
    // collider.
    if (!self || !other) {
        return;
    }
    Rigidbody* body = (sideA ? e.BodyA : e.BodyB).Get();
    const bool stay = e.Kind == EventKind::Stay;
    const Hook stayHook = e.Trigger ? Hook::TriggerStay : Hook::CollisionStay;
    // The listener list serves as a stack shared by nested deliveries. This call owns the entries
    // from first up to last; a nested one adds its own behind them and cuts them off again.
    const size_t first = m_listeners.size();
    auto collect = [&](const SceneObject& object) {
        for (const auto& component : object.Components()) {
            // Stay events go only to components that override the matching hook, while enter and
            // exit are offered to every component.
            if (!stay || component->Overrides(stayHook)) {
                m_listeners.emplace_back(component.get());
            }
        }
    };
    collect(self->GetObject());
    // A body on the collider's own object adds nothing here, or its components would hear the
    // event twice.
    if (body && &body->GetObject() != &self->GetObject()) {
        collect(body->GetObject());
    }
    const size_t last = m_listeners.size();
    // Each nesting level has its own Collision, so a delivery started inside a hook does not
    // overwrite the one that hook is reading. Being held by pointer, it also stays in place when
    // the list grows.
    if (m_collisions.size() <= m_sideDepth) {
        m_collisions.push_back(std::make_unique<Collision>());
    }
    Collision& collision = *m_collisions[m_sideDepth];  // its list of points keeps its memory
    if (!e.Trigger) {
        // Records are kept from side A's view, and side B gets them negated. With velocities (3,
        // 0, 0) for A and (1, 0, 0) for B, A receives (2, 0, 0) and B receives (-2, 0, 0).
        const float sign = sideA ? 1.0f : -1.0f;
        collision.ThisCollider = self;
        collision.OtherCollider = other;
        collision.OtherRigidbody = (sideA ? e.BodyB : e.BodyA).Get();
        collision.RelativeVelocity = sign * (e.VelocityA - e.VelocityB);
        collision.Impulse = glm::vec3(0.0f);
        collision.Contacts.clear();
        for (const ContactRecord& r : m_tracker.ContactsOf(e)) {
            collision.Contacts.push_back({r.Point, sign * r.NormalTowardA, r.Separation});
            collision.Impulse += sign * r.NormalTowardA * r.Impulse;
        }
    }
    ++m_sideDepth;
    // The end was fixed before the first hook ran, so components added by a hook do not receive
    // this event.
    for (size_t i = first; i < last; ++i) {
        // Copied, not referenced, because a nested delivery may grow the list and move its
        // entries.
        const Ref<Component> ref = m_listeners[i];
        Component* component = ref.Get();
        if (!component || !Receives(*component)) {
            continue;
        }
        // Set before each call so that the error report can name the hook that threw.
        const char* hook = "";
        try {
            if (e.Trigger) {
                switch (e.Kind) {
                    case EventKind::Enter:
                        hook = "OnTriggerEnter";
                        component->OnTriggerEnter(*other);
                        break;
                    case EventKind::Stay:
                        hook = "OnTriggerStay";
                        component->OnTriggerStay(*other);
                        break;
                    case EventKind::Exit:
                        hook = "OnTriggerExit";
                        component->OnTriggerExit(*other);
                        break;
                }
            } else {
                switch (e.Kind) {
                    case EventKind::Enter:
                        hook = "OnCollisionEnter";
                        component->OnCollisionEnter(collision);
                        break;
                    case EventKind::Stay:
                        hook = "OnCollisionStay";
                        component->OnCollisionStay(collision);
                        break;
                    case EventKind::Exit:
                        hook = "OnCollisionExit";
                        component->OnCollisionExit(collision);
                        break;
                }
            }
        } catch (...) {
            Scene::ReportHookError(*component, hook, std::current_exception());
        }
    }
    --m_sideDepth;
    // Drops this call's entries and leaves those of an outer delivery as they were.
    m_listeners.resize(first);
}

}  // namespace engine::detail
