// One row of the main screen's task panel: progress, bar, reward button, and a title that expands into
// the task's description.
#pragma once

#include <functional>
#include <string>

#include "engine/base/Object.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/Animators/SetAnimator.h"
#include "framework/UI/UIButton.h"
#include "framework/UI/UIController.h"
#include "game/Tasks/Task.h"
#include "game/UI/Resources/ProgressBar.h"
#include "game/UI/ValueScroller.h"

namespace Quellar::Scripts {

class EntitiesDatabase;
class GameResourcesConfig;
class GameResourcesController;
class TaskPanel;

/// Follows its task until the row is destroyed. A completed task with a reward keeps its row with the
/// reward button until the reward is claimed; without a reward, and once claimed, the panel hides the row.
class TaskElement : public Corvane::SetAnimator {
public:
    using Callback = std::function<void()>;

    void InjectDependencies(engine::Container& container) override;
    /// Shows `task` in `panel` and follows it.
    void Initialize(TaskPanel& panel, Task& task);

    /// The title becomes the task's description and the details show.
    void Expand(bool animate);
    /// The title becomes the task's name and the details hide.
    void Shrink(bool animate);
    /// For a completed task: flies each reward to its counter (crediting it there) and marks the reward
    /// issued; `onComplete` runs when each reward's particles have all arrived. A reward that cannot fly
    /// is logged and credited at once. Any other state claims nothing.
    void GetReward(Callback onComplete = {});

    /// The progress text for `value` of `objective`; a type other than collect, kill and reach (a site to
    /// build, a rocket to fix) shows its authored progress format.
    static std::string ProgressString(const TaskObjectiveContext& objective, float value);

    std::int32_t TaskID() const { return m_context.ID; }
    Task* GetTask() const { return m_task.Get(); }
    bool Expanded() const { return m_expanded; }
    engine::Text* Title() const { return m_title.Get(); }
    engine::Text* ProgressText() const { return m_progressText.Get(); }
    engine::Text* GetRewardText() const { return m_getRewardText.Get(); }
    ProgressBar* Bar() const { return m_progressBar.Get(); }
    Corvane::AnimatorElement* OnCompleteMark() const { return m_onComplete.Get(); }
    Corvane::AnimatorElement* OnCompleteExpandedMark() const { return m_onCompleteExpanded.Get(); }
    Corvane::UIButton* GetRewardButton() const { return m_getRewardButton.Get(); }

    template <class V>
    void VisitFields(V& v) {
        Corvane::SetAnimator::VisitFields(v);
        v("m_title", m_title);
        v("m_progressText", m_progressText);
        v("m_getRewardText", m_getRewardText);
        v("m_objectiveValueScroller", m_objectiveValueScroller);
        v("m_progressBar", m_progressBar);
        v("m_expandAnimator", m_expandAnimator);
        v("m_onComplete", m_onComplete);
        v("m_onCompleteExpanded", m_onCompleteExpanded);
        v("m_getRewardButton", m_getRewardButton);
        v("m_icon", m_icon);
    }

private:
    void ShowProgress(float value);
    void ApplyState(TaskState state);
    void RefreshCompleteExpanded();

    engine::Ref<engine::Text> m_title;
    engine::Ref<engine::Text> m_progressText;
    engine::Ref<engine::Text> m_getRewardText;
    ValueScroller m_objectiveValueScroller;
    engine::Ref<ProgressBar> m_progressBar;
    engine::Ref<Corvane::AnimatorElement> m_expandAnimator;
    engine::Ref<Corvane::AnimatorElement> m_onComplete;
    engine::Ref<Corvane::AnimatorElement> m_onCompleteExpanded;
    engine::Ref<Corvane::UIButton> m_getRewardButton;
    engine::Ref<engine::UiImage> m_icon;
    engine::Ref<const EntitiesDatabase> m_entitiesDatabase;
    engine::Ref<const GameResourcesConfig> m_currencyConfig;
    engine::Ref<Corvane::UIController> m_uiController;
    engine::Ref<GameResourcesController> m_resources;
    TaskObjectiveContext m_objective;
    TaskContext m_context;
    engine::Ref<Task> m_task;
    engine::Ref<TaskPanel> m_taskPanel;
    bool m_expanded = false;
    bool m_observed = false;
};

}  // namespace Quellar::Scripts
