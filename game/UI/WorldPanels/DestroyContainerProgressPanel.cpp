// The panel over a group of sinkable objects.
#include "game/UI/WorldPanels/DestroyContainerProgressPanel.h"

#include <string>

#include "engine/base/Convert.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "game/Entities/EntitiesDatabase.h"
#include "game/GameResources/GameResourcesController.h"
#include "game/Objects/DestroyableObjectsContainer.h"

namespace Quellar::Scripts {

// Turns the state of a group of destroyable objects into a bar, a percentage and price labels per
// currency. Initialize binds the group, sums the costs of its active objects and deals the labels
// out to the currencies; UpdateProgress then recomputes the share and the sums and rewrites the
// labels already dealt. Initialize has to come first, since UpdateProgress returns at once without
// a bound group. The display parts are looked up at each use, and a missing one skips just its own
// output.
void DestroyContainerProgressPanel::InjectDependencies(engine::Container& container) {
    UIPanel::InjectDependencies(container);
    m_resources.Reset(container.TryResolve<GameResourcesController>());
    m_entitiesDatabase.Reset(container.TryResolve<EntitiesDatabase>());
}

void DestroyContainerProgressPanel::FillRewards() {
    // Cleared before the checks, so without a group or an entity database the totals are empty
    // rather than left over from the last call.
    m_totalRewardPerCurrency.clear();
    DestroyableObjectsContainer* container = destroyableObjectsContainer.Get();
    const EntitiesDatabase* entities = m_entitiesDatabase.Get();
    if (!container || !entities) {
        return;
    }
    for (const engine::Ref<DefaultDestroyObject>& object : container->ObjectsContainer().Objects()) {
        const DefaultDestroyObject* alive = object.Get();
        if (!alive || !alive->IsActive()) {
            continue;
        }
        const CurrencyType currency = entities->GetCurrency(alive->EntityGroup(), alive->EntityID());
        // Sums stay fractional and are rounded only for display: two costs of 0.4 show as 1, not
        // as 0.
        m_totalRewardPerCurrency[currency] += alive->Cost();
    }
}

void DestroyContainerProgressPanel::Initialize(DestroyableObjectsContainer& container) {
    destroyableObjectsContainer.Reset(&container);
    FillRewards();
    m_costElementCurrency.clear();
    for (const engine::Ref<CostElement>& label : m_costElements) {
        if (CostElement* alive = label.Get()) {
            // Hides every label first, so one used for an earlier group does not stay visible when
            // this group has fewer currencies.
            alive->GetObject().SetActive(false);
        }
    }
    std::size_t i = 0;
    for (const auto& [currency, sum] : m_totalRewardPerCurrency) {
        if (i >= m_costElements.size()) {
            break;  // more currencies than labels: the rest are not shown
        }
        if (CostElement* label = m_costElements[i].Get()) {
            label->GetObject().SetActive(true);
            label->UpdateInfo({currency, engine::RoundToInt(sum)});
            m_costElementCurrency[currency].Reset(label);
        }
        // Counts a missing label too: its currency goes unshown instead of moving on to the next
        // label.
        ++i;
    }
    UpdateProgress();
}

void DestroyContainerProgressPanel::UpdateProgress() {
    DestroyableObjectsContainer* container = destroyableObjectsContainer.Get();
    if (!container) {
        return;
    }
    // With 8 objects of which 6 are active, the share is 1 - 2/8 = 0.75 and the text reads "75%".
    const std::int32_t total = container->TotalObjects();
    // The present share; a group without objects has nothing left (and no division by zero).
    const float present =
        total > 0 ? 1.0f - static_cast<float>(total - container->ActiveObjects()) / static_cast<float>(total)
                  : 0.0f;
    if (ProgressBar* bar = m_progressBar.Get()) {
        bar->SetProgress(present);
    }
    if (engine::Text* text = tmp_Text.Get()) {
        text->SetText(std::to_string(engine::RoundToInt(present * 100.0f)) + "%");
    }
    FillRewards();
    // Walks the labels dealt by Initialize, so each currency keeps its label even when another one
    // drops out of the totals.
    for (const auto& [currency, label] : m_costElementCurrency) {
        CostElement* alive = label.Get();
        if (!alive) {
            continue;
        }
        const auto found = m_totalRewardPerCurrency.find(currency);
        if (found == m_totalRewardPerCurrency.end()) {
            alive->GetObject().SetActive(false);
        } else {
            alive->UpdateAmount(engine::RoundToInt(found->second), alive->SpriteIndex());
        }
    }
}

void DestroyContainerProgressPanel::TrackTransform(engine::Transform* target,
                                                   Corvane::UpdateMode updateMode) {
    if (Corvane::AbstractWorldPanel* anchor = m_progressPanel.Get()) {
        anchor->TrackTransform(target, updateMode);
    }
}

// Replaces the label list, but UpdateProgress writes to the new labels only after the next
// Initialize has dealt them out.
DestroyContainerProgressPanel& DestroyContainerProgressPanel::SetDisplay(ProgressBar* bar, engine::Text* text,
                                                                         std::vector<CostElement*> labels) {
    m_progressBar.Reset(bar);
    tmp_Text.Reset(text);
    m_costElements.clear();
    for (CostElement* label : labels) {
        m_costElements.emplace_back(label);
    }
    return *this;
}

}  // namespace Quellar::Scripts
