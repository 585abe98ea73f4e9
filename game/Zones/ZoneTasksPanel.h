// The short list of running tasks that opens when the saucer flies into a zone.
#pragma once

#include "engine/assets/ObjectTemplate.h"
#include "engine/base/Object.h"
#include "engine/data/AssetRef.h"
#include "framework/Animators/SetAnimator.h"
#include "framework/UI/UIController.h"
#include "framework/UI/UIPanel.h"

namespace Quellar::Scripts {

class TaskController;
class Zone;

/// Hides itself `m_hideAfter` seconds (game time) after it is injected. Its lines are
/// `TaskObjectiveText`s made from `m_taskPrefab` under `m_tasksParent`.
class ZoneTasksPanel : public Corvane::UIPanel {
public:
    void InjectDependencies(engine::Container& container) override;
    void OnInjected() override;
    /// Stores the collaborators and starts the hide timer.
    void Initialize(TaskController* taskController, Corvane::UIController* uiController,
                    engine::Container* container);
    /// One line per task in progress, in the task controller's order. The zone does not filter the list
    /// (it may be null).
    void InstantiateTasks(const Zone* zone);

    Corvane::SetAnimator* TasksParent() const { return m_tasksParent.Get(); }
    float HideAfter() const { return m_hideAfter; }

    template <class V>
    void VisitFields(V& v) {
        Corvane::UIPanel::VisitFields(v);
        v("m_hideAfter", m_hideAfter);
        v("m_taskPrefab", m_taskPrefab);
        v("m_tasksParent", m_tasksParent);
    }

private:
    float m_hideAfter = 3.0f;
    engine::AssetRef<engine::ObjectTemplate> m_taskPrefab;
    engine::Ref<Corvane::SetAnimator> m_tasksParent;
    engine::Ref<TaskController> m_taskController;
    engine::Ref<Corvane::UIController> m_uiController;
    engine::Ref<engine::Container> m_container;
};

}  // namespace Quellar::Scripts
