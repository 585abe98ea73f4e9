// A plain task row: the objective's icon, its progress, an optional title and a completion mark.
#pragma once

#include "engine/base/Object.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/Animators/SetAnimator.h"
#include "game/Tasks/Task.h"
#include "game/Tasks/TaskData.h"
#include "game/UI/Tasks/ITaskElement.h"

namespace Quellar::Scripts {

class EntitiesDatabase;

/// Shows a task's main objective: the icon is the sprite of its entity, the progress text is the first
/// status formatted by the objective, the title (when the row has one) the task's name. `m_onComplete`
/// shows once the task is `Complete`. A live task is followed until the row is destroyed.
class BaseTaskElement : public Corvane::SetAnimator, public ITaskElement {
public:
    Corvane::AnimatorElement& Target() override { return *this; }
    void Initialize(Task& task) override;
    void InitializeByData(const TaskData& data) override;

    void InjectDependencies(engine::Container& container) override;

    const TaskData& Data() const { return m_data; }
    const TaskObjectiveContext& Objective() const { return m_objective; }
    engine::Text* ProgressText() const { return m_progressText.Get(); }
    engine::Text* TitleText() const { return m_titleText.Get(); }
    engine::UiImage* Icon() const { return m_icon.Get(); }
    Corvane::AnimatorElement* OnCompleteMark() const { return m_onComplete.Get(); }

    template <class V>
    void VisitFields(V& v) {
        Corvane::SetAnimator::VisitFields(v);
        v("m_progressText", m_progressText);
        v("m_titleText", m_titleText);
        v("m_icon", m_icon);
        v("m_onComplete", m_onComplete);
    }

private:
    /// Keeps the record and its main objective and shows icon and title; false (logged) for a task with
    /// no objective or no status to show.
    bool Setup(const TaskData& data);
    void ApplyState(TaskState state);
    void ShowProgress(float amount);

    engine::Ref<engine::Text> m_progressText;
    engine::Ref<engine::Text> m_titleText;
    engine::Ref<engine::UiImage> m_icon;
    engine::Ref<Corvane::AnimatorElement> m_onComplete;
    engine::Ref<const EntitiesDatabase> m_entitiesDatabase;
    engine::Ref<Task> m_task;
    TaskObjectiveContext m_objective;
    TaskData m_data;
};

}  // namespace Quellar::Scripts
