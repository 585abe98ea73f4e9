// Shows, hides and reorders the counters of a row as their amounts rise above or fall below one.
#pragma once

#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "game/UI/Resources/ResourcesPanel.h"

namespace Quellar::Scripts {

/// Manages the counters of `m_panel`: a counter whose amount is below 1 hides (its object goes inactive
/// when the hide completes); one at 1 or more shows again when hidden and moves by the priorities.
class PrioritizeResources : public engine::Component {
public:
    /// Where a counter moves in its row.
    enum class Priority { None = 0, First = 1, Last = 2 };

    /// Makes one counter per pair in the panel, prioritizes every counter of the panel with
    /// `m_newResourcePriority`, then follows each value (the current one included), prioritizing its
    /// counter with `m_lastResourcePriority`.
    void InstantiateResources(const std::vector<ResourcesPanel::ReactivePair>& resources);
    /// The same for float resources, through their amount-changed events.
    void InstantiateResources(const std::vector<ResourcesPanel::FloatPair>& resources);
    /// Hides `element` below an amount of 1; else shows it when hidden, then moves it by `priority`.
    void Prioritize(ResourceElement& element, Priority priority);

    ResourcesPanel* Panel() const { return m_panel.Get(); }
    PrioritizeResources& SetPanel(ResourcesPanel& panel) {
        m_panel.Reset(&panel);
        return *this;
    }
    PrioritizeResources& SetPriorities(Priority newResource, Priority lastResource) {
        m_newResourcePriority = newResource;
        m_lastResourcePriority = lastResource;
        return *this;
    }

    template <class V>
    void VisitFields(V& v) {
        v("m_panel", m_panel);
        v("m_newResourcePriority", m_newResourcePriority);
        v("m_lastResourcePriority", m_lastResourcePriority);
    }

private:
    void PrioritizeAll();

    engine::Ref<ResourcesPanel> m_panel;
    Priority m_newResourcePriority = Priority::None;
    Priority m_lastResourcePriority = Priority::None;
};
QUELLAR_ENUM_NAMES(PrioritizeResources::Priority, None, First, Last)

}  // namespace Quellar::Scripts
