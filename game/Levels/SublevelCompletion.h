// The parts of an expedition that decide when it is complete.
#pragma once

#include <vector>

#include "engine/reactive/Subscription.h"
#include "game/Tasks/ITaskEvents.h"
#include "framework/Controllers/BaseController.h"
#include "game/Levels/LevelsConfig.h"

namespace Corvane {
class UIController;
}

namespace Quellar::Scripts {

struct LevelData;
class LevelsController;
class SublevelWinButtonPanel;

/// Whether every required task of the expedition is complete; a task the controller does not know counts
/// as complete.
bool AreRequiredTasksComplete(const ITaskEvents& tasks, const std::vector<std::int32_t>& required);

/// In an expedition: once injected it checks at once, again on every task completion, and then sends the
/// expedition-start event (so an expedition already complete at load sends its complete event first).
/// The check, while no win button is open: when every required task is complete, the expedition's
/// record becomes `Complete`, the win button opens and the expedition-complete event goes out. Outside an
/// expedition (no `SublevelContext` bound) it does nothing.
class SublevelCompleteListener : public engine::Component {
public:
    void InjectDependencies(engine::Container& container) override;
    void OnInjected() override;

    template <class V>
    void VisitFields(V&) {}

private:
    void Check();

    bool m_inSublevel = false;
    SublevelContext m_context;
    engine::Ref<ITaskEvents> m_taskController;
    // The expedition's record: held on the heap by the level controller's record, which never drops a
    // record while the game runs.
    LevelData* m_levelData = nullptr;
    engine::Ref<Corvane::UIController> m_uiController;
    engine::Ref<LevelsController> m_levelsController;
    engine::Ref<SublevelWinButtonPanel> m_panel;
};

/// In an expedition: while its record is not `Complete`, checks at once and on every task activation,
/// and marks it `Complete` when every required task the controller knows is complete. Opens nothing.
class SublevelCompleteChecker : public Corvane::BaseController {
public:
    using ContainerInterfaces = engine::AddInterfaces<Corvane::BaseController>;

    template <class V>
    void VisitFields(V& v) {
        BaseController::VisitFields(v);
    }

protected:
    void InjectDependencies(engine::Container& container) override;
    void Initialize() override;

private:
    void Check();

    bool m_inSublevel = false;
    SublevelContext m_context;
    engine::Ref<ITaskEvents> m_taskController;
    // As for the listener.
    LevelData* m_levelData = nullptr;
};

}  // namespace Quellar::Scripts
