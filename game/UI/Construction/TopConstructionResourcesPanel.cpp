// The HUD strip of what a construction still needs.
#include "game/UI/Construction/TopConstructionResourcesPanel.h"

#include "engine/assets/Instantiate.h"
#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "game/Construction/ConstructionModel.h"
#include "game/UI/Construction/TopConstructionResourceElement.h"

namespace Quellar::Scripts {

// Fills the strip with one element per entry of the model's remaining amounts, either once or
// whenever the step subscription fires. Both ways end in `Rebuild`, which clears the old elements,
// creates new ones from the template and then shows their parent. Each element receives the shared
// amount itself, so payments within a step reach it without a rebuild. The model is kept as a
// plain pointer and must outlive every `Rebuild`.
void TopConstructionResourcesPanel::Initialize(engine::Container& container, ConstructionModel& model,
                                               bool autoupdateSteps) {
    m_diContainer.Reset(&container);
    m_model = &model;
    if (!autoupdateSteps) {
        Rebuild();
        return;
    }
    engine::Ref<TopConstructionResourcesPanel> self(this);
    // This path makes no direct `Rebuild` call and leaves building to the callback. `AddTo` ties
    // the subscription to the panel.
    model.Step()
        .Subscribe([self](const std::int32_t&) {
            if (TopConstructionResourcesPanel* panel = self.Get()) {
                panel->Rebuild();
            }
        })
        .AddTo(*this);
}

void TopConstructionResourcesPanel::Rebuild() {
    Corvane::SetAnimator* parent = m_elementsParent.Get();
    engine::Container* container = m_diContainer.Get();
    const engine::ObjectTemplate* prefab = m_element.Get();
    // Checked before anything is removed, so a failed check logs an error and leaves the present
    // elements in place.
    if (!parent || !container || !prefab || !m_model) {
        engine::WriteLog(engine::LogChannel::Error,
                         "TopConstructionResourcesPanel on '" + GetObject().Name() +
                             "' needs an element template, a parent and a container");
        return;
    }
    parent->RemoveAll<TopConstructionResourceElement>(
        [](TopConstructionResourceElement& element) { element.GetObject().Destroy(); });
    for (const auto& [type, remain] : m_model->Remain()) {
        engine::SceneObject& object =
            engine::Instantiate(*prefab, *container, GetScene(), &parent->GetObject());
        TopConstructionResourceElement* element = object.GetComponent<TopConstructionResourceElement>();
        if (!element) {
            // The object is not a child of the set yet, so a later `RemoveAll` would miss it. The
            // return also skips `Show`.
            object.Destroy();
            engine::WriteLog(engine::LogChannel::Error,
                             "TopConstructionResourcesPanel: the element template '" + prefab->Address() +
                                 "' has no TopConstructionResourceElement");
            return;
        }
        // Needs a fresh instance each time, because an element throws when given a currency twice.
        element->Initialize(type, remain);
        parent->AddChild(*element);
    }
    // Comes after the loop so that the set already holds all new elements when it is shown.
    parent->Show({}, 0.0f);
}

}  // namespace Quellar::Scripts
