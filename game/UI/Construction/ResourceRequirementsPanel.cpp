// The world pay-in panel.
#include "game/UI/Construction/ResourceRequirementsPanel.h"

#include <stdexcept>

#include "engine/assets/Instantiate.h"
#include "engine/base/EnumNames.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"

namespace Quellar::Scripts {

// Builds one pay element per needed currency and merges the elements' events into events of the
// whole panel. `Initialize` keeps a copy of the remain map whose entries are shared amounts, so
// caller, panel and elements read the same counters. `Pay` only starts payments in the elements;
// each result comes back through `OnRequirementsChanged`, and the end of a number's scroll through
// `PaymentCheck`. The container must be injected before `Initialize`, which throws without it.
void ResourceRequirementsPanel::InjectDependencies(engine::Container& di) {
    UIPanel::InjectDependencies(di);
    container.Reset(&di);
}

RequirementsElement* ResourceRequirementsPanel::GetElement(CurrencyType type) const {
    const auto found = elementsDictionary.find(type);
    return found == elementsDictionary.end() ? nullptr : found->second.Get();
}

// Subscriptions are dropped first, so no element can call back into the panel while its object is
// being destroyed. An element that is already gone resolves to null and is skipped.
void ResourceRequirementsPanel::DestroyElements() {
    for (engine::Subscription& subscription : m_elementSubscriptions) {
        subscription.Dispose();
    }
    m_elementSubscriptions.clear();
    for (const auto& [type, element] : elementsDictionary) {
        if (RequirementsElement* alive = element.Get()) {
            alive->GetObject().Destroy();
        }
    }
    elementsDictionary.clear();
}

void ResourceRequirementsPanel::Initialize(const std::vector<CurrencyWithAmount>& needed,
                                           const RemainMap& remain) {
    // Clearing the flag lets the new set of currencies raise its own all-paid event. The old
    // elements go before the checks below, so a throw leaves the panel without them.
    allBeenPaid = false;
    DestroyElements();
    paidDictionary = remain;
    const engine::ObjectTemplate* prefab = requirementsElementPrefab.Get();
    engine::Container* di = container.Get();
    engine::SceneObject* parent = parentForElements.Get();
    if (!prefab || !di) {
        throw std::logic_error("ResourceRequirementsPanel on '" + GetObject().Name() +
                               "' needs an element template and a container");
    }
    // The callbacks hold this reference instead of `this` and do nothing once it resolves to null.
    engine::Ref<ResourceRequirementsPanel> self(this);
    for (const CurrencyWithAmount& entry : needed) {
        // For needs of 5 and then 3 of the same currency only the first entry builds an element.
        // The number shown comes from `remain`, not from either entry.
        if (elementsDictionary.contains(entry.Type)) {
            continue;
        }
        const auto amount = paidDictionary.find(entry.Type);
        // A null amount is refused like a missing one, since the element would have no counter to
        // follow.
        if (amount == paidDictionary.end() || !amount->second) {
            const std::string* name =
                engine::EnumNamesOf<CurrencyType>().NameOf(static_cast<std::int64_t>(entry.Type));
            throw std::invalid_argument("ResourceRequirementsPanel::Initialize: no remaining amount of " +
                                        (name ? *name : std::to_string(static_cast<int>(entry.Type))));
        }
        engine::SceneObject& object =
            engine::Instantiate(*prefab, *di, GetScene(), parent ? parent : &GetObject());
        RequirementsElement* element = object.GetComponent<RequirementsElement>();
        if (!element) {
            // The new object is not in `elementsDictionary` yet, so `DestroyElements` would never
            // find it; it has to be destroyed here.
            object.Destroy();
            throw std::logic_error("ResourceRequirementsPanel: the element template '" + prefab->Address() +
                                   "' has no RequirementsElement");
        }
        element->Initialize(entry, amount->second);
        m_elementSubscriptions.push_back(
            element->RequirementsChangedEvent().Subscribe([self](CurrencyType type, std::int32_t paid) {
                if (ResourceRequirementsPanel* panel = self.Get()) {
                    panel->OnRequirementsChanged(type, paid);
                }
            }));
        m_elementSubscriptions.push_back(element->OnScrollerCompleteEvent().Subscribe([self] {
            if (ResourceRequirementsPanel* panel = self.Get()) {
                panel->PaymentCheck();
            }
        }));
        elementsDictionary.insert_or_assign(entry.Type, engine::Ref<RequirementsElement>(element));
    }
}

// Relies on the element having lowered the shared amount before it raises its event. With 30
// remaining, a payment of 20 raises only `m_anyPaid` with 20; the following payment of 10 leaves 0
// and raises `m_anyBeenPaid` as well.
void ResourceRequirementsPanel::OnRequirementsChanged(CurrencyType type, std::int32_t paid) {
    m_anyPaid.Invoke(paid);
    const auto amount = paidDictionary.find(type);
    if (amount != paidDictionary.end() && amount->second && amount->second->Value() == 0) {
        m_anyBeenPaid.Invoke();
    }
}

// Runs at the end of every element's scroll and goes through the whole remain map, so a currency
// without an element also holds the event back while its amount is above 0. If two scrolls end
// after the last amount reached 0, the flag stops the second.
void ResourceRequirementsPanel::PaymentCheck() {
    if (allBeenPaid) {
        return;
    }
    for (const auto& [type, amount] : paidDictionary) {
        if (amount && amount->Value() > 0) {
            return;
        }
    }
    // Set before the event, because a handler may call `Initialize` again; its reset to false must
    // not be overwritten afterwards.
    allBeenPaid = true;
    m_allBeenPaid.Invoke();
}

void ResourceRequirementsPanel::Pay() {
    // The candidates are collected first because a payment raises events, and a handler that calls
    // `Initialize` would change `elementsDictionary` in the middle of the loop. For the same
    // reason each reference is resolved again before its payment.
    std::vector<engine::Ref<RequirementsElement>> payable;
    for (const auto& [type, element] : elementsDictionary) {
        const RequirementsElement* alive = element.Get();
        if (alive && alive->Remaining() != 0 && alive->CanPaid()) {
            payable.push_back(element);
        }
    }
    for (const engine::Ref<RequirementsElement>& element : payable) {
        if (RequirementsElement* alive = element.Get()) {
            alive->Pay();
        }
    }
}

void ResourceRequirementsPanel::TrackTransform(engine::Transform* target, Corvane::UpdateMode updateMode) {
    if (Corvane::AbstractWorldPanel* anchor = textAbstractWorldPanel.Get()) {
        anchor->TrackTransform(target, updateMode);
    }
}

void ResourceRequirementsPanel::SetTitle(const std::string& title) {
    if (engine::Text* text = titleText.Get()) {
        text->SetText(title);
    }
}

}  // namespace Quellar::Scripts
