// Counters that come and go with their amounts.
#include "game/UI/Resources/PrioritizeResources.h"

#include "engine/core/SceneObject.h"
#include "engine/reactive/Subscription.h"
#include "framework/Animators/AnimatorState.h"

namespace Quellar::Scripts {

// Keeps a row of counters in step with their amounts. Both InstantiateResources overloads let the
// panel build the counters, run one pass over the whole row, then subscribe to each resource so
// that a change prioritizes the matching counters again. All paths end in Prioritize, which
// decides between hiding, showing and moving.
void PrioritizeResources::PrioritizeAll() {
    if (ResourcesPanel* panel = m_panel.Get()) {
        for (ResourceElement* element : panel->ResourceElements()) {
            // Counters are moved one after another, so with First the elements A, B, C end up as
            // C, B, A.
            Prioritize(*element, m_newResourcePriority);
        }
    }
}

void PrioritizeResources::InstantiateResources(const std::vector<ResourcesPanel::ReactivePair>& resources) {
    ResourcesPanel* panel = m_panel.Get();
    if (!panel) {
        return;
    }
    // The local copy keeps the pairs intact if the argument refers to storage that changes while
    // the panel builds its counters.
    const std::vector<ResourcesPanel::ReactivePair> pairs = resources;
    panel->InstantiateResources(pairs);
    PrioritizeAll();
    for (const auto& [type, reactive] : pairs) {
        reactive
            .Subscribe([self = engine::Ref<PrioritizeResources>(*this), reactive](const float&) {
                // The row is looked up at each change, so counters added or removed since the
                // subscription are handled correctly.
                PrioritizeResources* live = self.GetAlive();
                ResourcesPanel* row = live ? live->m_panel.Get() : nullptr;
                if (!row) {
                    return;
                }
                for (ResourceElement* element : row->ResourceElements()) {
                    if (element->Equals(reactive)) {
                        live->Prioritize(*element, live->m_lastResourcePriority);
                    }
                }
            })
            .AddTo(*this);
    }
}

void PrioritizeResources::InstantiateResources(const std::vector<ResourcesPanel::FloatPair>& resources) {
    ResourcesPanel* panel = m_panel.Get();
    if (!panel) {
        return;
    }
    const std::vector<ResourcesPanel::FloatPair> pairs = resources;
    panel->InstantiateResources(pairs);
    PrioritizeAll();
    for (const auto& [type, resource] : pairs) {
        if (!resource) {
            continue;
        }
        // Ends with this component; a resource that dies first simply stops calling.
        resource
            ->SubscribeAmountChanged([self = engine::Ref<PrioritizeResources>(*this)](
                                         const Corvane::GameResourceEventArgs<float>& args) {
                PrioritizeResources* live = self.GetAlive();
                ResourcesPanel* row = live ? live->m_panel.Get() : nullptr;
                if (!row) {
                    return;
                }
                for (ResourceElement* element : row->ResourceElements()) {
                    // Matched by the resource's address, and the loop goes on after a match, so
                    // several counters of one resource all update.
                    if (element->Equals(&args.Resource)) {
                        live->Prioritize(*element, live->m_lastResourcePriority);
                    }
                }
            })
            .AddTo(*this);
    }
}

void PrioritizeResources::Prioritize(ResourceElement& element, Priority priority) {
    // The threshold is one whole unit: 0.99 hides the counter, 1.0 keeps it. A hiding counter
    // returns early and keeps its place in the row.
    if (element.GetAmount() < 1.0f) {
        element.Hide(
            [target = engine::Ref<ResourceElement>(element)] {
                // The hide may complete after the element is destroyed, so the callback goes
                // through a handle.
                if (ResourceElement* live = target.GetAlive()) {
                    live->GetObject().SetActive(false);
                }
            },
            0.0f);
        return;
    }
    const Corvane::AnimatorState state = element.Context().State;
    if (state == Corvane::AnimatorState::WaitingToHide || state == Corvane::AnimatorState::Hidden) {
        // A completed hide left the object inactive, so it is activated before the show starts.
        element.GetObject().SetActive(true);
        element.Show({}, 0.0f);
        // The new-resource move comes first and the caller's priority is applied after it. With
        // First here and Last passed in, the counter ends last; with None passed in, it stays
        // first.
        Prioritize(element, m_newResourcePriority);
    }
    switch (priority) {
        case Priority::Last:
            element.GetObject().SetAsLastSibling();
            break;
        case Priority::First:
            element.GetObject().SetAsFirstSibling();
            break;
        case Priority::None:
            break;
    }
}

}  // namespace Quellar::Scripts
