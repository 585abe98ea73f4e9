// The owner of a level's tasks: builds them from the saved record and the task database, chains them,
// feeds them every progress signal, announces activations and completions, saves and reports analytics.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/di/SignalBus.h"
#include "framework/Controllers/BaseController.h"
#include "game/Tasks/ITaskEvents.h"
#include "game/Tasks/Task.h"
#include "game/Tasks/TasksDatabase.h"

namespace Quellar::Scripts {

struct LevelData;
struct DebugSignal;
struct GameEventSignal;

/// One per level container. Injection resolves the level's `TasksDatabase` and `LevelData` and the
/// scene's signal bus (through `SignalController`), then runs `Initialize(database, bus, levelData)`.
///
/// Order: saved records first, in saved order, then tasks new to the save, in database order; every pass
/// and every announcement follows it. A saved task the database no longer has is left out of the run
/// (logged) and its record stays in the save untouched.
class TaskController : public Corvane::BaseController, public ITaskEvents {
public:
    using ContainerInterfaces = engine::AddInterfaces<Corvane::BaseController, ITaskEvents>;

    /// Loads the tasks, subscribes to the bus (when there is one) and runs the activation and background
    /// passes. The database, the bus and the record must outlive the controller.
    void Initialize(const TasksDatabase& database, engine::SignalBus* bus, LevelData& levelData);

    engine::Event<const TaskContexts&>& OnTaskActivate() override { return m_onTaskActivate; }
    engine::Event<const TaskContexts&>& OnTasksComplete() override { return m_onTasksComplete; }
    bool TryGetTaskComplete(std::int32_t id, bool& complete) const override;

    /// Every task, in order.
    const std::vector<std::unique_ptr<Task>>& Tasks() const { return m_tasks; }
    /// The task `id`, or null.
    Task* TryGetTask(std::int32_t id) const;
    /// Throw `std::out_of_range` for an ID that has no task.
    const TaskContext& GetContext(std::int32_t id) const;
    const std::vector<TaskObjectiveContext>& GetObjectivesState(std::int32_t id) const;

    /// Fills the task's progress, completes it, runs both passes and announces it.
    void ForceSetComplete(Task& task);
    /// Activates the task `id` at once (nothing for an unknown ID).
    void ForceActivateTask(std::int32_t id);
    /// Both passes.
    void PostTasksUpdate();
    /// Completes the matching tasks without filling progress and raises `OnTasksComplete` for them: no
    /// passes, no analytics.
    void ForceSetComplete(const std::function<bool(const Task&)>& predicate);

    /// Activation pass: a `NotAvailable` or `Background` task whose required tasks are all complete
    /// becomes `InProgress`. A required ID without a task counts as not complete.
    void CheckTasksComplete();
    /// Background pass: a `NotAvailable` task with background prerequisites that have all started
    /// becomes `Background`.
    void CheckForBackground();

    void OnEvent(const TaskEventSignal& signal);
    /// Game events do not advance tasks.
    void OnGameEvent(const GameEventSignal& signal);
    void OnDebugSignal(const DebugSignal& signal);

    void OnUpdate() override;
    void OnApplicationPause(bool paused) override;

    template <class V>
    void VisitFields(V& v) {
        BaseController::VisitFields(v);
    }

protected:
    void InjectDependencies(engine::Container& container) override;
    void Initialize() override;

private:
    void LoadFromSaveOrDefault();
    void AddTask(std::unique_ptr<Task> task);
    void OnTaskStateChanged(Task& task, TaskState previous);
    void ActivateTaskInternal(Task& task);
    void BackgroundTaskInternal(Task& task);
    void InvokeStateEvents(const std::vector<Task*>& tasks);
    void Save();
    void SendStartAnalytics(const Task& task) const;
    void SendCompleteAnalytics(const Task& task) const;
    bool AllComplete(const std::vector<std::int32_t>& ids, bool startedCounts) const;

    engine::Ref<const TasksDatabase> m_tasksDatabase;
    // Owned by the scene container, which outlives every level.
    engine::SignalBus* m_signalBus = nullptr;
    // Owned by the level controller, which keeps each level record on the heap for as long as it lives
    // and unloads the level before it goes.
    LevelData* m_levelData = nullptr;
    bool m_initialized = false;
    std::vector<std::unique_ptr<Task>> m_tasks;
    std::unordered_map<std::int32_t, Task*> m_byId;
    std::vector<engine::Subscription> m_subscriptions;
    engine::Event<const TaskContexts&> m_onTaskActivate;
    engine::Event<const TaskContexts&> m_onTasksComplete;
};

}  // namespace Quellar::Scripts
