// A task's saved state.
#include "game/Tasks/TaskData.h"

#include <algorithm>
#include <utility>

namespace Quellar::Scripts {

// Builds a task's progress lists from its definition and keeps them in step with it. The
// constructor reads the member Context, as the parameter has been moved from, and lets
// ResetObjectives copy the objective lists, so a status entry carries the key and display settings
// of its objective. FillRequiredObjectives instead reconciles an existing list with the current
// objectives, matching entries by key.
TaskData::TaskData(TaskContext context) : Context(std::move(context)) {
    ID = Context.ID;
    State = Context.InitialState;
    ResetObjectives();
}

void TaskData::ResetObjectives() {
    ObjectivesStatus = Context.Objectives();
    // The copied Amount is the objective's target; left in place it would read as progress already
    // made.
    for (TaskObjectiveContext& status : ObjectivesStatus) {
        status.Amount = 0.0f;
    }
    EventObjectivesStatus = Context.EventObjectives();
    for (EventObjectiveContext& status : EventObjectivesStatus) {
        status.Amount = 0;
    }
    TaskObjectivesComplete = Context.Objectives().empty();
    EventObjectivesComplete = Context.EventObjectives().empty();
}

void TaskData::FillRequiredObjectives() {
    const std::vector<TaskObjectiveContext>& objectives = Context.Objectives();
    std::erase_if(ObjectivesStatus, [&objectives](const TaskObjectiveContext& status) {
        return std::none_of(
            objectives.begin(), objectives.end(),
            [&status](const TaskObjectiveContext& objective) { return objective.IsTypeEqual(status); });
    });
    // Statuses A at 3 and C at 5 against objectives A and B end as A at 3 and B at 0. Additions go
    // to the end, so status order can differ from objective order. Objectives that share a key get
    // one status, because the search also sees entries added by this loop.
    for (const TaskObjectiveContext& objective : objectives) {
        const bool has = std::any_of(
            ObjectivesStatus.begin(), ObjectivesStatus.end(),
            [&objective](const TaskObjectiveContext& status) { return status.IsTypeEqual(objective); });
        if (!has) {
            TaskObjectiveContext status = objective;
            status.Amount = 0.0f;
            ObjectivesStatus.push_back(status);
        }
    }
}

}  // namespace Quellar::Scripts
