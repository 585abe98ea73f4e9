// The expandable task panel of the main screen.
#include "game/UI/Tasks/TaskPanel.h"

#include <fmt/format.h>

#include "engine/assets/Instantiate.h"
#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "framework/Animators/AnimatorsExtension.h"
#include "game/Tasks/TaskController.h"
#include "game/UI/Tasks/TaskElement.h"
#include "game/Zones/ZoneController.h"

namespace Quellar::Scripts {

// Keeps the main screen's task rows and title up to date. OnInjected passes the resolved
// controllers to Initialize, which wires the expand button, builds the rows and subscribes to task
// and zone events. Task events run InstantiateTasks again, which only adds missing rows; removal
// goes the other way, with a row calling HideTask when its task is finished. Zone events choose
// the next zone, whose progress then drives the title. The m_expanded flag is shared by the
// button, existing rows and new rows.
void TaskPanel::InjectDependencies(engine::Container& container) {
    Corvane::UIPanel::InjectDependencies(container);
    TaskController* tasks = container.TryResolve<TaskController>();
    if (!tasks) {
        // Falls back to a controller bound only as ITaskEvents. The result is null if nothing is
        // bound or the object is not a TaskController.
        tasks = dynamic_cast<TaskController*>(container.TryResolve<ITaskEvents>());
    }
    m_taskController.Reset(tasks);
    m_container.Reset(&container);
    m_zoneController.Reset(container.TryResolve<ZoneController>());
}

void TaskPanel::OnInjected() {
    Corvane::UIPanel::OnInjected();
    Initialize(m_taskController.Get(), m_container.Get(), m_zoneController.Get());
}

void TaskPanel::OnDestroyed() {
    // The subscriptions belong to the panel, so they are ended before the base class tears it
    // down. The two task events are handled by this call and the other four by the loop.
    UnsubscribeFromEvents();
    for (engine::Subscription* subscription :
         {&m_nextZoneProgress, &m_zoneStateChanged, &m_newZone, &m_expandClick}) {
        subscription->Dispose();
    }
    Corvane::UIPanel::OnDestroyed();
}

void TaskPanel::Initialize(TaskController* taskController, engine::Container* container,
                           ZoneController* zoneController) {
    m_taskController.Reset(taskController);
    m_container.Reset(container);
    m_zoneController.Reset(zoneController);
    engine::Ref<TaskPanel> self(this);
    if (Corvane::UIButton* button = m_expandButton.Get(); button && button->Button()) {
        // Dropping the old subscription first means a repeated Initialize does not leave two
        // handlers, which would toggle the panel twice per click and so appear to do nothing.
        m_expandClick.Dispose();
        m_expandClick = button->Button()->ClickEvent().Subscribe([self] {
            if (TaskPanel* panel = self.Get()) {
                panel->SetExpand(!panel->m_expanded, true);
            }
        });
    }
    // Applies the starting state without animation. Rows created by the next call take the same
    // state from m_expanded.
    SetExpand(m_expanded, false);
    InstantiateTasks();
    if (taskController) {
        UnsubscribeFromEvents();
        // Activation and completion share one handler that ignores the event's contexts and goes
        // through the controller's whole task list again.
        const auto refresh = [self](const ITaskEvents::TaskContexts&) {
            if (TaskPanel* panel = self.Get()) {
                panel->InstantiateTasks();
            }
        };
        m_taskActivate = taskController->OnTaskActivate().Subscribe(refresh);
        m_tasksComplete = taskController->OnTasksComplete().Subscribe(refresh);
    } else {
        engine::WriteLog(engine::LogChannel::Error,
                         "TaskPanel on '" + GetObject().Name() + "': no task controller in its container");
    }
    if (zoneController) {
        const auto changed = [self](Zone&) {
            if (TaskPanel* panel = self.Get()) {
                panel->OnZoneStateChanged();
            }
        };
        m_zoneStateChanged.Dispose();
        m_newZone.Dispose();
        m_zoneStateChanged = zoneController->OnZoneStateChanged().Subscribe(changed);
        m_newZone = zoneController->OnNewZone().Subscribe(changed);
    }
    // Called directly as well, since the title must be right before the first zone event, and also
    // when there is no zone controller.
    OnZoneStateChanged();
}

void TaskPanel::UnsubscribeFromEvents() {
    m_taskActivate.Dispose();
    m_tasksComplete.Dispose();
}

// Matches the row's own rules: these are the states in which TaskElement::ApplyState does not ask
// to be hidden at once. If one side changes, the other must follow, or rows will be created and
// immediately removed.
bool TaskPanel::NeedToShowTask(const Task& task) {
    return task.State() == TaskState::InProgress ||
           (task.State() == TaskState::Complete && task.Context().HaveReward());
}

void TaskPanel::InstantiateTasks() {
    const TaskController* tasks = m_taskController.Get();
    if (!tasks) {
        return;
    }
    const engine::ObjectTemplate* prefab = m_taskElementPrefab.Get();
    Corvane::SetAnimator* parent = m_tasksParent.Get();
    engine::Container* container = m_container.Get();
    for (const std::unique_ptr<Task>& task : tasks->Tasks()) {
        if (!NeedToShowTask(*task)) {
            continue;
        }
        bool shown = false;
        // Rows are matched by task id, which makes repeated refreshes harmless: with rows for 1
        // and 2 and tasks 1, 2, 3, only a row for 3 is added.
        for (const TaskElement* row : parent ? parent->Get<TaskElement>() : std::vector<TaskElement*>{}) {
            shown = shown || row->TaskID() == task->Context().ID;
        }
        if (shown) {
            continue;
        }
        // Checked only once a row is really needed, so an incomplete panel with nothing to show
        // logs nothing. The return stops after one message instead of repeating it for each task.
        if (!prefab || !parent || !container) {
            engine::WriteLog(
                engine::LogChannel::Error,
                "TaskPanel on '" + GetObject().Name() + "' needs a row template, a parent and a container");
            return;
        }
        engine::SceneObject& object =
            engine::Instantiate(*prefab, *container, GetScene(), &parent->GetObject());
        TaskElement* row = object.GetComponent<TaskElement>();
        if (!row) {
            engine::WriteLog(engine::LogChannel::Error,
                             "TaskPanel: the row template '" + prefab->Address() + "' has no TaskElement");
            object.Destroy();
            return;
        }
        // The row joins the parent before Initialize, because Initialize can already lead to
        // HideTask, which takes the row out of the parent again.
        parent->AddChild(*row);
        row->Initialize(*this, *task);
        // Comes after Initialize, since Expand and Shrink take the title from the context stored
        // there. A new row appears in the panel's current state without animating.
        m_expanded ? row->Expand(false) : row->Shrink(false);
    }
}

void TaskPanel::SetExpand(bool state, bool animate) {
    m_expanded = state;
    if (Corvane::AnimatorElement* animator = m_expandAnimator.GetAlive()) {
        Corvane::AnimatorsExtension::SetElementState(*animator, state, animate);
    }
    if (Corvane::SetAnimator* parent = m_tasksParent.Get()) {
        for (TaskElement* row : parent->Get<TaskElement>()) {
            state ? row->Expand(animate) : row->Shrink(animate);
        }
    }
}

void TaskPanel::OnZoneStateChanged() {
    // The previous zone is let go first, so its progress can no longer overwrite the title once
    // another zone, or none, is next.
    m_nextZoneProgress.Dispose();
    m_nextZone.Reset();
    ZoneController* zones = m_zoneController.Get();
    Zone* next = nullptr;
    if (zones && zones->TryGetNextZone(next)) {
        engine::Ref<TaskPanel> self(this);
        m_nextZoneProgress = next->OnProgressChanged().Subscribe([self](Zone& zone) {
            if (TaskPanel* panel = self.Get()) {
                panel->UpdateTitle(zone);
            }
        });
        m_nextZone.Reset(next);
        // The progress event fires only on later changes, so the current counts are written now.
        UpdateTitle(*next);
        return;
    }
    if (engine::Text* title = m_title.Get()) {
        title->SetText(m_defaultTitle);
    }
}

// Appends two counts to the default title: 2 entries in RequiredTasksStatus and 5 required tasks
// give the default title followed by "2|5".
void TaskPanel::UpdateTitle(const Zone& zone) {
    if (engine::Text* title = m_title.Get()) {
        title->SetText(fmt::format("{} {}|{}", m_defaultTitle, zone.Data().RequiredTasksStatus.size(),
                                   zone.Context().RequiredTasks().size()));
    }
}

void TaskPanel::HideTask(TaskElement& element) {
    if (Corvane::SetAnimator* parent = m_tasksParent.Get()) {
        // The row leaves the parent set before its hide animation starts, so SetExpand does not
        // animate it while it is going away.
        parent->RemoveChild(element);
    }
    engine::Ref<TaskElement> row(element);
    // The object is destroyed only when the hide has finished, so the animation can be seen. The
    // callback checks its reference, because the row may have been destroyed in the meantime, for
    // instance together with the panel.
    element.Hide(
        [row] {
            if (TaskElement* hidden = row.Get()) {
                hidden->GetObject().Destroy();
            }
        },
        0.0f);
}

}  // namespace Quellar::Scripts
