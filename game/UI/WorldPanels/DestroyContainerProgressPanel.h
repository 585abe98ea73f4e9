// The panel over a group of sinkable objects: how much of it is left, and what the rest is worth per
// currency.
#pragma once

#include <map>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/OrderedMap.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "framework/UI/AbstractWorldPanel.h"
#include "framework/UI/UIPanel.h"
#include "game/GameResources/CurrencyType.h"
#include "game/UI/Resources/CostElement.h"
#include "game/UI/Resources/ProgressBar.h"

namespace Quellar::Scripts {

class DestroyableObjectsContainer;
class EntitiesDatabase;
class GameResourcesController;

/// Shows the share of the group still present as a bar and "{0}%", and the cost of its present objects
/// summed per currency on its price labels (the i-th currency met on the i-th label, while labels
/// last). The site calls `UpdateProgress` after each change.
class DestroyContainerProgressPanel : public Corvane::UIPanel {
public:
    void Initialize(DestroyableObjectsContainer& container);
    /// The present share (0 for a group without objects), the text, and the labels' sums; a currency no
    /// longer present hides its label.
    void UpdateProgress();
    void TrackTransform(engine::Transform* target, Corvane::UpdateMode updateMode);

    const engine::OrderedMap<CurrencyType, float>& TotalRewardPerCurrency() const {
        return m_totalRewardPerCurrency;
    }
    DestroyContainerProgressPanel& SetDisplay(ProgressBar* bar, engine::Text* text,
                                              std::vector<CostElement*> labels);

    void InjectDependencies(engine::Container& container) override;

    template <class V>
    void VisitFields(V& v) {
        UIPanel::VisitFields(v);
        v("m_progressPanel", m_progressPanel);
        v("m_progressBar", m_progressBar);
        v("tmp_Text", tmp_Text);
        v("m_costElements", m_costElements);
    }

private:
    void FillRewards();

    engine::Ref<Corvane::AbstractWorldPanel> m_progressPanel;
    engine::Ref<ProgressBar> m_progressBar;
    engine::Ref<engine::Text> tmp_Text;
    std::vector<engine::Ref<CostElement>> m_costElements;
    engine::Ref<GameResourcesController> m_resources;  // injected, not read
    engine::Ref<EntitiesDatabase> m_entitiesDatabase;
    engine::Ref<DestroyableObjectsContainer> destroyableObjectsContainer;
    engine::OrderedMap<CurrencyType, float> m_totalRewardPerCurrency;
    std::map<CurrencyType, engine::Ref<CostElement>> m_costElementCurrency;
};

}  // namespace Quellar::Scripts
