// A bare level for the zone tests: the scene services of the level tests over the bundled content, a
// task controller with tasks made in code, a zone database, and the level record they share.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "game/Controllers/SignalController.h"
#include "game/Entities/EntitiesDatabase.h"
#include "game/GameResources/GameResourcesConfig.h"
#include "game/GameResources/GameResourcesController.h"
#include "game/Levels/LevelData.h"
#include "game/Levels/LevelsFixture.h"
#include "game/Levels/SaveSignal.h"
#include "game/Tasks/TaskController.h"
#include "game/Tasks/TasksDatabase.h"
#include "game/Zones/ZoneController.h"
#include "game/Zones/ZoneInstaller.h"

namespace Quellar::Scripts::zonestests {

/// A zone of the database: its ID, default state and required tasks.
inline ZoneContext MakeZone(std::int32_t id, std::vector<std::int32_t> required,
                            ZoneState defaultState = ZoneState::Locked) {
    ZoneContext context;
    context.ID = id;
    context.DefaultState = defaultState;
    context.SetRequiredTasks(std::move(required));
    return context;
}

class ZonesFixture : public levelstests::LevelsFixture {
protected:
    static constexpr std::int32_t kLevel = 3;

    ZonesFixture() {
        const char* root = std::getenv("QUELLAR_CONTENT_DIR");
        m_contentRoot =
            root ? std::filesystem::path(root) : std::filesystem::path(QUELLAR_SOURCE_DIR) / "content";
        m_configAddress = "levels/levels_config";
    }
    // The scene goes before the records and databases its controllers point into.
    ~ZonesFixture() override { Stop(); }

    engine::SignalBus& Bus() { return *m_run->Container.Resolve<SignalController>().SignalBus(); }

    /// Task `id`: collect `amount` of the object whose entity ID is `id`, in progress unless told.
    static TaskContext MakeTask(std::int32_t id, std::vector<CurrencyWithAmount> rewards = {},
                                TaskState initial = TaskState::InProgress,
                                std::vector<std::int32_t> required = {}, float amount = 1.0f) {
        TaskContext context;
        context.ID = id;
        context.Metadata.Name = "Task " + std::to_string(id);
        context.Metadata.Description = "Bring in what task " + std::to_string(id) + " asks";
        context.InitialState = initial;
        context.SetRequiredTasks(std::move(required));
        context.SetRewards(std::move(rewards));
        context.SetObjectives({TaskObjectiveContext{ObjectiveType::Collect, EntityGroup::DestroyableObjects,
                                                    id, amount, ProgressSettings::Default()}});
        return context;
    }
    /// Starts the services and the task controller: tasks 1..`taskCount`, all in progress.
    void StartLevel(int taskCount = 5) {
        std::vector<TaskContext> tasks;
        for (int id = 1; id <= taskCount; ++id) {
            tasks.push_back(MakeTask(id));
        }
        StartLevelWith(std::move(tasks));
    }
    /// Starts the services, the wallet and the task controller over `tasks`, on a fresh level record.
    void StartLevelWith(std::vector<TaskContext> tasks) {
        Start();
        m_record.Tasks().Data.clear();
        m_record.Zones().Data.clear();
        m_tasksDatabase.SetTasks(std::move(tasks));
        m_entities = &m_run->Loader->Load<EntitiesDatabase>("configs/entities_database");
        m_run->Container.BindInstance(*m_entities);
        m_run->Container.BindInstance(m_run->Loader->Load<GameResourcesConfig>("configs/game_resources"));
        m_wallet = &m_run->Scene.CreateObject("Wallet").AddComponent<GameResourcesController>();
        m_run->Container.BindInstance(*m_wallet);
        m_run->Container.BindInstance(m_tasksDatabase);
        m_run->Container.BindInstance(m_record);
        // Binding into the started container injects the controller, as a level's installer would.
        m_tasks = &m_run->Scene.CreateObject("Tasks").AddComponent<TaskController>();
        m_run->Container.BindInstance(*m_tasks);
        m_saves = 0;
        m_saveListener = Bus().Subscribe<SaveSignal>([this](const SaveSignal& signal) {
            if (signal.SaveType == SaveSignal::Type::Zones) {
                ++m_saves;
            }
        });
    }
    /// The zone controller over `zones`, injected from the level's records.
    ZoneController& StartZones(std::vector<ZoneContext> zones) {
        m_zoneDatabase.SetZones(std::move(zones));
        m_run->Container.BindInstance(m_zoneDatabase);
        m_zones = &m_run->Scene.CreateObject("Zones").AddComponent<ZoneController>();
        m_run->Container.BindInstance(*m_zones);
        return *m_zones;
    }
    /// A zone root with its installer, registered.
    ZoneInstaller& Install(std::int32_t id, const std::string& name = "") {
        engine::SceneObject& root =
            m_run->Scene.CreateObject(name.empty() ? "Zone" + std::to_string(id) : name);
        ZoneInstaller& installer = root.AddComponent<ZoneInstaller>();
        installer.SetID(id);
        installer.Initialize(*m_zones);
        return installer;
    }
    void Complete(std::int32_t taskId) { m_tasks->ForceSetComplete(*m_tasks->TryGetTask(taskId)); }
    std::vector<std::string> ZoneEvents() const {
        std::vector<std::string> events;
        for (const std::string& line : m_tracker.m_events) {
            if (line.find("Zone_") != std::string::npos) {
                events.push_back(line);
            }
        }
        return events;
    }
    void Steps(int count, double seconds = 1.0 / 60.0) {
        for (int i = 0; i < count; ++i) {
            m_run->Scene.Step(seconds);
        }
    }

    LevelData m_record{kLevel};
    TasksDatabase m_tasksDatabase;
    ZoneDatabase m_zoneDatabase;
    EntitiesDatabase* m_entities = nullptr;
    GameResourcesController* m_wallet = nullptr;
    TaskController* m_tasks = nullptr;
    ZoneController* m_zones = nullptr;
    int m_saves = 0;
    engine::Subscription m_saveListener;
};

}  // namespace Quellar::Scripts::zonestests
