// One row of the level-end task list: the task's progress, its reward button and its marks.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/reactive/Subscription.h"
#include "engine/ui/Text.h"
#include "framework/Animators/SetAnimator.h"
#include "framework/UI/UIButton.h"
#include "game/Entities/SpriteDatabase.h"
#include "game/Tasks/Task.h"
#include "game/UI/Resources/ProgressBar.h"
#include "game/UI/ValueScroller.h"

namespace Corvane {
class UIController;
}

namespace Quellar::Scripts {

class EntitiesDatabase;
class GameResourcesConfig;
class GameResourcesController;
class LevelEndTaskPanel;

/// Shows one task of the level: its description, progress (scrolled on updates) and first reward. A
/// task `Complete` with a reward shows its reward button and the complete mark; a claimed task shows
/// both marks; a task complete without a reward shows the reward mark. A claimed or reward-less task
/// keeps its row.
class LevelEndTaskElement : public Corvane::SetAnimator {
public:
    using Callback = std::function<void()>;

    /// The row's task, or null when none is held (or it is gone).
    Quellar::Scripts::Task* Task() const { return m_task.Get(); }
    /// The row's task definition, or null when no task is held.
    const Quellar::Scripts::TaskContext* TaskContext() const {
        const Quellar::Scripts::Task* task = m_task.Get();
        return task ? &task->Context() : nullptr;
    }
    LevelEndTaskPanel* Panel() const;

    /// Shows `task` (see the class) and follows it until the row is destroyed.
    void Initialize(LevelEndTaskPanel* panel, Quellar::Scripts::Task& task);
    /// Flies each reward to its counter in clamp(amount, 1, 50) particles (crediting it) and issues the
    /// task's reward; `onComplete` runs as each reward's particles have all arrived.
    void GetReward(Callback onComplete);

    /// The progress text of `value` for `objective` with the objective sprite's index `spriteIndex`:
    /// `Collect` the authored format and the inline sprite, `Kill` "{value}|{target}", `Reach`
    /// "Level {EntityID}"; other objective types have none (empty).
    static std::string ProgressString(const TaskObjectiveContext& objective, float value, int spriteIndex);

    engine::Text* Title() const { return m_title.Get(); }
    engine::Text* ProgressText() const { return m_progressText.Get(); }
    engine::Text* RewardText() const { return m_getRewardText.Get(); }
    Corvane::UIButton* RewardButton() const { return m_getRewardButton.Get(); }
    ProgressBar* Bar() const { return m_progressBar.Get(); }
    Corvane::AnimatorElement* CompleteMark() const { return m_onComplete.Get(); }
    Corvane::AnimatorElement* RewardMark() const { return m_onReward.Get(); }
    ValueScroller& ObjectiveValueScroller() { return m_objectiveValueScroller; }

    void InjectDependencies(engine::Container& container) override;
    void OnCreated() override;
    void OnDestroyed() override;

    template <class V>
    void VisitFields(V& v) {
        Corvane::SetAnimator::VisitFields(v);
        v("m_title", m_title);
        v("m_progressText", m_progressText);
        v("m_getRewardText", m_getRewardText);
        v("m_objectiveValueScroller", m_objectiveValueScroller);
        v("m_progressBar", m_progressBar);
        v("m_getRewardButton", m_getRewardButton);
        v("m_onComplete", m_onComplete);
        v("m_onReward", m_onReward);
    }

private:
    void ShowValue(float value);
    void ApplyState(TaskState state);
    void Unsubscribe();

    engine::Ref<engine::Text> m_title;
    engine::Ref<engine::Text> m_progressText;
    engine::Ref<engine::Text> m_getRewardText;
    ValueScroller m_objectiveValueScroller;
    engine::Ref<ProgressBar> m_progressBar;
    engine::Ref<Corvane::UIButton> m_getRewardButton;
    engine::Ref<Corvane::AnimatorElement> m_onComplete;
    engine::Ref<Corvane::AnimatorElement> m_onReward;

    engine::Ref<const EntitiesDatabase> m_entitiesDatabase;
    engine::Ref<const GameResourcesConfig> m_resourcesConfig;
    engine::Ref<Corvane::UIController> m_uiController;
    engine::Ref<GameResourcesController> m_gameResources;

    engine::Ref<Quellar::Scripts::Task> m_task;
    engine::Ref<LevelEndTaskPanel> m_taskPanel;
    TaskObjectiveContext m_objective;
    SpriteInfo m_objectiveSprite;
    bool m_hasObjective = false;
    std::vector<engine::Subscription> m_taskSubscriptions;
    engine::Subscription m_buttonSubscription;
};

}  // namespace Quellar::Scripts
