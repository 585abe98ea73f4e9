// The pilot's experience level: watches the XP counter, levels up at the table's thresholds and keeps
// level tasks in step with the level reached.
#include "game/Player/PlayerLevelController.h"

#include <string>

#include "engine/di/SignalBus.h"
#include "framework/GameResources/IntGameResource.h"
#include "framework/Saves/GameSave.h"
#include "game/Controllers/LogEventController.h"
#include "game/Controllers/PlatformServicesAdapter.h"
#include "game/Controllers/SignalController.h"
#include "game/GameResources/GameResourcesController.h"
#include "game/Tasks/TaskController.h"
#include "game/Tasks/TaskObjectiveContext.h"
#include "game/Upgrades/PlayerData.h"
#include "game/Upgrades/UpgradeController.h"

namespace Quellar::Scripts {

// Turns the wallet's XP counter into pilot levels. Initialize copies the saved level into the
// observable level and subscribes: XP changes go to OnXpChanged, level changes are written back to
// the record and saved, and task activations or level changes re-check the tasks that wait for a
// level. Table lookups start from the record's Level, so it has to be up to date before the next
// row is read. The table, the wallet and the container behind Record come from injection, so
// set-up has to follow it.
void PlayerLevelController::InjectDependencies(engine::Container& container) {
    BaseController::InjectDependencies(container);
    m_playerLevelConfig.Reset(container.TryResolve<PlayerLevelConfig>());
    m_gameResourcesController.Reset(container.TryResolve<GameResourcesController>());
    m_signalController.Reset(container.TryResolve<SignalController>());
    m_taskController.Reset(container.TryResolve<Scripts::TaskController>());
    m_upgradeController.Reset(container.TryResolve<Scripts::UpgradeController>());
}

// Looks the record up again on each call instead of keeping a pointer. The result is null without
// a container or a bound record, so callers have to test it.
PlayerData* PlayerLevelController::Record() const {
    engine::Container* container = DiContainer.Get();
    return container ? container->TryResolve<PlayerData>() : nullptr;
}

// Starts from the record's level, not the observable one, and gives a default-built row when the
// table or the record is missing.
PlayerLevelContext PlayerLevelController::GetNextLevelContext() const {
    const PlayerLevelConfig* table = m_playerLevelConfig.Get();
    const PlayerData* record = Record();
    return table && record ? table->GetNextLevelContext(record->Level) : PlayerLevelContext{};
}

void PlayerLevelController::Initialize() {
    BaseController::Initialize();
    PlayerData* record = Record();
    const PlayerLevelConfig* table = m_playerLevelConfig.Get();
    // Leaving here skips the subscriptions below, so the level stays at 0 and XP gains change
    // nothing.
    if (!record || !table) {
        Log(std::string("No ") + (record ? "player level table" : "player record") +
                " is bound; the player level stays off",
            m_logColor, Corvane::LogLevel::Error);
        return;
    }
    std::int32_t level = record->Level;
    // The last row counts as the highest level, so the table has to be in ascending order: with a
    // last row of 10, a saved 14 becomes 10. The empty test comes first because an empty table has
    // no last row to read.
    if (!table->Costs().empty() && level > table->Costs().back().Level) {
        // A level the table does not know (a broken save): play on from its last row.
        const std::int32_t last = table->Costs().back().Level;
        Log("The saved player level " + std::to_string(level) + " is beyond the level table; it is set to " +
                std::to_string(last),
            m_logColor, Corvane::LogLevel::Warning);
        level = last;
        record->Level = last;
    }
    m_levelInternal.SetValue(level);
    // Has to follow the clamp, since the lookup starts from record->Level.
    m_nextLevelContext = GetNextLevelContext();

    // The callbacks hold this Ref and test it when called, so a late notification does nothing
    // once the component is gone.
    engine::Ref<PlayerLevelController> self(this);
    m_levelInternal
        .Subscribe([self](const std::int32_t& value) {
            if (PlayerLevelController* controller = self.Get()) {
                controller->OnLevelChanged(value);
            }
        })
        .AddTo(*this);

    if (GameResourcesController* wallet = m_gameResourcesController.Get()) {
        wallet->GetResource(CurrencyType::XP)
            .SubscribeAmountChanged([self](const Corvane::GameResourceEventArgs<std::int32_t>& args) {
                if (PlayerLevelController* controller = self.Get()) {
                    controller->OnXpChanged(args);
                }
            })
            .AddTo(*this);
    }

    if (Scripts::TaskController* tasks = m_taskController.Get()) {
        tasks->OnTaskActivate()
            .Subscribe([self](const ITaskEvents::TaskContexts& contexts) {
                if (PlayerLevelController* controller = self.Get()) {
                    controller->OnNewTask(contexts);
                }
            })
            .AddTo(*this);
        // Catches levels reached before this set-up: a saved level of 5 completes an open task for
        // level 4.
        ValidateLevelTasks(m_levelInternal.Value());
        m_levelInternal
            .Subscribe([self](const std::int32_t& value) {
                if (PlayerLevelController* controller = self.Get()) {
                    controller->ValidateLevelTasks(value);
                }
            })
            .AddTo(*this);
    }
}

void PlayerLevelController::OnLevelChanged(std::int32_t level) {
    PlayerData* record = Record();
    if (!record) {
        return;
    }
    record->Level = level;
    // The upgrade controller does the saving when it holds this very object, hence the comparison
    // of addresses; a record from elsewhere is saved directly.
    if (Scripts::UpgradeController* upgrades = m_upgradeController.Get();
        upgrades && &upgrades->GetPlayerData() == record) {
        upgrades->Save();
    } else {
        Corvane::GameSave::Save(*record);
    }
}

void PlayerLevelController::OnXpChanged(const Corvane::GameResourceEventArgs<std::int32_t>& args) {
    const PlayerLevelConfig* table = m_playerLevelConfig.Get();
    const PlayerData* record = Record();
    if (!table || !record) {
        return;
    }
    const auto [can, context] = table->CanUnlockLevel(record->Level, args.PostActionAmount);
    if (!can) {
        return;
    }
    // Notifies OnLevelChanged, which writes the level to the record. The next line reads it from
    // there, so in the opposite order it would return the row just reached.
    m_levelInternal.SetValue(context.Level);
    m_nextLevelContext = GetNextLevelContext();
    // Experience counts per level: the rest of this gain is dropped, and the reset comes back here
    // with 0 (a level-up again only when the next row asks for no experience).
    args.Resource.Set(0);
    SendLevelUp(record->Level);
}

void PlayerLevelController::SendLevelUp(std::int32_t level) {
    SignalController* signals = m_signalController.Get();
    // Without a signal controller or a bus the task signal is skipped, but the design event below
    // is still sent.
    if (engine::SignalBus* bus = signals ? signals->SignalBus() : nullptr) {
        TaskEventSignal signal;
        signal.Context.Type = ObjectiveType::Reach;
        signal.Context.EntityGroup = EntityGroup::Level;
        signal.Context.EntityID = level;
        signal.Context.Amount = 1.0f;
        signal.Context.ProgressSettings = ProgressSettings{};
        bus->Fire(signal);
    }
    PlatformServicesAdapter::SendDesignEvent(
        LogEventController::ChainDesignEvent(LogEventController::DesignEventType::Player,
                                             LogEventController::Category::Level, std::to_string(level)));
}

void PlayerLevelController::OnNewTask(const ITaskEvents::TaskContexts& contexts) {
    (void)contexts;
    // The level is the same as before, so the notification has to be forced. It re-runs the
    // level's subscribers, which checks the new tasks and also saves the record again.
    m_levelInternal.SetValueAndForceNotify(m_levelInternal.Value());
}

void PlayerLevelController::ValidateLevelTasks(std::int32_t level) {
    Scripts::TaskController* tasks = m_taskController.Get();
    if (!tasks) {
        return;
    }
    // By index: completing a task announces activations, which come back here before this pass ends.
    for (std::size_t i = 0; i < tasks->Tasks().size(); ++i) {
        Task& task = *tasks->Tasks()[i];
        // Completed tasks are passed over, so repeated passes leave them alone. The empty test
        // guards the MainObjective call below.
        if (task.Objectives().empty() || task.Complete()) {
            continue;
        }
        const TaskObjectiveContext& objective = task.MainObjective();
        // EntityID holds the level to reach; comparing with >= also completes tasks for levels
        // passed earlier.
        if (objective.EntityGroup == EntityGroup::Level && level >= objective.EntityID) {
            tasks->ForceSetComplete(task);
        }
    }
}

}  // namespace Quellar::Scripts
