// One row of the level-end task list.
#include "game/UI/TaskHud/LevelEndTaskElement.h"

#include <utility>

#include <fmt/format.h>

#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/render/RenderAssets.h"
#include "engine/ui/Button.h"
#include "framework/Animators/AnimatorsExtension.h"
#include "framework/UI/UIController.h"
#include "game/Entities/EntitiesDatabase.h"
#include "game/GameResources/GameResourcesConfig.h"
#include "game/GameResources/GameResourcesController.h"
#include "game/UI/Resources/ResourceParticlesPanel.h"
#include "game/UI/TaskHud/LevelEndTaskPanel.h"

namespace Quellar::Scripts {

// Binds one task to a row of optional widgets and keeps them in step with it. Initialize draws the
// current progress and state, then subscribes. Objective updates run through the value scroller
// into ShowValue, state changes go into ApplyState, and a button click goes into GetReward.
// Injection must come before Initialize, which takes the objective's sprite and the reward format
// from the resolved services; a service that did not resolve leaves its part of the row undrawn.
void LevelEndTaskElement::InjectDependencies(engine::Container& container) {
    Corvane::SetAnimator::InjectDependencies(container);
    m_entitiesDatabase.Reset(container.TryResolve<EntitiesDatabase>());
    m_resourcesConfig.Reset(container.TryResolve<GameResourcesConfig>());
    m_uiController.Reset(container.TryResolve<Corvane::UIController>());
    m_gameResources.Reset(container.TryResolve<GameResourcesController>());
}

void LevelEndTaskElement::OnCreated() {
    Corvane::SetAnimator::OnCreated();
    const engine::Ref<LevelEndTaskElement> self(this);
    // Subscribed once at creation and left alone by Unsubscribe, so the scroller keeps driving the
    // row when Initialize gives it another task. ShowValue ignores values that arrive before there
    // is an objective.
    m_objectiveValueScroller.ObserveAndSubscribe(*this, [self](float value) {
        if (LevelEndTaskElement* row = self.Get()) {
            row->ShowValue(value);
        }
    });
}

void LevelEndTaskElement::OnDestroyed() {
    Unsubscribe();
    Corvane::SetAnimator::OnDestroyed();
}

LevelEndTaskPanel* LevelEndTaskElement::Panel() const {
    return m_taskPanel.Get();
}

// Drops everything tied to the current task. Initialize calls it before binding, so a second call
// cannot leave two click handlers that claim the reward twice, or let the former task's events
// redraw the row.
void LevelEndTaskElement::Unsubscribe() {
    for (engine::Subscription& subscription : m_taskSubscriptions) {
        subscription.Dispose();
    }
    m_taskSubscriptions.clear();
    m_buttonSubscription.Dispose();
}

std::string LevelEndTaskElement::ProgressString(const TaskObjectiveContext& objective, float value,
                                                int spriteIndex) {
    switch (objective.Type) {
        case ObjectiveType::Collect:
            return objective.FormatProgress(value) + fmt::format("<sprite index={}>", spriteIndex);
        case ObjectiveType::Kill:
            // The value is printed unrounded, so a scroll passing through 2.5 shows 2.5 before the
            // bar sign.
            return fmt::format("{}|{}", value, objective.Amount);
        case ObjectiveType::Reach:
            return fmt::format("Level {}", objective.EntityID);
        default:
            return {};
    }
}

void LevelEndTaskElement::Initialize(LevelEndTaskPanel* panel, Quellar::Scripts::Task& task) {
    Unsubscribe();
    m_taskPanel.Reset(panel);
    m_task.Reset(&task);
    if (engine::Text* title = m_title.Get()) {
        title->SetText(task.Context().Metadata.Description);
    }
    // Guards MainObjective here and ShowValue later: a task without objectives still gets its
    // title, marks and button, while the progress text and bar are left untouched.
    m_hasObjective = !task.Objectives().empty();
    if (m_hasObjective) {
        m_objective = task.MainObjective();
        if (const EntitiesDatabase* entities = m_entitiesDatabase.Get()) {
            m_objectiveSprite = entities->GetSprite(m_objective.EntityGroup, m_objective.EntityID);
        }
        // The first status entry stands for the main objective's progress; with no entries yet the
        // row starts at 0.
        const float progress =
            task.ObjectivesStatus().empty() ? 0.0f : task.ObjectivesStatus().front().Amount;
        // Placing the scroller at the present amount makes the next scroll start from there. The
        // direct ShowValue draws the text and bar without waiting for a scroller callback.
        m_objectiveValueScroller.ManualSetCurrent(progress);
        ShowValue(progress);
    }

    const engine::Ref<LevelEndTaskElement> self(this);
    m_taskSubscriptions.push_back(task.OnObjectiveUpdate().Subscribe(
        [self](const TaskObjectiveContext& objective, const TaskObjectiveContext& status) {
            LevelEndTaskElement* row = self.Get();
            // The event may concern another objective of the task; one whose type does not match
            // the main objective must not move this row's progress.
            if (!row || !row->m_hasObjective || !objective.IsTypeEqual(row->m_objective)) {
                return;
            }
            // The scroll aims at the new amount, but the row is redrawn at the scroller's current
            // value; the remaining steps arrive through the callback set in OnCreated.
            row->m_objectiveValueScroller.StartNewScroll(status.Amount);
            row->ShowValue(row->m_objectiveValueScroller.CurrentValue());
        }));
    m_taskSubscriptions.push_back(
        task.OnStateChanged().Subscribe([self](Quellar::Scripts::Task& changed, TaskState) {
            if (LevelEndTaskElement* row = self.Get()) {
                // Reads the state from the task itself, so the row shows what the task is now.
                row->ApplyState(changed.State());
            }
        }));

    // Everything is hidden before ApplyState runs, because that method shows the marks but never
    // hides them. Without this, a row given a new task in progress would keep the former task's
    // marks.
    if (Corvane::AnimatorElement* complete = m_onComplete.Get()) {
        complete->HideImmediately({});
    }
    if (Corvane::AnimatorElement* reward = m_onReward.Get()) {
        reward->HideImmediately({});
    }
    Corvane::UIButton* button = m_getRewardButton.Get();
    if (button) {
        button->HideImmediately({});
    }
    ApplyState(task.State());
    if (engine::Button* engineButton = button ? button->Button() : nullptr) {
        m_buttonSubscription = engineButton->ClickEvent().Subscribe([self] {
            if (LevelEndTaskElement* row = self.Get()) {
                row->GetReward({});
            }
        });
    }
    const std::vector<CurrencyWithAmount>& rewards = task.Context().Rewards();
    const GameResourcesConfig* config = m_resourcesConfig.Get();
    // Only the first reward is written on the button, though GetReward pays out the whole list.
    // Without settings for its currency the text stays as it was.
    if (engine::Text* rewardText = m_getRewardText.Get(); rewardText && config && !rewards.empty()) {
        if (config->FindSettings(rewards.front().Type)) {
            config->FormatAsReward(*rewardText, rewards.front());
        }
    }
}

void LevelEndTaskElement::ShowValue(float value) {
    if (!m_hasObjective) {
        return;
    }
    if (engine::Text* text = m_progressText.Get()) {
        if (const engine::SpriteSheetAsset* sheet = m_objectiveSprite.SpriteAsset.Get()) {
            // The inline sprite tag in a Collect text carries only an index, so the sheet it
            // points into has to be set on the text as well.
            text->SetSpriteSheet(sheet->Sprites());
        }
        text->SetText(ProgressString(m_objective, value, m_objectiveSprite.SpriteAssetIndex));
    }
    if (ProgressBar* bar = m_progressBar.Get()) {
        // The bar takes a fraction of the target: a value of 3 with an amount of 12 gives 0.25.
        bar->SetProgress(value / m_objective.Amount);
    }
}

// Turns a task state into button and marks; it can run again for the same state. States without a
// case change nothing, so an unfinished task relies on Initialize having hidden everything.
void LevelEndTaskElement::ApplyState(TaskState state) {
    const Quellar::Scripts::Task* task = m_task.Get();
    const bool hasReward = task && task->Context().HaveReward();
    Corvane::UIButton* button = m_getRewardButton.Get();
    Corvane::AnimatorElement* complete = m_onComplete.Get();
    Corvane::AnimatorElement* reward = m_onReward.Get();
    switch (state) {
        case TaskState::RewardIssued:
            if (button) {
                button->Hide({}, 0.0f);
            }
            if (complete) {
                complete->Show({}, 0.0f);
            }
            if (reward) {
                reward->Show({}, 0.0f);
            }
            break;
        case TaskState::Complete:
            if (hasReward) {
                if (button) {
                    button->Show({}, 0.0f);
                    if (engine::Button* engineButton = button->Button()) {
                        engineButton->SetInteractable(true);
                    }
                }
                if (complete) {
                    complete->Show({}, 0.0f);
                }
            } else if (reward) {
                // With nothing to claim, the reward mark alone signals the finished task, and the
                // button stays hidden.
                reward->Show({}, 0.0f);
            }
            break;
        default:
            break;
    }
}

void LevelEndTaskElement::GetReward(Callback onComplete) {
    Quellar::Scripts::Task* task = m_task.Get();
    if (!task) {
        return;
    }
    // Copied: issuing the reward may change what the task holds.
    const std::vector<CurrencyWithAmount> rewards = task->Context().Rewards();
    // The flight is started from the copied list before the task issues its reward. An empty
    // onComplete is ordinary input: the row's button and the panel both pass one.
    ResourceParticlesPanel::FlyRewards(
        m_uiController.Get(), m_gameResources.GetAlive(), rewards, onComplete,
        fmt::format("LevelEndTaskElement: the reward of the task {}", task->Context().ID));
    task->GetReward();
}

}  // namespace Quellar::Scripts
