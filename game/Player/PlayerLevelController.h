// The pilot's experience level: watches the XP counter, levels up at the table's thresholds and keeps
// level tasks in step with the level reached.
#pragma once

#include <cstdint>

#include "engine/base/Object.h"
#include "engine/reactive/Property.h"
#include "framework/Controllers/BaseController.h"
#include "framework/GameResources/IGameResource.h"
#include "game/Levels/PlayerLevelConfig.h"
#include "game/Tasks/ITaskEvents.h"

namespace Quellar::Scripts {

class GameResourcesController;
class SignalController;
class TaskController;
class UpgradeController;
struct PlayerData;

/// A component of the saucer, bound by its installer. Injection resolves the level table
/// (`PlayerLevelConfig`), the wallet, the signal controller, the saved `PlayerData` and, when the level
/// has one, the `TaskController`, then sets up:
/// - the level starts at `PlayerData.Level` (a saved level beyond the table's last row is clamped to
///   that row) and every value of it, the first included, is written to the record and saved;
/// - when the XP counter reaches the next row's `RequiredXP`, the level rises by one, XP starts again
///   from 0, a {`Reach`, `Level`, new level, 1} task signal is fired and the design event
///   "Player:Level:N" is sent. One gain never raises the level by more than one;
/// - every level task (first objective in the `Level` group) not yet complete whose level has been
///   reached is completed, at set-up, on each level change and on each task activation.
class PlayerLevelController : public Corvane::BaseController {
public:
    using ContainerInterfaces = engine::AddInterfaces<Corvane::BaseController>;

    /// The current level (read-only).
    const engine::Property<std::int32_t>& Level() const { return m_levelInternal; }
    /// The row of the level after the current one (the last row at the table's end).
    const PlayerLevelContext& NextPlayerLevelContext() const { return m_nextLevelContext; }
    /// The table's row after the saved level.
    PlayerLevelContext GetNextLevelContext() const;

    void InjectDependencies(engine::Container& container) override;

    template <class V>
    void VisitFields(V& v) {
        BaseController::VisitFields(v);
    }

protected:
    void Initialize() override;

private:
    PlayerData* Record() const;
    void OnLevelChanged(std::int32_t level);
    void OnXpChanged(const Corvane::GameResourceEventArgs<std::int32_t>& args);
    void OnNewTask(const ITaskEvents::TaskContexts& contexts);
    void ValidateLevelTasks(std::int32_t level);
    void SendLevelUp(std::int32_t level);

    engine::Ref<PlayerLevelConfig> m_playerLevelConfig;
    engine::Ref<GameResourcesController> m_gameResourcesController;
    engine::Ref<SignalController> m_signalController;
    engine::Ref<Scripts::TaskController> m_taskController;
    engine::Ref<Scripts::UpgradeController> m_upgradeController;
    engine::Property<std::int32_t> m_levelInternal{0};
    PlayerLevelContext m_nextLevelContext;
};

}  // namespace Quellar::Scripts
