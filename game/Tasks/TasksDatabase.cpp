// The authored task list of a level.
#include "game/Tasks/TasksDatabase.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace Quellar::Scripts {

// Finds authored tasks by ID and merges them into a saved task list. The map m_tasks holds
// positions in m_tasksData, so it is valid only for the list OnLoaded last indexed, and SetTasks
// calls that right after replacing the list. FillDataFromDatabase refreshes known records through
// TryGetTask before it appends fresh ones.
bool TasksDatabase::TryGetTask(std::int32_t id, TaskContext& context) const {
    const auto found = m_tasks.find(id);
    if (found == m_tasks.end()) {
        context = TaskContext{};
        return false;
    }
    context = m_tasksData[found->second];
    return true;
}

void TasksDatabase::FillDataFromDatabase(TasksData& tasksData) const {
    for (TaskData& saved : tasksData.Data) {
        TaskContext context;
        if (TryGetTask(saved.ID, context)) {
            // Only the definition changes; state, progress and completion flags stay as saved.
            // Matching the statuses to changed objectives is left to FillRequiredObjectives, which
            // is not called here.
            saved.Context = std::move(context);
        }
    }
    for (const TaskContext& context : m_tasksData) {
        const bool saved = std::any_of(tasksData.Data.begin(), tasksData.Data.end(),
                                       [&context](const TaskData& data) { return data.ID == context.ID; });
        if (!saved) {
            tasksData.Data.emplace_back(context);
        }
    }
}

TasksDatabase& TasksDatabase::SetTasks(std::vector<TaskContext> tasks) {
    m_tasksData = std::move(tasks);
    OnLoaded();
    return *this;
}

void TasksDatabase::OnLoaded() {
    m_tasks.clear();
    for (std::size_t i = 0; i < m_tasksData.size(); ++i) {
        if (!m_tasks.emplace(m_tasksData[i].ID, i).second) {
            // Emptied before the throw so that no half-built look-up stays behind.
            m_tasks.clear();
            throw std::invalid_argument("task database '" + m_setName + "' lists the task ID " +
                                        std::to_string(m_tasksData[i].ID) + " twice");
        }
    }
}

}  // namespace Quellar::Scripts
