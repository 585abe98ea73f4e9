// A reusable list of task rows made from one row template.
#pragma once

#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/base/Object.h"
#include "engine/data/AssetRef.h"
#include "engine/di/Container.h"
#include "framework/Animators/SetAnimator.h"
#include "game/Tasks/Task.h"
#include "game/Tasks/TaskData.h"
#include "game/UI/Tasks/ITaskElement.h"

namespace Quellar::Scripts {

/// An authored part of a panel: `m_taskPrefab` is the row template (its root carries an `ITaskElement`),
/// `m_tasksParent` the set the rows are made under and added to. Rows are built through the container
/// given by `InitializeContainer`.
class BaseTaskPanel {
public:
    void InitializeContainer(engine::Container& container) { m_diContainer.Reset(&container); }

    /// One row per task, in order, each initialised with its live task.
    void InstantiateTasks(const std::vector<Task*>& tasks);
    /// One row per saved record, in order, each initialised from the record.
    void InstantiateTasksByData(const std::vector<TaskData>& datas);

    Corvane::SetAnimator* TasksParent() const { return m_tasksParent.Get(); }
    /// For lists built in code; content authors the fields.
    BaseTaskPanel& SetRows(engine::ObjectTemplate& prefab, Corvane::SetAnimator& parent) {
        m_taskPrefab.SetAddress(prefab.Address());
        m_taskPrefab.Bind(prefab);
        m_tasksParent.Reset(&parent);
        return *this;
    }
    /// The rows made so far that are still alive, in child order of the parent.
    std::vector<ITaskElement*> Elements() const;

    template <class V>
    void VisitFields(V& v) {
        v("m_taskPrefab", m_taskPrefab);
        v("m_tasksParent", m_tasksParent);
    }

private:
    /// A new row under the parent, added as the parent's child; null (logged) when the template, the parent
    /// or the container is missing, or the template has no row.
    ITaskElement* InstantiateRow();

    engine::AssetRef<engine::ObjectTemplate> m_taskPrefab;
    engine::Ref<Corvane::SetAnimator> m_tasksParent;
    engine::Ref<engine::Container> m_diContainer;
};

}  // namespace Quellar::Scripts
