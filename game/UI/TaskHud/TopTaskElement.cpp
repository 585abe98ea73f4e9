// The HUD's one task row.
#include "game/UI/TaskHud/TopTaskElement.h"

#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/Button.h"
#include "framework/UI/UIController.h"
#include "game/Controllers/SignalController.h"
#include "game/Entities/EntitiesDatabase.h"
#include "game/GameResources/GameResourcesController.h"
#include "game/Navigation/TaskNavigationSignal.h"
#include "game/UI/Resources/BigResourcePanel.h"

namespace Quellar::Scripts {

// Carries one task from being bound to the row to having its reward issued. `Initialize` drops the
// previous task's listeners, fills the row and starts the scroll; the end of that scroll and the
// task's state event both reach `ApplyState`, which starts the celebration on `Complete`. From
// there control passes through the after-complete animation to `GetReward` and then to the
// `DelayedReward` routine, which has the reward credited and the task's own reward issued.
// `m_completionPlayed` and `m_rewardClaimed` are cleared by `Initialize`, while `m_rewardWaiting`
// marks the delay during which the claim can still be cancelled. Dependencies must be resolved
// before `Initialize`, or the icon cannot be looked up.
void TopTaskElement::InjectDependencies(engine::Container& container) {
    Corvane::SetAnimator::InjectDependencies(container);
    m_entitiesDatabase.Reset(container.TryResolve<EntitiesDatabase>());
    m_uiController.Reset(container.TryResolve<Corvane::UIController>());
    m_gameResources.Reset(container.TryResolve<GameResourcesController>());
    m_signals.Reset(container.TryResolve<SignalController>());
}

// The button is wired here because `m_signals` is filled in by `InjectDependencies`, which has to
// come first.
void TopTaskElement::OnInjected() {
    Corvane::SetAnimator::OnInjected();
    InitializeSignals(m_signals.Get());
}

void TopTaskElement::OnCreated() {
    Corvane::SetAnimator::OnCreated();
    m_objectiveValueScroller.ObserveOnUpdate(*this);
}

void TopTaskElement::OnDestroyed() {
    // Stops a reward still in its delay and closes its icon before the base class is torn down.
    // The button's subscription is disposed separately because `Deinitialize` leaves it in place
    // between tasks.
    Deinitialize();
    m_navigationSubscription.Dispose();
    Corvane::SetAnimator::OnDestroyed();
}

void TopTaskElement::InitializeSignals(SignalController* signals) {
    m_signals.Reset(signals);
    // Dropped before the early return, so a second call never leaves two click listeners, and a
    // row without a button ends up with none.
    m_navigationSubscription.Dispose();
    Corvane::UIButton* button = m_navigationButton.Get();
    engine::Button* engineButton = button ? button->Button() : nullptr;
    if (!engineButton) {
        return;
    }
    const engine::Ref<TopTaskElement> self(this);
    // The task and the signal controller are looked up at the click, not captured, so one
    // subscription serves all the tasks shown later: once the row has moved from task 3 to task 4,
    // a click fires ID 4.
    m_navigationSubscription = engineButton->ClickEvent().Subscribe([self] {
        TopTaskElement* element = self.Get();
        const Quellar::Scripts::Task* task = element ? element->Task() : nullptr;
        SignalController* controller = element ? element->m_signals.Get() : nullptr;
        engine::SignalBus* bus = controller ? controller->SignalBus() : nullptr;
        if (task && bus) {
            bus->Fire(TaskNavigationSignal{task->Data().ID});
        }
    });
}

void TopTaskElement::Initialize(Quellar::Scripts::Task& task) {
    // Has to come before the new task is stored and subscribed to, since it empties the
    // subscription list that is filled again below.
    Deinitialize();
    m_task.Reset(&task);
    m_completionPlayed = false;
    m_rewardClaimed = false;
    // Guards `ShowValue` and the objective listener: when it is false both return early, so an
    // objective left over from an earlier task is not shown.
    m_hasObjective = !task.Objectives().empty();
    if (engine::Text* title = m_title.Get()) {
        title->SetText(task.Context().Metadata.Description);
    }
    if (!m_hasObjective) {
        engine::WriteLog(engine::LogChannel::Warning, "TopTaskElement: the task " +
                                                          std::to_string(task.Data().ID) +
                                                          " has no objectives, its progress is not shown");
    } else {
        m_objective = task.MainObjective();
        // A task without any saved status gets a default one, whose `Amount` then becomes the
        // target of the scroll.
        m_objectiveStatus =
            task.ObjectivesStatus().empty() ? TaskObjectiveContext{} : task.ObjectivesStatus().front();
        if (ProgressBar* bar = m_progressBar.Get()) {
            bar->SetAnimated(m_objective.ProgressSettings.Animated);
        }
        if (const EntitiesDatabase* entities = m_entitiesDatabase.Get()) {
            m_objectiveSprite = entities->GetSprite(m_objective.EntityGroup, m_objective.EntityID);
            engine::UiImage* icon = m_icon.Get();
            // When no sprite is found the image keeps whatever it showed before.
            if (const engine::Sprite* sprite = m_objectiveSprite.GetImage(); icon && sprite) {
                icon->SetSprite(*sprite);
            }
        }
    }

    const TaskState state = task.State();
    // In other states nothing is scrolled and the looks are not reset; the row then changes
    // through the two task listeners below.
    if (state == TaskState::InProgress || state == TaskState::Complete) {
        ResetLooks();
        // The saved progress scrolls up from 0; the state (a completion) follows once it is shown.
        m_objectiveValueScroller.ManualSetCurrent(0.0f);
        m_objectiveValueScroller.StartNewScroll(m_objectiveStatus.Amount);
        const engine::Ref<TopTaskElement> self(this);
        m_scrollSubscription = m_objectiveValueScroller.SubscribeUntilComplete(
            [self](float value) {
                if (TopTaskElement* element = self.Get()) {
                    element->ShowValue(value);
                }
            },
            [self] {
                TopTaskElement* element = self.Get();
                // The state is read when the scroll ends, not when it starts, so a task that
                // completes while the number is still climbing is celebrated here at the latest.
                const Quellar::Scripts::Task* shown = element ? element->Task() : nullptr;
                if (shown) {
                    element->ApplyState(shown->State());
                }
            });
    }

    const engine::Ref<TopTaskElement> self(this);
    m_taskSubscriptions.push_back(task.OnObjectiveUpdate().Subscribe(
        [self](const TaskObjectiveContext& objective, const TaskObjectiveContext& status) {
            TopTaskElement* element = self.Get();
            // The row shows the main objective alone, so updates of a task's other objectives are
            // ignored.
            if (!element || !element->m_hasObjective || !objective.IsTypeEqual(element->m_objective)) {
                return;
            }
            element->m_objectiveStatus = status;
            element->ShowValue(status.Amount);
        }));
    m_taskSubscriptions.push_back(
        task.OnStateChanged().Subscribe([self](Quellar::Scripts::Task& changed, TaskState) {
            if (TopTaskElement* element = self.Get()) {
                element->ApplyState(changed.State());
            }
        }));
}

// Calling it again finds an empty list and no waiting reward, so `Initialize` can run it even
// though `TopTaskPanel` has just done so.
void TopTaskElement::Deinitialize() {
    for (engine::Subscription& subscription : m_taskSubscriptions) {
        subscription.Dispose();
    }
    m_taskSubscriptions.clear();
    m_scrollSubscription.Dispose();
    CancelWaitingReward();
}

void TopTaskElement::CancelWaitingReward() {
    // The flag is true only from the claim until the delay ends. Once `DelayedReward` has woken
    // and cleared it, this returns early and the flight and the issuing run on.
    if (!m_rewardWaiting) {
        return;
    }
    // Left during the reward delay: nothing is credited (the task keeps its unclaimed reward) and the
    // waiting icon does not stay on screen.
    m_rewardWaiting = false;
    m_rewardRoutine.Stop();
    // Closed before the reference is reset, because `ClosePanel` reads the panel through that same
    // reference.
    ClosePanel(m_rewardPanel);
    m_rewardPanel.Reset();
}

// Does nothing for an empty reference, which is what a claim without rewards or without the
// panel's prefab carries, nor for a panel the controller no longer contains.
void TopTaskElement::ClosePanel(const engine::Ref<BigResourcePanel>& panel) {
    BigResourcePanel* big = panel.GetAlive();
    if (Corvane::UIController* ui = m_uiController.Get(); ui && big && ui->Contains(*big)) {
        ui->HideInstantiatedPanel(*big, false);
    }
}

// Undoes what `PlayCompletion` did for the previous task. Without it the next task would start
// with its completion marks showing and its navigation button disabled.
void TopTaskElement::ResetLooks() {
    if (Corvane::AnimatorElement* after = m_afterComplete.Get()) {
        after->HideImmediately({});
    }
    if (Corvane::AnimatorElement* complete = m_onComplete.Get()) {
        complete->HideImmediately({});
    }
    if (Corvane::UIButton* button = m_navigationButton.Get(); button && button->Button()) {
        button->Button()->SetInteractable(true);
    }
    if (engine::ShineEffect* shine = m_shine.Get()) {
        shine->Stop();
    }
    if (m_handRoutine.IsRunning()) {
        m_handRoutine.Stop();
    }
    if (Corvane::AnimatorElement* hand = m_handAnimator.Get()) {
        hand->HideImmediately({});
    }
}

void TopTaskElement::ShowValue(float value) {
    if (!m_hasObjective) {
        return;
    }
    if (engine::Text* text = m_progressText.Get()) {
        text->SetText(m_objective.AutoFormatProgress(value));
    }
    if (ProgressBar* bar = m_progressBar.Get()) {
        // The bar takes a fraction while the text takes the raw amount: a value of 3 towards an
        // `Amount` of 10 sets the bar to 0.3.
        bar->SetProgress(value / m_objective.Amount);
    }
}

// Only `Complete` needs work here; `TopTaskPanel` reacts to `RewardIssued` by moving to the next
// task.
void TopTaskElement::ApplyState(TaskState state) {
    if (state == TaskState::Complete) {
        PlayCompletion();
    }
}

void TopTaskElement::PlayCompletion() {
    // The state change and the end of the first scroll may both announce one completion: it plays once,
    // so the reward is claimed once.
    if (m_completionPlayed) {
        return;
    }
    // Set before anything is played, because without an after-complete animation the claim runs
    // within this same call.
    m_completionPlayed = true;
    if (Corvane::AnimatorElement* complete = m_onComplete.Get()) {
        complete->Show({}, 0.0f);
    }
    if (Corvane::UIButton* button = m_navigationButton.Get(); button && button->Button()) {
        button->Button()->SetInteractable(false);
    }
    if (engine::ShineEffect* shine = m_shine.Get()) {
        shine->Play();
    }
    const engine::Ref<TopTaskElement> self(this);
    // A copy of the reference, as `m_task` may point to another task by the time the animation
    // ends.
    const engine::Ref<Quellar::Scripts::Task> task = m_task;
    Callback claim = [self, task] {
        TopTaskElement* element = self.Get();
        // A claim for a task the element no longer shows is dropped.
        if (element && element->m_task.Get() && element->m_task.Get() == task.Get()) {
            element->GetReward({});
        }
    };
    if (Corvane::AnimatorElement* after = m_afterComplete.GetAlive()) {
        after->Show(std::move(claim), 0.0f);
    } else {
        // A row without the animation claims at once, so the reward does not depend on authored
        // visuals.
        claim();
    }
}

void TopTaskElement::GetReward(Callback onComplete) {
    Quellar::Scripts::Task* task = m_task.Get();
    // A repeated call returns here without running its `onComplete`.
    if (!task || m_rewardClaimed) {
        return;
    }
    m_rewardClaimed = true;
    const std::vector<CurrencyWithAmount>& rewards = task->Context().Rewards();
    if (rewards.empty()) {
        // Nothing to fly: the task is still closed after the delay, so the HUD moves on.
        m_rewardWaiting = true;
        // With an empty panel reference the routine takes its no-panel branch, where `onComplete`
        // still runs.
        m_rewardRoutine = StartRoutine(DelayedReward(m_task, {}, {}, std::move(onComplete)));
        return;
    }
    // Taken by value, since the routine uses it after the delay. Further entries in the list are
    // not flown or credited by this row.
    const CurrencyWithAmount reward = rewards.front();
    engine::Ref<BigResourcePanel> panel;
    Corvane::UIController* ui = m_uiController.Get();
    if (ui && ui->HasPrefab<BigResourcePanel>()) {
        BigResourcePanel& big = ui->ShowPanel<BigResourcePanel>(true);
        if (engine::UiImage* icon = m_icon.Get()) {
            big.SetStartPosition(icon->GetTransform().Position());
        }
        panel.Reset(&big);
    }
    m_rewardPanel = panel;
    m_rewardWaiting = true;
    // The routine gets its own panel reference because it resets `m_rewardPanel` on waking and
    // still needs the panel afterwards.
    m_rewardRoutine = StartRoutine(DelayedReward(m_task, panel, reward, std::move(onComplete)));
}

engine::Routine TopTaskElement::DelayedReward(engine::Ref<Quellar::Scripts::Task> task,
                                              engine::Ref<BigResourcePanel> panel, CurrencyWithAmount reward,
                                              Callback onComplete) {
    co_await engine::WaitSeconds{m_rewardDelay};
    // Cleared first, so that leaving the task from here on no longer cancels a reward that is
    // about to be credited.
    m_rewardWaiting = false;
    m_rewardPanel.Reset();
    const Quellar::Scripts::Task* claimed = task.Get();
    if (!claimed || claimed->State() != TaskState::Complete) {
        // Claimed elsewhere meanwhile (or gone): the reward is not credited a second time.
        ClosePanel(panel);
        co_return;
    }
    if (BigResourcePanel* big = panel.GetAlive()) {
        // The panel credits the reward itself, so the wallet is not touched in this branch; doing
        // both would pay twice.
        big->AutoEmit(reward.Type, reward.Amount, std::move(onComplete));
    } else {
        // No reward panel to fly: the wallet is credited all the same.
        GameResourcesController* wallet = m_gameResources.GetAlive();
        // A zero amount skips the wallet, but the callback below still runs.
        if (wallet && reward.Amount != 0) {
            wallet->GetResource(reward.Type).Add(reward.Amount);
        }
        if (onComplete) {
            onComplete();
        }
    }
    // Captures the task and not the row, so the reward is issued even if the row is gone when the
    // animation ends. Issuing comes after crediting because it lets `TopTaskPanel` replace the
    // shown task.
    Callback issue = [task] {
        if (Quellar::Scripts::Task* issued = task.Get()) {
            issued->GetReward();
        }
    };
    if (Corvane::AnimatorElement* onReward = m_onReward.GetAlive()) {
        onReward->Show(std::move(issue), 0.0f);
    } else {
        issue();
    }
}

}  // namespace Quellar::Scripts
