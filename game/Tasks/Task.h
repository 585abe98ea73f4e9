// The runtime form of one task: its saved record, the rule by which a signal advances it, its states.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "engine/base/Object.h"
#include "engine/reactive/Event.h"
#include "game/Tasks/TaskData.h"

namespace Quellar::Scripts {

/// One task of a level. It works on its record where the record lives: entry `index` of a `TasksData`
/// list (the level record's, which the list may grow without moving the task off its entry), or a record
/// of its own for a task made from a bare definition.
class Task : public engine::Object {
public:
    using OnComplete = std::function<void(Task&)>;

    /// A fresh task with a record of its own.
    explicit Task(TaskContext context);
    /// The task of entry `index` of `list`, which must outlive the task.
    Task(TasksData& list, std::size_t index);

    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

    TaskData& Data();
    const TaskData& Data() const;
    TaskState State() const { return Data().State; }
    /// `Complete` or `RewardIssued`.
    bool Complete() const;
    const TaskContext& Context() const { return Data().Context; }
    const std::vector<TaskObjectiveContext>& Objectives() const { return Context().Objectives(); }
    const std::vector<TaskObjectiveContext>& ObjectivesStatus() const { return Data().ObjectivesStatus; }
    /// The first objective; throws `std::out_of_range` for a task without objectives.
    const TaskObjectiveContext& MainObjective() const;

    /// Raised with the target objective and its new status.
    engine::Event<const TaskObjectiveContext&, const TaskObjectiveContext&>& OnObjectiveUpdate() {
        return m_onObjectiveUpdate;
    }
    /// Raised with the task and its previous state.
    engine::Event<Task&, TaskState>& OnStateChanged() { return m_onStateChanged; }

    /// Replaces the definition and reconciles the status list with it (progress of unchanged keys stays).
    void SetContext(TaskContext context);
    /// Stores a different state and raises `OnStateChanged`; the same state does nothing.
    void SetState(TaskState state);
    /// Adds the signal's amount to the matching objective while the task is `Background` or
    /// `InProgress` and its objectives are not yet complete; the first objective to reach its target
    /// completes the objective set.
    void OnTaskEvent(const TaskEventSignal& signal, const OnComplete& onComplete);
    /// Counts one game event for a matching event objective (no caller advances these yet).
    void OnGameEvent(GameEvent id, const OnComplete& onComplete);
    /// `Complete` (then `onComplete`) once both objective sets are complete.
    void CheckForComplete(const OnComplete& onComplete);
    /// Adds the frame time to `ElapsedTime`.
    void Tick(float deltaTime);
    /// Both sets complete and `Complete`, whatever the state was; no callback.
    void ForceSetComplete();
    /// The progress filled to the targets, then `ForceSetComplete`.
    void ForceSetCompleteWithFill();
    /// `Complete` becomes `RewardIssued`; any other state stays.
    void GetReward();
    /// Progress cleared and the initial state back.
    void ForceReset();
    void Activate() { SetState(TaskState::InProgress); }
    void Background() { SetState(TaskState::Background); }

private:
    std::unique_ptr<TasksData> m_own;
    TasksData* m_list = nullptr;
    std::size_t m_index = 0;
    engine::Event<const TaskObjectiveContext&, const TaskObjectiveContext&> m_onObjectiveUpdate;
    engine::Event<Task&, TaskState> m_onStateChanged;
};

}  // namespace Quellar::Scripts
