// The reusable list of task rows.
#include "game/UI/Tasks/BaseTaskPanel.h"

#include <string>

#include "engine/assets/Instantiate.h"
#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"

namespace Quellar::Scripts {

// Turns a list of tasks or saved records into rows under one parent set. Both public builders go
// through InstantiateRow, which creates the row from the template, finds its ITaskElement and adds
// it to the parent, and only then is the row handed its task or record. The container, template
// and parent must all be set before the first build. A failed row is logged and left out, and the
// loop goes on to the next entry.
ITaskElement* BaseTaskPanel::InstantiateRow() {
    const engine::ObjectTemplate* prefab = m_taskPrefab.Get();
    Corvane::SetAnimator* parent = m_tasksParent.Get();
    engine::Container* container = m_diContainer.Get();
    if (!prefab || !parent || !container) {
        engine::WriteLog(engine::LogChannel::Error,
                         std::string("BaseTaskPanel needs a row template, a parent and a container (") +
                             (prefab ? "" : "no template ") + (parent ? "" : "no parent ") +
                             (container ? "" : "no container") + ")");
        return nullptr;
    }
    engine::SceneObject& object =
        engine::Instantiate(*prefab, *container, parent->GetScene(), &parent->GetObject());
    ITaskElement* element = object.GetComponent<ITaskElement>();
    if (!element) {
        engine::WriteLog(engine::LogChannel::Error,
                         "BaseTaskPanel: the row template '" + prefab->Address() + "' has no task row");
        // Without an ITaskElement nothing could fill the new object or add it to the parent set,
        // so it is destroyed rather than left in the scene.
        object.Destroy();
        return nullptr;
    }
    parent->AddChild(element->Target());
    return element;
}

// Adds to whatever rows are already there: a second call with the same tasks makes a second set of
// rows. Null entries are skipped without a row or a log entry.
void BaseTaskPanel::InstantiateTasks(const std::vector<Task*>& tasks) {
    for (Task* task : tasks) {
        if (!task) {
            continue;
        }
        if (ITaskElement* element = InstantiateRow()) {
            element->Initialize(*task);
        }
    }
}

void BaseTaskPanel::InstantiateTasksByData(const std::vector<TaskData>& datas) {
    for (const TaskData& data : datas) {
        if (ITaskElement* element = InstantiateRow()) {
            element->InitializeByData(data);
        }
    }
}

std::vector<ITaskElement*> BaseTaskPanel::Elements() const {
    std::vector<ITaskElement*> elements;
    if (Corvane::SetAnimator* parent = m_tasksParent.Get()) {
        // Walks the scene children rather than a list kept by the panel, so children without an
        // ITaskElement are passed over.
        for (const auto& child : parent->GetObject().Children()) {
            if (ITaskElement* element = child->GetComponent<ITaskElement>()) {
                elements.push_back(element);
            }
        }
    }
    return elements;
}

}  // namespace Quellar::Scripts
