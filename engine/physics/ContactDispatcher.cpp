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
    if (!component.IsActiveAndEnabled() || component.IsDestroyRequested() ||
        !component.GetObject().ActiveInHierarchy()) {
        return false;
    }
    for (const SceneObject* o = &component.GetObject(); o; o = o->Parent()) {
        if (o->IsDestroyRequested()) {
            return false;
        }
    }
    return true;
}

}  // namespace

void ContactDispatcher::Dispatch(const std::vector<PendingEvent>& events) {
    ++m_depth;
    try {
        for (const PendingEvent& e : events) {
            Deliver(e);
            FlushDeferred();
        }
    } catch (...) {
        --m_depth;
        throw;
    }
    --m_depth;
}

void ContactDispatcher::FlushDeferred() {
    while (!m_deferred.empty()) {
        std::vector<PendingEvent> batch = std::move(m_deferred);
        m_deferred.clear();
        for (const PendingEvent& e : batch) {
            Deliver(e);
            FlushDeferred();
        }
    }
}

void ContactDispatcher::DispatchRemovalExits(std::vector<PendingEvent> exits) {
    if (m_depth > 0) {
        std::move(exits.begin(), exits.end(), std::back_inserter(m_deferred));
    } else {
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
    if (!self || !other) {
        return;
    }
    Rigidbody* body = (sideA ? e.BodyA : e.BodyB).Get();
    std::vector<Ref<Component>> listeners;
    for (const auto& component : self->GetObject().Components()) {
        listeners.emplace_back(component.get());
    }
    if (body && &body->GetObject() != &self->GetObject()) {
        for (const auto& component : body->GetObject().Components()) {
            listeners.emplace_back(component.get());
        }
    }
    Collision collision;
    if (!e.Trigger) {
        const float sign = sideA ? 1.0f : -1.0f;
        collision.ThisCollider = self;
        collision.OtherCollider = other;
        collision.OtherRigidbody = (sideA ? e.BodyB : e.BodyA).Get();
        collision.RelativeVelocity = sign * (e.VelocityA - e.VelocityB);
        collision.Contacts.reserve(e.Contacts.size());
        for (const ContactRecord& r : e.Contacts) {
            collision.Contacts.push_back({r.Point, sign * r.NormalTowardA, r.Separation});
            collision.Impulse += sign * r.NormalTowardA * r.Impulse;
        }
    }
    for (const Ref<Component>& ref : listeners) {
        Component* component = ref.Get();
        if (!component || !Receives(*component)) {
            continue;
        }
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
}

}  // namespace engine::detail
