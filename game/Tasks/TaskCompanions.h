// The small parts beside a level's task controller: the all-complete game event, the reset of a replayed
// expedition's tasks, and the completion of expedition tasks whose expedition is already done.
#pragma once

#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "framework/Controllers/BaseController.h"

namespace engine {
class SignalBus;
}

namespace Quellar::Scripts {

class TaskController;
class LevelsController;
struct SublevelContext;

/// Fires `GameEventSignal` {`GlobalTasksCompleted`} when every task of the level is `Complete` or
/// `RewardIssued`: once at injection and after every completion announcement (a level without tasks
/// fires it at once).
class GlobalTaskEventProvider : public engine::Component {
public:
    void InjectDependencies(engine::Container& container) override;
    void OnInjected() override;
    /// The injection method.
    void Initialize(TaskController& taskController, engine::SignalBus& signalBus);

    template <class V>
    void VisitFields(V&) {}

private:
    void Check();

    engine::Ref<TaskController> m_taskController;
    // Owned by the scene container, which outlives the level.
    engine::SignalBus* m_signalBus = nullptr;
};

/// In an expedition's container: every task not listed in `TasksToNotReset` starts again (progress
/// cleared, initial state back), then the activation and background passes run.
class TaskDataResetController : public Corvane::BaseController {
public:
    using ContainerInterfaces = engine::AddInterfaces<Corvane::BaseController>;

    void InitializeTasks(TaskController& taskController, const SublevelContext& sublevelContext);

    template <class V>
    void VisitFields(V& v) {
        BaseController::VisitFields(v);
    }

protected:
    void Initialize() override;
};

/// Completes (progress filled, nothing announced) every unfinished task whose main objective is
/// `CompleteExpedition` of an expedition of the current level that is already complete.
class SublevelTaskChecker : public engine::Component {
public:
    void InjectDependencies(engine::Container& container) override;
    void OnInjected() override;
    void Initialize(TaskController& taskController, LevelsController& levelsController);

    template <class V>
    void VisitFields(V&) {}

private:
    engine::Ref<TaskController> m_taskController;
    engine::Ref<LevelsController> m_levelsController;
};

}  // namespace Quellar::Scripts
