// The authored task list of a level.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/Asset.h"
#include "game/Tasks/TaskData.h"

namespace Quellar::Scripts {

/// The tasks of one level (or expedition), in authored order, with a look-up by `ID` built on load.
class TasksDatabase : public engine::ConfigAsset {
public:
    const std::string& SetName() const { return m_setName; }
    /// In list order.
    const std::vector<TaskContext>& Tasks() const { return m_tasksData; }
    bool TryGetTask(std::int32_t id, TaskContext& context) const;

    /// Gives every saved record its definition from this database, then appends a fresh record for each
    /// task no saved record has, in database order. A saved ID this database does not have is kept
    /// as it is, with the context it was saved with (the save loses nothing).
    void FillDataFromDatabase(TasksData& tasksData) const;

    /// Replaces the list and rebuilds the look-up (code-built databases, tests).
    TasksDatabase& SetTasks(std::vector<TaskContext> tasks);
    /// Builds the look-up; two tasks with one ID refuse the file.
    void OnLoaded() override;

    template <class V>
    void VisitFields(V& v) {
        v("m_setName", m_setName);
        v("m_tasksData", m_tasksData);
    }

private:
    std::string m_setName = "Default";
    std::vector<TaskContext> m_tasksData;
    std::unordered_map<std::int32_t, std::size_t> m_tasks;
};

}  // namespace Quellar::Scripts
