// Follows the task the HUD shows, for the strips that show what that task still needs.
#pragma once

#include <functional>

#include "engine/base/Object.h"
#include "engine/reactive/Subscription.h"

namespace Corvane {
class UIController;
}

namespace Quellar::Scripts {

class Task;
class TopTaskPanel;

/// Waits (a frame at a time, through `Update`) for the level's `TopTaskPanel`, then takes each task it
/// shows that is in progress with a main objective and that `Accepts` names as its own. While that task
/// is in progress `Show` is called on each of its state changes (the owner keeps one strip open); when it
/// completes, `Hide` runs, the task is forgotten and the shown task is looked at again. `Forget` does the
/// same at the owner's request (the level hiding its panels). Held by value in its owner, which it checks
/// through `owner` before every callback; the owner calls `Dispose` when it is destroyed.
class TopTaskFollower {
public:
    struct Hooks {
        std::function<bool(Task&)> Accepts;
        std::function<void(Task&)> Show;
        std::function<void()> Hide;
    };

    void Start(engine::Object& owner, Corvane::UIController* ui, Hooks hooks);
    void Update();
    void Forget();
    void Dispose();
    Task* Tracked() const { return m_task.Get(); }

private:
    void OnPanelInitialized();
    void FindNextTask();
    void HandleState();
    bool OwnerAlive() const { return m_owner.Get() != nullptr; }

    engine::Ref<engine::Object> m_owner;
    engine::Ref<Corvane::UIController> m_uiController;
    engine::Ref<TopTaskPanel> m_taskPanel;
    engine::Ref<Task> m_task;
    Hooks m_hooks;
    engine::Subscription m_taskState;
    engine::Subscription m_elementShown;
    bool m_waitingForTaskPanel = false;
};

}  // namespace Quellar::Scripts
