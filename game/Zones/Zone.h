// One registered zone of a level: its saved record, its unlock rule and its events.
#pragma once

#include <functional>

#include "engine/base/Object.h"
#include "engine/reactive/Event.h"
#include "engine/reactive/Subscription.h"
#include "game/Tasks/ITaskEvents.h"
#include "game/Zones/ZoneData.h"

namespace Quellar::Scripts {

class TaskController;
struct GameEventSignal;

/// A zone works on its record where the record lives (an entry of the level's `ZonesData`, which must
/// outlive the zone). While `Locked` it counts its required tasks as the task controller completes them;
/// once all are counted it turns `Unlocked` and calls the unlock callback.
class Zone : public engine::Object {
public:
    using Callback = std::function<void(Zone&)>;

    /// Keeps `record` (a fresh one or a saved one), overwrites its `Context` with `context`, and listens
    /// to the task controller's completions until disposed. `tasks` must outlive the zone or be null.
    Zone(ZoneData& record, const ZoneContext& context, TaskController* tasks, Callback onUnlocked);
    ~Zone() override;
    Zone(const Zone&) = delete;
    Zone& operator=(const Zone&) = delete;

    const ZoneData& Data() const { return *m_data; }
    ZoneState State() const { return m_data->State; }
    const ZoneContext& Context() const { return m_data->Context; }

    /// Raised with the zone after every `SetState`.
    engine::Event<Zone&>& OnStateChanged() { return m_onStateChanged; }
    /// Raised with the zone on every tasks-complete event heard while locked.
    engine::Event<Zone&>& OnProgressChanged() { return m_onProgressChanged; }

    /// While locked: counts the required tasks among `contexts`, reports progress (even when nothing was
    /// counted) and refreshes.
    void OnTaskComplete(const ITaskEvents::TaskContexts& contexts);
    /// Unlocks (and calls the unlock callback) when every required task is counted, whatever the state.
    void Refresh();
    /// Counts the required tasks the task controller already has in state `Complete`.
    void RefreshTasks();

    /// Stores the state, then raises `OnStateChanged`.
    void SetState(ZoneState state);
    void Unlock() { SetState(ZoneState::Unlocked); }
    void Activate() { SetState(ZoneState::Active); }
    /// Game events change nothing in a zone.
    void OnGameEvent(const GameEventSignal& signal);
    /// Stops listening to the task controller.
    void Dispose();

private:
    ZoneData* m_data;
    Callback m_onUnlocked;
    // The level's task controller, which the level container keeps for as long as the zone controller.
    engine::Ref<TaskController> m_taskController;
    engine::Subscription m_tasksComplete;
    engine::Event<Zone&> m_onStateChanged;
    engine::Event<Zone&> m_onProgressChanged;
};

}  // namespace Quellar::Scripts
