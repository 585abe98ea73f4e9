// One registered zone of a level.
#include "game/Zones/Zone.h"

#include <algorithm>
#include <utility>

#include "game/Tasks/TaskController.h"

namespace Quellar::Scripts {

// Records which of a zone's required tasks are done and unlocks the zone once none is left.
// Progress and state are written to the caller's ZoneData record, which must outlive the zone.
// Completions arrive through the task subscription and lead to Refresh, whereas RefreshTasks only
// collects tasks already complete, so Refresh must follow it to unlock anything.
Zone::Zone(ZoneData& record, const ZoneContext& context, TaskController* tasks, Callback onUnlocked)
    : m_data(&record), m_onUnlocked(std::move(onUnlocked)), m_taskController(tasks) {
    m_data->Context = context;
    if (tasks) {
        engine::Ref<Zone> self(this);
        m_tasksComplete =
            tasks->OnTasksComplete().Subscribe([self](const ITaskEvents::TaskContexts& contexts) {
                if (Zone* zone = self.Get()) {
                    zone->OnTaskComplete(contexts);
                }
            });
    }
}

Zone::~Zone() {
    Dispose();
}

void Zone::Dispose() {
    m_tasksComplete.Dispose();
}

void Zone::OnTaskComplete(const ITaskEvents::TaskContexts& contexts) {
    // Completions after the unlock are ignored, so they raise no further progress or unlock calls.
    if (State() != ZoneState::Locked) {
        return;
    }
    const std::vector<std::int32_t>& required = Context().RequiredTasks();
    for (const TaskContext& context : contexts) {
        if (std::find(required.begin(), required.end(), context.ID) != required.end()) {
            m_data->RequiredTasksStatus.insert(context.ID);
        }
    }
    // Raised for each batch, even one without a required task, and ahead of any state change from
    // Refresh.
    m_onProgressChanged.Invoke(*this);
    Refresh();
}

void Zone::Refresh() {
    // An empty list passes straight through and unlocks. The current state is not tested, so
    // calling this on an unlocked zone notifies again.
    for (const std::int32_t id : Context().RequiredTasks()) {
        if (!m_data->RequiredTasksStatus.contains(id)) {
            return;
        }
    }
    SetState(ZoneState::Unlocked);
    if (m_onUnlocked) {
        m_onUnlocked(*this);
    }
}

void Zone::RefreshTasks() {
    const TaskController* tasks = m_taskController.Get();
    if (!tasks) {
        return;
    }
    for (const std::int32_t id : Context().RequiredTasks()) {
        if (m_data->RequiredTasksStatus.contains(id)) {
            continue;
        }
        // A task already in `RewardIssued` is not counted here.
        if (const Task* task = tasks->TryGetTask(id); task && task->State() == TaskState::Complete) {
            m_data->RequiredTasksStatus.insert(id);
        }
    }
}

void Zone::SetState(ZoneState state) {
    m_data->State = state;
    m_onStateChanged.Invoke(*this);
}

void Zone::OnGameEvent(const GameEventSignal& signal) {
    (void)signal;
}

}  // namespace Quellar::Scripts
