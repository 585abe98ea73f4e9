// The level-end list of the level's tasks, with a reward button per task and the next-level button.
#pragma once

#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/base/Object.h"
#include "engine/data/AssetRef.h"
#include "engine/reactive/Subscription.h"
#include "framework/Animators/SetAnimator.h"
#include "framework/UI/UIButton.h"
#include "framework/UI/UIPanel.h"

namespace engine {
class Container;
}

namespace Quellar::Scripts {

class LevelEndTaskElement;
class LevelsController;
class Task;
class TaskController;

/// Lists, in controller order, every task that is `InProgress`, `Complete` with a reward, or
/// `RewardIssued`, one row each (rows are added as tasks activate, never rebuilt). `m_onAllComplete`
/// shows once no row holds an unfinished task. The next-level button claims every unclaimed reward and
/// completes the level. Opened in the level's container.
class LevelEndTaskPanel : public Corvane::UIPanel {
public:
    /// Keeps the collaborators, builds the rows and follows the controller's activations and completions
    /// until the panel hides.
    void Initialize(TaskController* taskController, engine::Container* container,
                    LevelsController* levelsController);
    /// Adds a row for each listed task that has none yet.
    void InstantiateTasks();
    /// Shows `m_onAllComplete` when every row's task is `Complete` or `RewardIssued` (also with no rows).
    void CheckAllComplete();
    /// Every row whose task is not `RewardIssued` claims its rewards (no callback). A row whose task is
    /// still in progress flies its rewards too, and its task stays in progress.
    void GetAllRewards();
    /// Stops following the task controller, then hides as a panel.
    Corvane::AnimatorElement& Hide(Corvane::Action callback, float hideDelay) override;

    /// The rows, in list order.
    std::vector<LevelEndTaskElement*> Rows() const;
    Corvane::UIButton* NextLevelButton() const { return m_nextLevelButton.Get(); }
    Corvane::AnimatorElement* AllCompleteElement() const { return m_onAllComplete.Get(); }
    bool AllCompleteShown() const { return m_allCompleteShown; }

    void InjectDependencies(engine::Container& container) override;
    void OnInjected() override;
    void OnDestroyed() override;

    template <class V>
    void VisitFields(V& v) {
        Corvane::UIPanel::VisitFields(v);
        v("m_levelEndTaskElementPrefab", m_levelEndTaskElementPrefab);
        v("m_tasksParent", m_tasksParent);
        v("m_onAllComplete", m_onAllComplete);
        v("m_nextLevelButton", m_nextLevelButton);
        v("m_rewardInterval", m_rewardInterval);
    }

private:
    static bool NeedsRow(const Task& task);
    void Unsubscribe();

    engine::AssetRef<engine::ObjectTemplate> m_levelEndTaskElementPrefab;
    engine::Ref<Corvane::SetAnimator> m_tasksParent;
    engine::Ref<Corvane::AnimatorElement> m_onAllComplete;
    engine::Ref<Corvane::UIButton> m_nextLevelButton;
    /// Seconds; authored, not read.
    float m_rewardInterval = 0.4f;

    engine::Ref<TaskController> m_taskController;
    engine::Ref<engine::Container> m_diContainer;
    engine::Ref<LevelsController> m_levelsController;
    std::vector<engine::Subscription> m_subscriptions;
    engine::Subscription m_buttonSubscription;
    bool m_allCompleteShown = false;
};

}  // namespace Quellar::Scripts
