// The task list of an expedition: the tasks that complete it.
#pragma once

#include "engine/base/Object.h"
#include "framework/UI/UIPanel.h"
#include "game/UI/Tasks/BaseTaskPanel.h"

namespace Quellar::Scripts {

class TaskController;
struct SublevelContext;

/// Lists, in the task controller's order, the tasks the expedition requires.
class SublevelTaskPanel : public Corvane::UIPanel {
public:
    void InjectDependencies(engine::Container& container) override;
    void OnInjected() override;
    /// Builds the rows; without a task controller or an expedition context it lists nothing (logged).
    void Initialize(TaskController* taskController, engine::Container& container,
                    const SublevelContext* sublevelContext);

    BaseTaskPanel& TaskList() { return m_baseTaskPanel; }

    template <class V>
    void VisitFields(V& v) {
        Corvane::UIPanel::VisitFields(v);
        v("m_baseTaskPanel", m_baseTaskPanel);
    }

private:
    BaseTaskPanel m_baseTaskPanel;
    engine::Ref<TaskController> m_taskController;
    engine::Ref<engine::Container> m_container;
    const SublevelContext* m_sublevelContext = nullptr;
};

}  // namespace Quellar::Scripts
