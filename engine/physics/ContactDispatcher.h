// Internal: delivering contact events to the components of both sides, in order.
#pragma once

#include "engine/physics/ContactTracker.h"

#include <vector>

namespace engine::detail {

/// Calls the trigger and collision hooks. Exits caused by a removal inside a hook are delivered right
/// after the event being delivered.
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
};

}  // namespace engine::detail
