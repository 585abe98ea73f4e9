// A task's authored definition and its saved state: the records a level's task list is made of.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/Color.h"
#include "engine/data/EnumNames.h"
#include "framework/Saves/IGameSave.h"
#include "game/Controllers/GameEvent.h"
#include "game/GameResources/CurrencyType.h"
#include "game/Tasks/TaskObjectiveContext.h"

namespace Quellar::Scripts {

/// `TimeIsOver` is declared and never entered.
enum class TaskState : std::int32_t {
    NotAvailable = 0,
    Background = 1,
    InProgress = 2,
    Complete = 3,
    RewardIssued = 4,
    TimeIsOver = 5,
};
QUELLAR_ENUM_NAMES(TaskState, NotAvailable, Background, InProgress, Complete, RewardIssued, TimeIsOver)

/// The texts the panels show for a task.
struct TaskContextMeta {
    std::string Name;
    std::string Description;

    template <class V>
    void VisitFields(V& v) {
        v("Name", Name);
        v("Description", Description);
    }
};

/// One authored task of a level's task database.
struct TaskContext {
    /// Not read by any operation.
    engine::Color ZoneColor{1.0f, 1.0f, 1.0f, 1.0f};
    /// Unique within the database.
    std::int32_t ID = 0;
    TaskContextMeta Metadata;
    /// Authored, never read.
    std::int32_t StartEventID = 0;
    std::int32_t DurationInSeconds = 0;
    /// The state a fresh task starts in.
    TaskState InitialState = TaskState::NotAvailable;

    const std::vector<std::int32_t>& RequiredTasks() const { return m_requiredTasks; }
    /// The targets; the first is the task's main objective.
    const std::vector<TaskObjectiveContext>& Objectives() const { return m_objectives; }
    const std::vector<EventObjectiveContext>& EventObjectives() const { return m_eventObjectives; }
    const std::vector<CurrencyWithAmount>& Rewards() const { return m_rewards; }
    const std::vector<std::int32_t>& BackgroundRequiredTasks() const { return m_backgroundRequiredTasks; }
    bool HaveReward() const { return !m_rewards.empty(); }

    TaskContext& SetRequiredTasks(std::vector<std::int32_t> ids) {
        m_requiredTasks = std::move(ids);
        return *this;
    }
    TaskContext& SetObjectives(std::vector<TaskObjectiveContext> objectives) {
        m_objectives = std::move(objectives);
        return *this;
    }
    TaskContext& SetEventObjectives(std::vector<EventObjectiveContext> objectives) {
        m_eventObjectives = std::move(objectives);
        return *this;
    }
    TaskContext& SetRewards(std::vector<CurrencyWithAmount> rewards) {
        m_rewards = std::move(rewards);
        return *this;
    }
    TaskContext& SetBackgroundRequiredTasks(std::vector<std::int32_t> ids) {
        m_backgroundRequiredTasks = std::move(ids);
        return *this;
    }

    template <class V>
    void VisitFields(V& v) {
        v("ZoneColor", ZoneColor);
        v("ID", ID);
        v("Metadata", Metadata);
        v("StartEventID", StartEventID);
        v("DurationInSeconds", DurationInSeconds);
        v("InitialState", InitialState);
        v("m_requiredTasks", m_requiredTasks);
        v("m_objectives", m_objectives);
        v("m_eventObjectives", m_eventObjectives);
        v("m_rewards", m_rewards);
        v("m_backgroundRequiredTasks", m_backgroundRequiredTasks);
    }

private:
    std::vector<std::int32_t> m_requiredTasks;
    std::vector<TaskObjectiveContext> m_objectives;
    std::vector<EventObjectiveContext> m_eventObjectives;
    std::vector<CurrencyWithAmount> m_rewards;
    std::vector<std::int32_t> m_backgroundRequiredTasks;
};

/// The saved state of one task. `Context` is saved too but replaced from the database on every load.
struct TaskData {
    TaskContext Context;
    /// Equals `Context.ID`; the key on load.
    std::int32_t ID = 0;
    TaskState State = TaskState::NotAvailable;
    /// One entry per objective key, `Amount` the progress so far.
    std::vector<TaskObjectiveContext> ObjectivesStatus;
    /// One entry per event objective, `Amount` the events counted.
    std::vector<EventObjectiveContext> EventObjectivesStatus;
    /// Seconds.
    float ElapsedTime = 0.0f;
    bool TaskObjectivesComplete = false;
    bool EventObjectivesComplete = false;

    TaskData() = default;
    /// A fresh task: the context's ID and initial state, every objective at 0.
    explicit TaskData(TaskContext context);

    /// Every status back to 0, in objective order; a list that is empty counts as complete.
    void ResetObjectives();
    /// Drops statuses whose key no objective has and adds a 0 status for each objective without one;
    /// existing progress and the completion flags stay.
    void FillRequiredObjectives();

    template <class V>
    void VisitFields(V& v) {
        v("Context", Context);
        v("ID", ID);
        v("State", State);
        v("ObjectivesStatus", ObjectivesStatus);
        v("EventObjectivesStatus", EventObjectivesStatus);
        v("ElapsedTime", ElapsedTime);
        v("TaskObjectivesComplete", TaskObjectivesComplete);
        v("EventObjectivesComplete", EventObjectivesComplete);
    }
};

/// The task list of one level record. The task controller adds to it and changes its entries in place.
struct TasksData : Corvane::IGameSave {
    std::vector<TaskData> Data;

    template <class V>
    void VisitFields(V& v) {
        IGameSave::VisitFields(v);
        v("Data", Data);
    }
};

}  // namespace Quellar::Scripts
