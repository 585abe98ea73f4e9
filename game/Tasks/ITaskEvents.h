// What a level's parts may ask of its task controller: the task events and whether a task is complete.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/reactive/Event.h"
#include "game/Tasks/TaskData.h"

namespace Quellar::Scripts {

/// The task controller of a level, as the level's other parts see it.
class ITaskEvents {
public:
    using TaskContexts = std::vector<TaskContext>;

    virtual ~ITaskEvents() = default;
    /// Raised with the tasks that became active.
    virtual engine::Event<const TaskContexts&>& OnTaskActivate() = 0;
    /// Raised with the tasks that were completed.
    virtual engine::Event<const TaskContexts&>& OnTasksComplete() = 0;
    /// Whether the task `id` is complete (`Complete` or `RewardIssued`); false when the controller does
    /// not know the task.
    virtual bool TryGetTaskComplete(std::int32_t id, bool& complete) const = 0;
};

}  // namespace Quellar::Scripts
