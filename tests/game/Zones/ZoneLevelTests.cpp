// Zones in a loaded level: the zone controller among the level's controllers, a zone's installer and its
// wall listener in the level's template, the zone opening on its task, and the opened zone kept by the
// level record across runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/SceneObject.h"
#include "framework/Saves/GameSave.h"
#include "game/Levels/LevelsFixture.h"
#include "game/Tasks/TaskController.h"
#include "game/Zones/ZoneController.h"
#include "game/Zones/ZoneEventListener.h"
#include "game/Zones/ZoneInstaller.h"

namespace Quellar::Scripts::levelstests {
namespace {

// Writes a small level of its own into the test content, so the zones are built from templates and
// configs by the level loader and not by hand in code.
class ZoneLevelTests : public LevelsFixture {
protected:
    // The files refer to each other by address without the extension: the levels config names the
    // template and both databases, so renaming a file means changing its entry there.
    ZoneLevelTests() {
        // The wall listener gives only its zone and walls, so it runs on the default rule: hide
        // once the zone is active.
        m_content.Write("levels/zoned.json", R"({"$kind": "template", "name": "Zoned", "components": [
            {"$type": "ObjectContext", "m_runOnInject": false},
            {"$type": "LevelInstaller", "m_context": ""},
            {"$type": "GameInstaller", "m_controllersList": ["Controllers/Tasks", "Controllers/Zones"]}],
          "children": [
            {"name": "Controllers", "children": [
                {"name": "Tasks", "components": [{"$type": "TaskController"}]},
                {"name": "Zones", "components": [{"$type": "ZoneController"}]}]},
            {"name": "Field", "components": [{"$type": "ZoneInstaller", "m_zoneID": 1}]},
            {"name": "Barn", "components": [{"$type": "ZoneInstaller", "m_zoneID": 2}]},
            {"name": "BarnWalls", "components": [{"$type": "ZoneEventListener", "m_zoneID": 2, "m_walls": ["BarnWalls/Wall"]}],
             "children": [{"name": "Wall", "components": [{"$type": "MeshRenderer"}]}]}]})");
        // Zone 1 is open from the start and zone 2 waits for task 1, giving one zone of each kind
        // at load.
        m_content.Write("levels/zones_z.json",
                        R"({"$kind": "config", "$type": "ZoneDatabase", "m_zonesData": [
            {"ID": 1, "DefaultState": "Active", "m_requiredTasks": []},
            {"ID": 2, "DefaultState": "Locked", "m_requiredTasks": [1]}]})");
        // An amount of 1 lets a single task event complete the task.
        m_content.Write("levels/tasks_z.json",
                        R"({"$kind": "config", "$type": "TasksDatabase", "m_setName": "Z",
            "m_tasksData": [{"ID": 1, "InitialState": "InProgress", "m_objectives": [
                {"Type": "Collect", "EntityGroup": "DestroyableObjects", "EntityID": 1, "Amount": 1}]}]})");
        m_content.Write("levels/levels.json",
                        R"({"$kind": "config", "$type": "LevelsConfig", "m_configVersion": 0,
            "m_levels": [{"m_context": {"ID": 0, "InstallerPrefab": "levels/zoned",
                "LevelConfigs": {"ZoneDatabase": "levels/zones_z", "TasksDatabase": "levels/tasks_z"}}}]})");
    }
    // Valid only while a level is loaded. It asks for the current installer on each call, so after
    // a restart it gives the new run's container.
    engine::Container& Level() const { return *m_levels->CurrentLevelInstaller()->LevelContainer(); }
    // The path starts below the level's root object and must exist, as the result is dereferenced
    // unchecked.
    engine::SceneObject& Find(const std::string& path) const {
        return *m_levels->CurrentLevelInstaller()->GetObject().Find(path);
    }
    // Runs frames of a 60th of a second: 70 of them make about 1.17 seconds, just past the second
    // after which the wall listener switches itself off.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            m_run->Scene.Step(1.0 / 60.0);
        }
    }
};

TEST_F(ZoneLevelTests, AZoneOpensOnItsTaskFadesItsWallsAndStaysOpenInTheNextRun) {
    Start();
    m_levels->LoadStartLevel();
    ASSERT_NE(m_levels->CurrentLevelInstaller(), nullptr);
    ZoneController* zones = Level().TryResolve<ZoneController>();
    ASSERT_NE(zones, nullptr);
    ASSERT_EQ(zones->Zones().size(), 2u);
    EXPECT_EQ(zones->GetZone(1).State(), ZoneState::Active);
    EXPECT_EQ(zones->GetZone(2).State(), ZoneState::Locked);
    EXPECT_TRUE(Find("Field").ActiveSelf());
    EXPECT_FALSE(Find("Barn").ActiveSelf());
    EXPECT_TRUE(Find("BarnWalls").ActiveSelf());
    EXPECT_EQ(Find("BarnWalls").GetComponent<ZoneEventListener>()->GetZone(), &zones->GetZone(2));

    auto& tasks = Level().Resolve<TaskController>();
    // Sends the objective's signal over the bus instead of forcing the task complete, so the whole
    // chain runs: objective, task, zone. It finishes inside Fire, as the next line checks the zone
    // without a step.
    m_run->Container.Resolve<engine::SignalBus>().Fire(TaskEventSignal{tasks.TryGetTask(1)->MainObjective()});
    EXPECT_EQ(zones->GetZone(2).State(), ZoneState::Active);
    EXPECT_TRUE(Find("Barn").ActiveSelf());
    Steps(70);
    EXPECT_FALSE(Find("BarnWalls").ActiveSelf());
    EXPECT_NE(std::find(m_tracker.m_events.begin(), m_tracker.m_events.end(), "Start World_1:Level_0:Zone_2"),
              m_tracker.m_events.end());

    // Read back through GameSave and not from the running controller, which shows that the unlock
    // reached the stored save.
    std::optional<LevelsData> saved = Corvane::GameSave::Load<LevelsData>();
    ASSERT_TRUE(saved.has_value());
    const LevelData* record = saved->TryGetData(0);
    ASSERT_NE(record, nullptr);
    ASSERT_TRUE(record->ZonesData.Data.find(2) != record->ZonesData.Data.end());
    EXPECT_EQ(record->ZonesData.Data.at(2).State, ZoneState::Active);
    EXPECT_EQ(record->ZonesData.Data.at(2).RequiredTasksStatus, (std::set<std::int32_t>{1}));

    // Stopping ends the first run, so the zones pointer and tasks reference must not be used from
    // here on. The checks below resolve everything again.
    Stop();
    Start();
    m_levels->LoadStartLevel();
    ASSERT_NE(m_levels->CurrentLevelInstaller(), nullptr);
    // No task event is sent in this run, so the state can only come from the save; the database
    // still says Locked.
    EXPECT_EQ(Level().Resolve<ZoneController>().GetZone(2).State(), ZoneState::Active);
    EXPECT_TRUE(Find("Barn").ActiveSelf());
    // The template brings the walls back at each load, so they have to fade again even though the
    // zone was opened in the earlier run.
    Steps(70);
    EXPECT_FALSE(Find("BarnWalls").ActiveSelf());
}

}  // namespace
}  // namespace Quellar::Scripts::levelstests
