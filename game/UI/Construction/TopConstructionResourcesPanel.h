// The HUD strip of what a construction still needs.
#pragma once

#include "engine/assets/ObjectTemplate.h"
#include "engine/base/Object.h"
#include "engine/data/AssetRef.h"
#include "framework/Animators/SetAnimator.h"
#include "framework/UI/UIPanel.h"

namespace engine {
class Container;
}

namespace Quellar::Scripts {

class ConstructionModel;
class TopConstructionResourceElement;

/// One element per remaining currency of a construction, in the model's order; with automatic steps
/// the strip is rebuilt at every step change while the panel lives.
class TopConstructionResourcesPanel : public Corvane::UIPanel {
public:
    void Initialize(engine::Container& container, ConstructionModel& model, bool autoupdateSteps);
    Corvane::SetAnimator* ElementsParent() const { return m_elementsParent.Get(); }

    template <class V>
    void VisitFields(V& v) {
        UIPanel::VisitFields(v);
        v("m_element", m_element);
        v("m_elementsParent", m_elementsParent);
    }

private:
    void Rebuild();

    engine::AssetRef<engine::ObjectTemplate> m_element;
    engine::Ref<Corvane::SetAnimator> m_elementsParent;
    // The model belongs to its site or controller; the strip reads it only while building itself and on
    // the model's own step changes, both of which happen while the model lives.
    ConstructionModel* m_model = nullptr;
    engine::Ref<engine::Container> m_diContainer;
};

}  // namespace Quellar::Scripts
