// One row of the main screen's task panel.
#include "game/UI/Tasks/TaskElement.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/render/RenderAssets.h"
#include "framework/UI/UIException.h"
#include "game/Entities/EntitiesDatabase.h"
#include "game/GameResources/GameResourcesConfig.h"
#include "game/GameResources/GameResourcesController.h"
#include "game/UI/Resources/ResourceParticlesPanel.h"
#include "game/UI/Tasks/TaskPanel.h"

namespace Quellar::Scripts {

// Keeps one task row in step with its live task. Initialize copies the task's context and main
// objective, draws the first state and subscribes to the task's progress and state events and to
// the reward button. Progress events then go to the scroller and ShowProgress, while state events
// go to ApplyState, which either marks the row complete or asks the panel to hide it. Expand and
// Shrink swap the title and details, and share RefreshCompleteExpanded with ApplyState because
// that mark depends on both state and expansion. Injection must come before Initialize, which
// reads the resolved databases.
void TaskElement::InjectDependencies(engine::Container& container) {
    Corvane::SetAnimator::InjectDependencies(container);
    m_entitiesDatabase.Reset(container.TryResolve<EntitiesDatabase>());
    m_currencyConfig.Reset(container.TryResolve<GameResourcesConfig>());
    m_uiController.Reset(container.TryResolve<Corvane::UIController>());
    m_resources.Reset(container.TryResolve<GameResourcesController>());
}

// The value matters only for kinds that count. A reach objective names its target instead, so
// EntityID 4 reads "Level 4" whatever the progress is.
std::string TaskElement::ProgressString(const TaskObjectiveContext& objective, float value) {
    switch (objective.Type) {
        case ObjectiveType::Collect:
            return objective.FormatProgress(value);
        case ObjectiveType::Kill:
            return fmt::format("{0}|{1}", value, objective.Amount);
        case ObjectiveType::Reach:
            return fmt::format("Level {0}", objective.EntityID);
        default:
            // The level's sites and rocket (Build, Fix) and the other kinds read as their authored format.
            return objective.FormatProgress(value);
    }
}

void TaskElement::Initialize(TaskPanel& panel, Task& task) {
    // The panel, task and context are stored before anything is drawn, because ApplyState and
    // RefreshCompleteExpanded read them, and ApplyState already runs once further down.
    m_taskPanel.Reset(&panel);
    m_task.Reset(&task);
    m_context = task.Context();
    // MainObjective and front() below need at least one objective and one status. A task without
    // them leaves the row with its context but with no subscriptions and no reward button
    // handling.
    if (task.Objectives().empty() || task.ObjectivesStatus().empty()) {
        engine::WriteLog(engine::LogChannel::Error,
                         fmt::format("TaskElement: the task {} has no objective to show", m_context.ID));
        return;
    }
    m_objective = task.MainObjective();
    // The flag keeps the scroller from being registered for updates again if Initialize runs
    // another time on the same row.
    if (!m_observed) {
        m_observed = true;
        m_objectiveValueScroller.ObserveOnUpdate(*this);
    }
    const float progress = task.ObjectivesStatus().front().Amount;
    // The scroller starts at the current amount, so a task already at 6 does not count up from 0
    // when its row appears. Later changes go through StartNewScroll.
    m_objectiveValueScroller.ManualSetCurrent(progress);
    ShowProgress(progress);

    // The handlers hold this reference instead of a bare pointer and test it on every call, so an
    // event that arrives after the row is gone does nothing.
    engine::Ref<TaskElement> self(this);
    task.OnObjectiveUpdate()
        .Subscribe([self](const TaskObjectiveContext&, const TaskObjectiveContext& status) {
            if (TaskElement* row = self.Get()) {
                row->m_objectiveValueScroller.StartNewScroll(status.Amount);
                row->ShowProgress(status.Amount);
            }
        })
        .AddTo(*this);
    task.OnStateChanged()
        .Subscribe([self](Task& changed, TaskState) {
            if (TaskElement* row = self.Get()) {
                // The state is read from the task itself; the TaskState passed with the event is
                // ignored.
                row->ApplyState(changed.State());
            }
        })
        .AddTo(*this);
    // ApplyState only ever shows this mark, so it is hidden here first. In the other order, the
    // mark of a task that is already complete would vanish again.
    if (Corvane::AnimatorElement* mark = m_onComplete.GetAlive()) {
        mark->HideImmediately({});
    }
    if (engine::UiImage* icon = m_icon.Get()) {
        if (const EntitiesDatabase* entities = m_entitiesDatabase.Get()) {
            if (const engine::Sprite* sprite =
                    entities->GetSprite(m_objective.EntityGroup, m_objective.EntityID).GetImage()) {
                icon->SetSprite(*sprite);
            }
        }
    }
    ApplyState(task.State());
    if (Corvane::UIButton* button = m_getRewardButton.Get()) {
        if (engine::Button* engineButton = button->Button()) {
            engineButton->ClickEvent()
                .Subscribe([self] {
                    if (TaskElement* row = self.Get()) {
                        row->GetReward();
                    }
                })
                .AddTo(*this);
        }
    }
    // A task in progress may have no reward yet; its reward text stays as authored.
    if (engine::Text* text = m_getRewardText.Get(); text && m_context.HaveReward()) {
        if (const GameResourcesConfig* config = m_currencyConfig.Get()) {
            try {
                // The text shows the first reward only, although GetReward hands over the whole
                // list. A formatting exception is logged here, so it does not escape from
                // Initialize and the row stays usable.
                config->FormatAsReward(*text, m_context.Rewards().front());
            } catch (const std::exception& error) {
                engine::WriteLog(
                    engine::LogChannel::Error,
                    fmt::format("TaskElement: the reward of the task {}: {}", m_context.ID, error.what()));
            }
        }
    }
}

void TaskElement::ShowProgress(float value) {
    engine::Text* text = m_progressText.Get();
    if (text) {
        if (const EntitiesDatabase* entities = m_entitiesDatabase.Get()) {
            // The sprite sheet is set before the text, so that sprite tags in the objective's
            // format refer to the sheet of this entity.
            const SpriteInfo& sprite = entities->GetSprite(m_objective.EntityGroup, m_objective.EntityID);
            if (const engine::SpriteSheetAsset* sheet = sprite.SpriteAsset.Get()) {
                text->SetSpriteSheet(sheet->Sprites());
            }
        }
        text->SetText(ProgressString(m_objective, value));
    }
    if (ProgressBar* bar = m_progressBar.Get()) {
        // An objective with no target counts as done rather than dividing by zero.
        bar->SetProgress(m_objective.Amount > 0.0f ? value / m_objective.Amount : 1.0f);
    }
}

// Reacts to the two end states; in any other state the row stays as it is. It runs once from
// Initialize and again on each state event. Claiming the reward moves the task to RewardIssued,
// and that event is what removes the row, not the button handler.
void TaskElement::ApplyState(TaskState state) {
    TaskPanel* panel = m_taskPanel.Get();
    switch (state) {
        case TaskState::RewardIssued:
            if (panel) {
                panel->HideTask(*this);
            }
            break;
        case TaskState::Complete:
            if (m_context.HaveReward()) {
                if (Corvane::AnimatorElement* mark = m_onComplete.GetAlive()) {
                    mark->Show({}, 0.0f);
                }
                // Completion can arrive while the row is already expanded, when no Expand call
                // would follow to bring up the expanded mark.
                RefreshCompleteExpanded();
            } else if (panel) {
                panel->HideTask(*this);
            }
            break;
        default:
            break;
    }
}

void TaskElement::Expand(bool animate) {
    if (engine::Text* title = m_title.Get()) {
        title->SetText(m_context.Metadata.Description);
    }
    // Must be set before RefreshCompleteExpanded below, which reads it to decide on the mark.
    m_expanded = true;
    if (Corvane::AnimatorElement* details = m_expandAnimator.GetAlive()) {
        animate ? details->Show({}, 0.0f) : details->ShowImmediately({});
    }
    RefreshCompleteExpanded();
}

void TaskElement::Shrink(bool animate) {
    if (engine::Text* title = m_title.Get()) {
        title->SetText(m_context.Metadata.Name);
    }
    m_expanded = false;
    if (Corvane::AnimatorElement* details = m_expandAnimator.GetAlive()) {
        animate ? details->Hide({}, 0.0f) : details->HideImmediately({});
    }
    RefreshCompleteExpanded();
}

// The single place that decides on the expanded mark: it shows only while the task is Complete and
// the row is expanded, and is hidden in every other case, including when there is no task. Both
// changes are immediate, even when the expansion itself is animated.
void TaskElement::RefreshCompleteExpanded() {
    Corvane::AnimatorElement* mark = m_onCompleteExpanded.GetAlive();
    if (!mark) {
        return;
    }
    const Task* task = m_task.Get();
    if (task && task->State() == TaskState::Complete && m_expanded) {
        mark->ShowImmediately({});
    } else {
        mark->HideImmediately({});
    }
}

void TaskElement::GetReward(Callback onComplete) {
    Task* task = m_task.Get();
    // Only a completed task has a reward to claim: a second click while the row hides claims nothing.
    if (!task || task->State() != TaskState::Complete) {
        return;
    }
    // The rewards come from the context copied in Initialize, and the flight is started before the
    // task is told. GetReward on the task changes its state, which can lead through ApplyState to
    // this row being hidden.
    ResourceParticlesPanel::FlyRewards(m_uiController.Get(), m_resources.Get(), m_context.Rewards(),
                                       onComplete,
                                       fmt::format("TaskElement: the reward of the task {}", m_context.ID));
    task->GetReward();
}

}  // namespace Quellar::Scripts
