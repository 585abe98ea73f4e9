// The plain task row.
#include "game/UI/Tasks/BaseTaskElement.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "game/Entities/EntitiesDatabase.h"

namespace Quellar::Scripts {

// Fills a row from a task's data and keeps its progress text and completion mark in step with the
// state. Both entry points pass through `Setup`, which checks and copies the data, and then
// `ApplyState`; `Initialize` also follows the live task, while `InitializeByData` subscribes to
// nothing. The entity database has to be injected before either call for the icon to be set.
void BaseTaskElement::InjectDependencies(engine::Container& container) {
    Corvane::SetAnimator::InjectDependencies(container);
    m_entitiesDatabase.Reset(container.TryResolve<EntitiesDatabase>());
}

bool BaseTaskElement::Setup(const TaskData& data) {
    // Checked before anything is stored, so a refused task leaves the row as it was; the callers
    // then stop as well.
    if (data.Context.Objectives().empty() || data.ObjectivesStatus.empty()) {
        engine::WriteLog(engine::LogChannel::Error, "BaseTaskElement on '" + GetObject().Name() +
                                                        "': the task " + std::to_string(data.ID) +
                                                        " has no objective to show");
        return false;
    }
    m_data = data;
    m_objective = data.Context.Objectives().front();
    if (engine::UiImage* icon = m_icon.Get()) {
        if (const EntitiesDatabase* entities = m_entitiesDatabase.Get()) {
            if (const engine::Sprite* sprite =
                    entities->GetSprite(m_objective.EntityGroup, m_objective.EntityID).GetImage()) {
                icon->SetSprite(*sprite);
            }
        }
    }
    if (engine::Text* title = m_titleText.Get()) {
        title->SetText(data.Context.Metadata.Name);
    }
    return true;
}

void BaseTaskElement::Initialize(Task& task) {
    if (!Setup(task.Data())) {
        return;
    }
    m_task.Reset(&task);
    ApplyState(task.State());
    task.OnObjectiveUpdate()
        .Subscribe([this](const TaskObjectiveContext&, const TaskObjectiveContext& status) {
            ShowProgress(status.Amount);
        })
        .AddTo(*this);
    task.OnStateChanged()
        .Subscribe([this](Task& changed, TaskState) {
            // Refreshes the copy, which otherwise stays as it was at `Setup`.
            m_data = changed.Data();
            ApplyState(changed.State());
        })
        .AddTo(*this);
}

void BaseTaskElement::InitializeByData(const TaskData& data) {
    if (!Setup(data)) {
        return;
    }
    // Cleared before `ApplyState`, which would otherwise read progress from an earlier live task.
    m_task.Reset();
    ApplyState(data.State);
}

void BaseTaskElement::ApplyState(TaskState state) {
    switch (state) {
        case TaskState::NotAvailable:
        case TaskState::Background:
        case TaskState::InProgress: {
            const Task* task = m_task.Get();
            // A live task's own statuses win, because `m_data` is not updated on plain progress.
            const auto& statuses = task ? task->ObjectivesStatus() : m_data.ObjectivesStatus;
            if (!statuses.empty()) {
                ShowProgress(statuses.front().Amount);
            }
            // Matters when a row that showed a finished task is reused for an unfinished one.
            if (Corvane::AnimatorElement* mark = m_onComplete.GetAlive()) {
                mark->HideImmediately({});
            }
            break;
        }
        case TaskState::Complete:
            if (Corvane::AnimatorElement* mark = m_onComplete.GetAlive()) {
                mark->Show({}, 0.0f);
            }
            break;
        // Later states change nothing, so a mark shown on `Complete` stays visible.
        default:
            break;
    }
}

void BaseTaskElement::ShowProgress(float amount) {
    if (engine::Text* text = m_progressText.Get()) {
        text->SetText(m_objective.AutoFormatProgress(amount));
    }
}

}  // namespace Quellar::Scripts
