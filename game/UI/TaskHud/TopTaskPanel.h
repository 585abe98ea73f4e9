// The HUD panel at the top of the screen that shows the level's current task.
#pragma once

#include "engine/base/Object.h"
#include "engine/reactive/Event.h"
#include "engine/reactive/Subscription.h"
#include "framework/UI/UIPanel.h"
#include "game/UI/TaskHud/TopTaskElement.h"

namespace Quellar::Scripts {

class TaskController;

/// Shows one task through its authored `m_currentTask` element: the first task, in controller order,
/// that is `InProgress` or `Complete`. It moves on only when the shown task's reward is issued, so a task
/// activated while nothing is shown waits for the next initialisation or claim. Opened by the level flow
/// in the level's container, whose task controller it reads.
class TopTaskPanel : public Corvane::UIPanel {
public:
    /// Raised with the element each time it is given a task and shown.
    engine::Event<TopTaskElement&>& OnElementShowed() { return m_onElementShowed; }
    /// Never raised; kept for listeners that pair it with `OnElementShowed`.
    engine::Event<TopTaskElement&>& OnElementHidden() { return m_onElementHidden; }
    /// The one task element (null when the template has none); its `Task()` is the shown task.
    TopTaskElement* CurrentElement() const { return m_currentTask.Get(); }
    TaskController* Tasks() const { return m_taskController.Get(); }

    /// Keeps `taskController` and shows its current task.
    void Initialize(TaskController* taskController);
    /// Shows the current task (see the class), or hides the element at once when there is none.
    void ShowNextTask();

    void InjectDependencies(engine::Container& container) override;
    void OnInjected() override;
    void OnDestroyed() override;

    template <class V>
    void VisitFields(V& v) {
        Corvane::UIPanel::VisitFields(v);
        v("m_currentTask", m_currentTask);
    }

private:
    engine::Ref<TopTaskElement> m_currentTask;
    engine::Ref<TaskController> m_taskController;
    engine::Subscription m_taskStateSubscription;
    engine::Event<TopTaskElement&> m_onElementShowed;
    engine::Event<TopTaskElement&> m_onElementHidden;
};

}  // namespace Quellar::Scripts
