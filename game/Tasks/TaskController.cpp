// The owner of a level's tasks.
#include "game/Tasks/TaskController.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/Scene.h"
#include "game/Controllers/GameEvent.h"
#include "game/Controllers/PlatformServicesAdapter.h"
#include "game/Controllers/SignalController.h"
#include "game/Levels/LevelData.h"
#include "game/Levels/SaveSignal.h"
#include "game/Utils/DebugSignal.h"

namespace Quellar::Scripts {

namespace {

// Loads a level's tasks from the save and the database, then moves them along as signals arrive. A
// signal goes to every task first; the activation and background passes then start what the
// completions have unlocked, and only after that are the completions announced and reported to
// analytics. Progress lives in the level record itself, so saving here means firing a request on
// the bus. The bus is optional: without it the tasks load and the passes run, but no signal comes
// in and no save is requested.
const engine::Color TasksColor{0.55f, 0.85f, 0.35f, 1.0f};
constexpr const char* World = "World_1";

bool IsDone(TaskState state) {
    return state == TaskState::Complete || state == TaskState::RewardIssued;
}

// `Background` does not count as started, so one background task cannot pull another into the
// background.
bool HasStarted(TaskState state) {
    return state == TaskState::InProgress || IsDone(state);
}

}  // namespace

void TaskController::InjectDependencies(engine::Container& container) {
    BaseController::InjectDependencies(container);
    m_tasksDatabase.Reset(container.TryResolve<TasksDatabase>());
    m_levelData = container.TryResolve<LevelData>();
    const SignalController* signals = container.TryResolve<SignalController>();
    // A `SignalController` decides alone, even when its bus is null; the container's own bus is
    // used only where there is no such controller.
    m_signalBus = signals ? signals->SignalBus() : container.TryResolve<engine::SignalBus>();
}

void TaskController::Initialize() {
    BaseController::Initialize();
    if (!m_tasksDatabase || !m_levelData) {
        Log(std::string("No ") + (m_levelData ? "TasksDatabase" : "LevelData") +
                " is bound in the level's container: the level runs without tasks",
            TasksColor, Corvane::LogLevel::Warning);
        return;
    }
    Initialize(*m_tasksDatabase.Get(), m_signalBus, *m_levelData);
}

void TaskController::Initialize(const TasksDatabase& database, engine::SignalBus* bus, LevelData& levelData) {
    if (m_initialized) {
        throw std::logic_error("TaskController::Initialize: the tasks are loaded already");
    }
    m_initialized = true;
    m_tasksDatabase.Reset(&database);
    m_signalBus = bus;
    m_levelData = &levelData;
    // Loaded before the subscriptions, so the first signal finds the full list.
    LoadFromSaveOrDefault();
    if (m_signalBus) {
        engine::Ref<TaskController> self(this);
        if (m_signalBus->IsDeclared<TaskEventSignal>()) {
            m_signalBus
                ->Subscribe<TaskEventSignal>([self](const TaskEventSignal& signal) {
                    if (TaskController* controller = self.Get()) {
                        controller->OnEvent(signal);
                    }
                })
                .AddTo(*this);
        }
        if (m_signalBus->IsDeclared<GameEventSignal>()) {
            m_signalBus
                ->Subscribe<GameEventSignal>([self](const GameEventSignal& signal) {
                    if (TaskController* controller = self.Get()) {
                        controller->OnGameEvent(signal);
                    }
                })
                .AddTo(*this);
        }
        if (m_signalBus->IsDeclared<DebugSignal>()) {
            m_signalBus
                ->Subscribe<DebugSignal>([self](const DebugSignal& signal) {
                    if (TaskController* controller = self.Get()) {
                        controller->OnDebugSignal(signal);
                    }
                })
                .AddTo(*this);
        }
    }
    CheckTasksComplete();
    CheckForBackground();
}

void TaskController::LoadFromSaveOrDefault() {
    const TasksDatabase& database = *m_tasksDatabase.Get();
    TasksData& data = m_levelData->Tasks();
    const std::size_t saved = data.Data.size();
    // A task keeps the index of its record, so records are skipped, never erased or moved. With 4,
    // 9, 4 saved and 4, 7 in the database, 4 takes entry 0, 9 and the second 4 are passed over,
    // and 7 is appended as entry 3.
    for (std::size_t index = 0; index < saved; ++index) {
        const std::int32_t id = data.Data[index].ID;
        TaskContext context;
        if (!database.TryGetTask(id, context)) {
            // The record stays in the save as it is; only this run leaves it out.
            Log(fmt::format("The saved task {} is not in the task database '{}': skipped", id,
                            database.SetName()),
                TasksColor, Corvane::LogLevel::Warning);
            continue;
        }
        if (m_byId.contains(id)) {
            Log(fmt::format("The task {} is saved twice: the later record is skipped", id), TasksColor,
                Corvane::LogLevel::Warning);
            continue;
        }
        auto task = std::make_unique<Task>(data, index);
        // The database's definition replaces the saved one; the record's state and matching
        // progress carry over.
        task->SetContext(std::move(context));
        AddTask(std::move(task));
    }
    for (const TaskContext& context : database.Tasks()) {
        // `AddTask` registers each ID at once, so this also drops a repeat inside the database.
        if (m_byId.contains(context.ID)) {
            continue;
        }
        // Growing the list may move every record in memory; the tasks made so far survive it
        // because they hold an index, not a reference.
        data.Data.emplace_back(context);
        AddTask(std::make_unique<Task>(data, data.Data.size() - 1));
    }
    // Checked after both loops, since a task may wait for one that is loaded later.
    for (const std::unique_ptr<Task>& task : m_tasks) {
        for (const auto* ids :
             {&task->Context().RequiredTasks(), &task->Context().BackgroundRequiredTasks()}) {
            for (const std::int32_t id : *ids) {
                if (!m_byId.contains(id)) {
                    Log(fmt::format(
                            "The task {} waits for the task {}, which does not exist: it never starts",
                            task->Data().ID, id),
                        TasksColor, Corvane::LogLevel::Warning);
                }
            }
        }
    }
}

void TaskController::AddTask(std::unique_ptr<Task> task) {
    // The task lives no longer than the controller: the subscription ends with it.
    engine::Ref<TaskController> self(this);
    engine::Subscription dropped =
        task->OnStateChanged().Subscribe([self](Task& changed, TaskState previous) {
            if (TaskController* controller = self.Get()) {
                controller->OnTaskStateChanged(changed, previous);
            }
        });
    (void)dropped.TakeDisposer();
    // The raw pointer is taken before the move and stays valid, because the vector moves only the
    // owning pointers when it grows.
    m_byId.emplace(task->Data().ID, task.get());
    m_tasks.push_back(std::move(task));
}

bool TaskController::TryGetTaskComplete(std::int32_t id, bool& complete) const {
    const Task* task = TryGetTask(id);
    // Written on every call: false together with a true return means the task exists but is
    // unfinished.
    complete = task && task->Complete();
    return task != nullptr;
}

Task* TaskController::TryGetTask(std::int32_t id) const {
    const auto found = m_byId.find(id);
    return found == m_byId.end() ? nullptr : found->second;
}

const TaskContext& TaskController::GetContext(std::int32_t id) const {
    if (const Task* task = TryGetTask(id)) {
        return task->Context();
    }
    throw std::out_of_range("TaskController: no task " + std::to_string(id));
}

const std::vector<TaskObjectiveContext>& TaskController::GetObjectivesState(std::int32_t id) const {
    if (const Task* task = TryGetTask(id)) {
        return task->ObjectivesStatus();
    }
    throw std::out_of_range("TaskController: no task " + std::to_string(id));
}

void TaskController::ForceSetComplete(Task& task) {
    task.ForceSetCompleteWithFill();
    // The passes come before the announcement, so a listener to `OnTasksComplete` finds the tasks
    // unlocked by this one already started.
    CheckTasksComplete();
    CheckForBackground();
    InvokeStateEvents({&task});
}

void TaskController::ForceActivateTask(std::int32_t id) {
    if (Task* task = TryGetTask(id)) {
        // Required tasks are not checked, but the event, the save request and the analytics are
        // the same as in the activation pass.
        ActivateTaskInternal(*task);
    }
}

void TaskController::PostTasksUpdate() {
    CheckTasksComplete();
    CheckForBackground();
}

void TaskController::ForceSetComplete(const std::function<bool(const Task&)>& predicate) {
    TaskContexts contexts;
    for (const std::unique_ptr<Task>& task : m_tasks) {
        if (predicate(*task)) {
            task->ForceSetComplete();
            contexts.push_back(task->Context());
        }
    }
    if (!contexts.empty()) {
        // One event after the loop, so listeners see all the matching tasks complete. Tasks that
        // wait for them start at a later pass, such as `PostTasksUpdate`.
        m_onTasksComplete.Invoke(contexts);
    }
}

bool TaskController::AllComplete(const std::vector<std::int32_t>& ids, bool startedCounts) const {
    // An empty list gives true: a task with no required tasks starts on the first activation pass,
    // while the background pass rules out empty lists itself.
    return std::all_of(ids.begin(), ids.end(), [this, startedCounts](std::int32_t id) {
        const Task* task = TryGetTask(id);
        return task && (startedCounts ? HasStarted(task->State()) : IsDone(task->State()));
    });
}

void TaskController::CheckTasksComplete() {
    for (std::size_t i = 0; i < m_tasks.size(); ++i) {
        Task& task = *m_tasks[i];
        const TaskState state = task.State();
        // `Background` is included so that a task already counting progress can become
        // `InProgress`. A task started here is not yet done, so by itself it unlocks nothing else
        // in this pass.
        if ((state == TaskState::NotAvailable || state == TaskState::Background) &&
            AllComplete(task.Context().RequiredTasks(), false)) {
            ActivateTaskInternal(task);
        }
    }
}

void TaskController::CheckForBackground() {
    for (std::size_t i = 0; i < m_tasks.size(); ++i) {
        Task& task = *m_tasks[i];
        const std::vector<std::int32_t>& required = task.Context().BackgroundRequiredTasks();
        // Callers run this after the activation pass, so tasks just started count. If 2 lists 1 in
        // both requirement lists, 1 going `InProgress` puts 2 in `Background`, where it already
        // counts progress; 1 becoming complete then makes 2 `InProgress`.
        if (task.State() == TaskState::NotAvailable && !required.empty() && AllComplete(required, true)) {
            BackgroundTaskInternal(task);
        }
    }
}

void TaskController::ActivateTaskInternal(Task& task) {
    task.SetState(TaskState::InProgress);
    m_onTaskActivate.Invoke(TaskContexts{task.Context()});
    Save();
    SendStartAnalytics(task);
}

void TaskController::BackgroundTaskInternal(Task& task) {
    // `OnTaskActivate` is not raised here; it waits until the task becomes `InProgress`.
    task.SetState(TaskState::Background);
    Save();
    SendStartAnalytics(task);
}

void TaskController::OnEvent(const TaskEventSignal& signal) {
    // Local to this signal: a listener may send another signal while this one is handled.
    std::vector<Task*> completed;
    for (std::size_t i = 0; i < m_tasks.size(); ++i) {
        // Each task gets the signal before the passes run, so a task they unlock does not count
        // the same signal, whereas one already in `Background` can.
        m_tasks[i]->OnTaskEvent(signal, [&completed](Task& done) { completed.push_back(&done); });
    }
    if (completed.empty()) {
        return;
    }
    CheckTasksComplete();
    CheckForBackground();
    InvokeStateEvents(completed);
}

void TaskController::OnGameEvent(const GameEventSignal& signal) {
    (void)signal;
}

void TaskController::OnDebugSignal(const DebugSignal& signal) {
    const bool all = signal.DebugCommand == Command::CompleteAllTasks;
    if (!all && signal.DebugCommand != Command::CompleteActiveTasks) {
        return;
    }
    std::vector<Task*> forced;
    for (const std::unique_ptr<Task>& task : m_tasks) {
        // Judged before the passes, so tasks they start are not completed as well;
        // `CompleteActiveTasks` leaves `Background` tasks alone.
        if (all || task->State() == TaskState::InProgress) {
            task->ForceSetComplete();
            forced.push_back(task.get());
        }
    }
    CheckTasksComplete();
    CheckForBackground();
    InvokeStateEvents(forced);
}

void TaskController::InvokeStateEvents(const std::vector<Task*>& tasks) {
    // The event carries copies gathered beforehand, so all completions of one signal arrive
    // together in a single list.
    TaskContexts contexts;
    contexts.reserve(tasks.size());
    for (const Task* task : tasks) {
        contexts.push_back(task->Context());
    }
    m_onTasksComplete.Invoke(contexts);
    for (const Task* task : tasks) {
        SendCompleteAnalytics(*task);
    }
}

void TaskController::OnTaskStateChanged(Task& task, TaskState previous) {
    (void)previous;
    // `Task::GetReward` works on the task alone; this event is how the controller learns of it and
    // requests a save. Starts request their own.
    if (task.State() == TaskState::RewardIssued) {
        Save();
    }
}

void TaskController::Save() {
    if (m_signalBus && m_signalBus->IsDeclared<SaveSignal>()) {
        m_signalBus->Fire(SaveSignal{SaveSignal::Type::Tasks});
    }
}

void TaskController::SendStartAnalytics(const Task& task) const {
    PlatformServicesAdapter::SendProgressionEvent(engine::ProgressionStatus::Start, World,
                                                  fmt::format("Level_{0}", m_levelData->ID),
                                                  fmt::format("Task_{0}", task.Context().ID));
}

void TaskController::SendCompleteAnalytics(const Task& task) const {
    // The tracker's design events carry no value here, so the task's elapsed time is not sent.
    PlatformServicesAdapter::SendDesignEvent(
        fmt::format("Tasks:Complete:Level_{0}:Task_{1}", m_levelData->ID, task.Context().ID));
    PlatformServicesAdapter::SendProgressionEvent(engine::ProgressionStatus::Complete, World,
                                                  fmt::format("Level_{0}", m_levelData->ID),
                                                  fmt::format("Task_{0}", task.Context().ID));
}

void TaskController::OnUpdate() {
    const float delta = GetScene().GetTime().DeltaTime();
    for (const std::unique_ptr<Task>& task : m_tasks) {
        // Tasks in every state tick, finished ones included.
        task->Tick(delta);
    }
}

void TaskController::OnApplicationPause(bool paused) {
    // Progress and elapsed time change without a save request of their own, so the pause asks for
    // one; resuming does not.
    if (paused) {
        Save();
    }
}

}  // namespace Quellar::Scripts
