// The runtime form of one task.
#include "game/Tasks/Task.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace Quellar::Scripts {

// Runs one task against its saved record, which is looked up by list and index on every access, so
// the list may reallocate while the task lives. Signals add to the status amounts; reaching a
// target sets a flag in the record, and once the objective and event flags are both set the task
// becomes `Complete`. State changes go through one setter that tells the listeners, while the
// callback passed in with a signal is a separate notice given after it.
Task::Task(TaskContext context) : m_own(std::make_unique<TasksData>()) {
    m_own->Data.emplace_back(std::move(context));
    m_list = m_own.get();
}

Task::Task(TasksData& list, std::size_t index) : m_list(&list), m_index(index) {
    if (index >= list.Data.size()) {
        throw std::out_of_range("Task: the record list has no entry " + std::to_string(index));
    }
}

TaskData& Task::Data() {
    return m_list->Data[m_index];
}

const TaskData& Task::Data() const {
    return m_list->Data[m_index];
}

bool Task::Complete() const {
    return State() == TaskState::Complete || State() == TaskState::RewardIssued;
}

const TaskObjectiveContext& Task::MainObjective() const {
    if (Objectives().empty()) {
        throw std::out_of_range("Task " + std::to_string(Data().ID) + " has no objectives");
    }
    return Objectives().front();
}

void Task::SetContext(TaskContext context) {
    Data().Context = std::move(context);
    Data().FillRequiredObjectives();
}

void Task::SetState(TaskState state) {
    const TaskState previous = Data().State;
    if (previous == state) {
        return;
    }
    // Stored before the event, so a listener that reads `State()` already gets the new value; the
    // old one travels as the argument.
    Data().State = state;
    m_onStateChanged.Invoke(*this, previous);
}

void Task::OnTaskEvent(const TaskEventSignal& signal, const OnComplete& onComplete) {
    TaskData& data = Data();
    if ((data.State != TaskState::Background && data.State != TaskState::InProgress) ||
        data.TaskObjectivesComplete) {
        return;
    }
    const TaskObjectiveContext* target = nullptr;
    for (const TaskObjectiveContext& objective : data.Context.Objectives()) {
        if (objective.IsTypeEqual(signal.Context)) {
            target = &objective;  // the last match counts
        }
    }
    if (!target) {
        return;
    }
    for (TaskObjectiveContext& status : data.ObjectivesStatus) {
        if (!status.IsTypeEqual(*target)) {
            continue;
        }
        status.Amount += signal.Context.Amount;
        // Copies: a listener may change the task.
        const TaskObjectiveContext objective = *target;
        const TaskObjectiveContext progress = status;
        m_onObjectiveUpdate.Invoke(objective, progress);
        // With a target of 5 and 3 counted, a signal of 2 gives 5 and completes the set; the flag
        // then turns later signals away at the top.
        if (progress.Amount >= objective.Amount) {
            Data().TaskObjectivesComplete = true;
            CheckForComplete(onComplete);
        }
        return;
    }
}

void Task::OnGameEvent(GameEvent id, const OnComplete& onComplete) {
    TaskData& data = Data();
    if (data.State != TaskState::Background && data.State != TaskState::InProgress) {
        return;
    }
    for (std::size_t i = 0; i < data.EventObjectivesStatus.size(); ++i) {
        EventObjectiveContext& status = data.EventObjectivesStatus[i];
        if (status.EventID != id) {
            continue;
        }
        ++status.Amount;
        const auto& targets = data.Context.EventObjectives();
        // Status `i` is compared with target `i`, so both lists must keep the same order; a status
        // without a target counts but completes nothing.
        if (i < targets.size() && status.Amount >= targets[i].Amount) {
            data.EventObjectivesComplete = true;
            CheckForComplete(onComplete);
        }
        return;
    }
}

void Task::CheckForComplete(const OnComplete& onComplete) {
    if (!Data().EventObjectivesComplete || !Data().TaskObjectivesComplete) {
        return;
    }
    // State first, callback second: the callback finds the task already `Complete`.
    SetState(TaskState::Complete);
    if (onComplete) {
        onComplete(*this);
    }
}

void Task::Tick(float deltaTime) {
    Data().ElapsedTime += deltaTime;
}

void Task::ForceSetComplete() {
    Data().TaskObjectivesComplete = true;
    Data().EventObjectivesComplete = true;
    SetState(TaskState::Complete);
}

void Task::ForceSetCompleteWithFill() {
    // Status entries become copies of the targets, so each amount equals its goal before listeners
    // hear of the new state.
    Data().ObjectivesStatus = Data().Context.Objectives();
    ForceSetComplete();
}

void Task::GetReward() {
    if (State() == TaskState::Complete) {
        SetState(TaskState::RewardIssued);
    }
}

void Task::ForceReset() {
    // Cleared before the state changes, so listeners see the cleared progress. If the task is
    // already in its initial state, no event is raised.
    Data().ResetObjectives();
    SetState(Data().Context.InitialState);
}

}  // namespace Quellar::Scripts
