// Internal: delivering contact events to the components of both sides, in order.
#pragma once

#include "engine/physics/Collision.h"
#include "engine/physics/ContactTracker.h"

#include <memory>
#include <vector>

namespace engine::detail {

/// Calls the trigger and collision hooks. Exits caused by a removal inside a hook are delivered right
/// after the event being delivered. A stay reaches only the components that override its hook. The
/// lists it works with are kept from call to call.
class ContactDispatcher {
public:
    explicit ContactDispatcher(const ContactTracker& tracker) : m_tracker(tracker) {}

    /// Delivers events in order.
    void Dispatch(const std::vector<PendingEvent>& events);
    /// Removal exits: at once, or after the current event when a hook caused them.
    void DispatchRemovalExits(std::vector<PendingEvent> exits);

private:
    void FlushDeferred();
    void Deliver(const PendingEvent& e);
    void DeliverSide(const PendingEvent& e, bool sideA);

    const ContactTracker& m_tracker;
    int m_depth = 0;
    std::vector<PendingEvent> m_deferred;
    /// The components of the side being delivered to; a hook that delivers again appends after them.
    std::vector<Ref<Component>> m_listeners;
    /// What a collision hook receives, one per level of delivery inside delivery.
    std::vector<std::unique_ptr<Collision>> m_collisions;
    size_t m_sideDepth = 0;
};

}  // namespace engine::detail
