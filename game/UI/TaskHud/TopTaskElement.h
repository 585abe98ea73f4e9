// The HUD's one task row: description, icon, animated progress, the fly-to button and the self-claiming
// completion celebration.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/Object.h"
#include "engine/reactive/Subscription.h"
#include "engine/routine/Routine.h"
#include "engine/ui/ShineEffect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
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

class BigResourcePanel;
class EntitiesDatabase;
class GameResourcesController;
class SignalController;

/// Shows one task. `Initialize` scrolls the progress up from 0 to the saved amount and then applies the
/// task's state; later progress shows at once. On completion the celebration (`m_onComplete`, then
/// `m_afterComplete`) plays, the navigation button is disabled and the shine plays; at the end of the
/// after-complete animation the element claims the reward by itself: a `BigResourcePanel` starts at the
/// icon, and `m_rewardDelay` seconds later it flies the first reward to its counter (crediting it) while
/// `m_onReward` plays, at whose end the task's reward is issued. The completion plays and the reward is
/// claimed at most once per shown task; a reward issued elsewhere during the delay is not credited again,
/// and leaving the task during the delay closes the waiting icon and credits nothing.
class TopTaskElement : public Corvane::SetAnimator {
public:
    using Callback = std::function<void()>;

    /// The shown task, or null when none is held (or it is gone).
    Quellar::Scripts::Task* Task() const { return m_task.Get(); }
    /// The shown task's authored definition, or null when no task is held.
    const Quellar::Scripts::TaskContext* TaskContext() const {
        const Quellar::Scripts::Task* task = m_task.Get();
        return task ? &task->Context() : nullptr;
    }

    /// The navigation button fires `TaskNavigationSignal` with the shown task's ID on the bus of `signals`.
    void InitializeSignals(SignalController* signals);
    /// Shows `task` (see the class) and follows its progress and state until `Deinitialize`.
    void Initialize(Quellar::Scripts::Task& task);
    /// Stops following the held task (its progress, its state and the running scroll).
    void Deinitialize();
    /// Claims the shown task's reward (see the class); `onComplete` runs when the reward has landed.
    void GetReward(Callback onComplete);

    ValueScroller& ObjectiveValueScroller() { return m_objectiveValueScroller; }
    Corvane::UIButton* NavigationButton() const { return m_navigationButton.Get(); }
    engine::Text* Title() const { return m_title.Get(); }
    engine::Text* ProgressText() const { return m_progressText.Get(); }
    ProgressBar* Bar() const { return m_progressBar.Get(); }
    engine::UiImage* Icon() const { return m_icon.Get(); }
    engine::ShineEffect* Shine() const { return m_shine.Get(); }
    float RewardDelay() const { return m_rewardDelay; }
    /// Whether the celebration has started for the shown task.
    bool CompletionPlayed() const { return m_completionPlayed; }

    void InjectDependencies(engine::Container& container) override;
    void OnInjected() override;
    void OnCreated() override;
    void OnDestroyed() override;

    template <class V>
    void VisitFields(V& v) {
        Corvane::SetAnimator::VisitFields(v);
        v("m_title", m_title);
        v("m_progressText", m_progressText);
        v("m_objectiveValueScroller", m_objectiveValueScroller);
        v("m_progressBar", m_progressBar);
        v("m_icon", m_icon);
        v("m_shine", m_shine);
        v("m_navigationButton", m_navigationButton);
        v("m_onComplete", m_onComplete);
        v("m_afterComplete", m_afterComplete);
        v("m_onReward", m_onReward);
        v("m_handAnimator", m_handAnimator);
        v("m_showHandAfter", m_showHandAfter);
        v("m_rewardDelay", m_rewardDelay);
    }

private:
    void ResetLooks();
    void ShowValue(float value);
    void ApplyState(TaskState state);
    void PlayCompletion();
    /// After the reward delay: the big icon flies and `m_onReward` plays, then the reward is issued.
    engine::Routine DelayedReward(engine::Ref<Quellar::Scripts::Task> task,
                                  engine::Ref<BigResourcePanel> panel, CurrencyWithAmount reward,
                                  Callback onComplete);
    void CancelWaitingReward();
    void ClosePanel(const engine::Ref<BigResourcePanel>& panel);

    engine::Ref<engine::Text> m_title;
    engine::Ref<engine::Text> m_progressText;
    ValueScroller m_objectiveValueScroller;
    engine::Ref<ProgressBar> m_progressBar;
    engine::Ref<engine::UiImage> m_icon;
    engine::Ref<engine::ShineEffect> m_shine;
    engine::Ref<Corvane::UIButton> m_navigationButton;
    engine::Ref<Corvane::AnimatorElement> m_onComplete;
    engine::Ref<Corvane::AnimatorElement> m_afterComplete;
    engine::Ref<Corvane::AnimatorElement> m_onReward;
    engine::Ref<Corvane::AnimatorElement> m_handAnimator;
    /// Seconds; authored, nothing starts the hand yet.
    float m_showHandAfter = 5.0f;
    /// Seconds between the end of the after-complete animation and the reward's flight.
    float m_rewardDelay = 0.3f;

    engine::Ref<const EntitiesDatabase> m_entitiesDatabase;
    engine::Ref<Corvane::UIController> m_uiController;
    engine::Ref<GameResourcesController> m_gameResources;
    engine::Ref<SignalController> m_signals;

    engine::Ref<Quellar::Scripts::Task> m_task;
    TaskObjectiveContext m_objective;
    TaskObjectiveContext m_objectiveStatus;
    SpriteInfo m_objectiveSprite;
    bool m_hasObjective = false;
    bool m_completionPlayed = false;
    bool m_rewardClaimed = false;
    /// True while the reward delay runs.
    bool m_rewardWaiting = false;
    engine::RoutineHandle m_handRoutine;
    engine::RoutineHandle m_rewardRoutine;
    /// The reward icon waiting for the delay; closed when the element leaves the task first.
    engine::Ref<BigResourcePanel> m_rewardPanel;
    std::vector<engine::Subscription> m_taskSubscriptions;
    engine::Subscription m_scrollSubscription;
    engine::Subscription m_navigationSubscription;
};

}  // namespace Quellar::Scripts
