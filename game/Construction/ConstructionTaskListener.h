// Shows what a construction still needs on the HUD while the current task asks to build it.
#pragma once

#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "game/UI/TaskHud/TopTaskFollower.h"

namespace Corvane {
class UIController;
}

namespace engine {
class Container;
}

namespace Quellar::Scripts {

class IConstruction;
class LevelsController;
class Task;
class TopConstructionResourcesPanel;

/// Watches the HUD task panel (waiting a frame at a time until it exists): while its shown task is in
/// progress and its main objective is (`Fix`, `Rocket`) or (`Build`, `Building`) of this construction's
/// ID, a `TopConstructionResourcesPanel` shows the construction's remaining amounts; the task's
/// completion hides it and looks for the next task, and so does the level hiding its panels.
class ConstructionTaskListener : public engine::Component {
public:
    ConstructionTaskListener& SetConstruction(IConstruction* construction);
    Task* TrackedTask() const { return m_follower.Tracked(); }
    TopConstructionResourcesPanel* Panel() const { return m_panel.Get(); }

    void InjectDependencies(engine::Container& container) override;
    void OnUpdate() override;
    void OnDestroyed() override;

    template <class V>
    void VisitFields(V& v) {
        v("m_construction", m_construction);
    }

private:
    bool Accepts(Task& task) const;
    void ShowPanel();
    void HidePanel();

    engine::Ref<IConstruction> m_construction;
    engine::Ref<Corvane::UIController> m_uiController;
    engine::Ref<engine::Container> m_diContainer;
    engine::Ref<TopConstructionResourcesPanel> m_panel;
    TopTaskFollower m_follower;
};

}  // namespace Quellar::Scripts
