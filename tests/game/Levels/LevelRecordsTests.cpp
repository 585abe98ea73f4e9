// The level configs' look-ups, the experience table and the saved level record.
#include "game/Levels/LevelData.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/base/Log.h"
#include "framework/Saves/GameSave.h"
#include "game/Levels/LevelsConfig.h"
#include "game/Levels/LevelsTestSupport.h"
#include "game/Levels/PlayerLevelConfig.h"

namespace Quellar::Scripts {
namespace {

// Sets the ID and leaves the rest at its defaults, which is enough for look-ups that compare IDs.
LevelConfig Level(std::int32_t id) {
    LevelContext context;
    context.ID = id;
    return LevelConfig().SetContext(context);
}

// The row consulted is the one whose level is the given level plus one, not the next one in the
// list. The row comes back even when the experience is too low, so a caller can show the price; it
// is empty when no such row exists.
TEST(PlayerLevelConfigTests, CanUnlockLevelAnswersFromTheNextRowAndSafelyAtTheEndsAndGaps) {
    PlayerLevelConfig table;
    // Level 4 is left out on purpose. From level 3 the search is for 4, finds nothing and refuses,
    // although row 5 exists and 100000 experience would cover its 900.
    table.SetCosts({{1, 0}, {2, 100}, {3, 250}, {5, 900}});
    struct Case {
        std::int32_t Level;
        std::int32_t XP;
        bool Unlock;
        PlayerLevelContext Row;
    };
    const Case cases[] = {
        {1, 99, false, {2, 100}},                           // short of the next row
        {1, 100, true, {2, 100}},                           // exactly the next row
        {2, 1000, true, {3, 250}}, {5, 100000, false, {}},  // the top of the table, whatever the experience
        {3, 100000, false, {}},                             // level 4 is missing: nothing to unlock
        {9, 100000, false, {}},                             // past the table
    };
    // The inputs are streamed into the failure text, since the table runs through one pair of
    // checks and a bare mismatch would not tell which row failed.
    for (const Case& c : cases) {
        const auto [unlock, row] = table.CanUnlockLevel(c.Level, c.XP);
        EXPECT_EQ(unlock, c.Unlock) << "level " << c.Level << " xp " << c.XP;
        EXPECT_EQ(row, c.Row) << "level " << c.Level;
    }
    // A default table has no rows at all, so the answer is the same as at the top of a filled one:
    // false and an empty row.
    EXPECT_EQ(PlayerLevelConfig().CanUnlockLevel(1, 100), (std::pair<bool, PlayerLevelContext>{false, {}}));
}

// Unlike CanUnlockLevel, this look-up hides a miss: level 1 gives row 2, but 3 (no row 4) and -7
// (no row -6) both give the last row, {5, 900}. A caller cannot tell that fallback from a real
// next row, so it must not be used to decide whether an unlock is possible.
TEST(PlayerLevelConfigTests, GetNextLevelContextFallsBackToTheLastRowAndAnEmptyTableGivesAnEmptyRow) {
    PlayerLevelConfig table;
    table.SetCosts({{1, 0}, {2, 100}, {3, 250}, {5, 900}});
    EXPECT_EQ(table.GetNextLevelContext(1), (PlayerLevelContext{2, 100}));
    EXPECT_EQ(table.GetNextLevelContext(5), (PlayerLevelContext{5, 900}));
    EXPECT_EQ(table.GetNextLevelContext(3), (PlayerLevelContext{5, 900}));  // a gap
    EXPECT_EQ(table.GetNextLevelContext(-7), (PlayerLevelContext{5, 900}));
    EXPECT_EQ(PlayerLevelConfig().GetNextLevelContext(1), PlayerLevelContext{});
}

// The return value says whether the override supplied the level, not whether a level was found.
// With the override off the call returns false and still fills the context with the first level,
// so callers must look at the context as well.
TEST(LevelsConfigTests, LoadAtStartGivesTheOverrideOrTheFirstLevelAndNothingPastAnEmptyList) {
    LevelsConfig config;
    LevelContext context;
    EXPECT_FALSE(config.LoadAtStart(context));
    EXPECT_EQ(context.ID, 0);
    config.SetOverrideLoadAtStart(true, 2);
    EXPECT_FALSE(config.LoadAtStart(context));  // the override names no configured level

    // Two configs share ID 2. The list is accepted as it is, and a look-up of 2 still succeeds.
    config.SetLevels({Level(1), Level(2), Level(2)});
    EXPECT_TRUE(config.LoadAtStart(context));
    EXPECT_EQ(context.ID, 2);
    config.SetOverrideLoadAtStart(false, 2);
    EXPECT_FALSE(config.LoadAtStart(context));
    EXPECT_EQ(context.ID, 1);
    EXPECT_TRUE(config.TryGetLevelContext(2, context));
    EXPECT_FALSE(config.TryGetLevelContext(3, context));
    // A failed look-up clears the output instead of leaving the level found just before, so a
    // caller that ignores the result sees ID 0 and not a stale level.
    EXPECT_EQ(context.ID, 0);
}

// The search takes the level first and then looks in that level's own list. Expedition 7 belongs
// to level 1, so asking for it under level 2 or the unknown level 3 must fail.
TEST(LevelsConfigTests, ASublevelIsFoundInItsOwnLevelOnly) {
    SublevelContext expedition;
    expedition.LevelContext.ID = 7;
    expedition.RequiredTasks = {1, 2};
    // The test owns the expedition list and declares it before the config that refers to it, so
    // the list is destroyed after that config.
    auto sublevels = std::make_unique<SublevelsConfig>();
    sublevels->SetConfigs({SublevelConfig().SetContext(expedition)});
    LevelContext withExpeditions;
    withExpeditions.ID = 1;
    withExpeditions.LevelConfigs.SubLevelsConfig.Bind(*sublevels);
    LevelsConfig config;
    config.SetLevels({LevelConfig().SetContext(withExpeditions), Level(2)});

    LevelContext level;
    SublevelContext sublevel;
    ASSERT_TRUE(config.TryGetSublevelContext(1, 7, level, sublevel));
    EXPECT_EQ(level.ID, 1);
    EXPECT_EQ(sublevel.RequiredTasks, (std::vector<std::int32_t>{1, 2}));
    EXPECT_FALSE(config.TryGetSublevelContext(1, 8, level, sublevel));
    EXPECT_FALSE(config.TryGetSublevelContext(2, 7, level, sublevel));  // level 2 has no expeditions
    EXPECT_FALSE(config.TryGetSublevelContext(3, 7, level, sublevel));
    // The earlier success left IDs 1 and 7 in the two outputs. Both must be back at 0 after the
    // failures.
    EXPECT_EQ(level.ID, 0);
    EXPECT_EQ(sublevel.LevelContext.ID, 0);
}

// Filling merges by task ID. Progress such as State belongs to the save and is kept, while the
// descriptive Context belongs to the database and is replaced.
TEST(TasksDatabaseTests, FillDataFromDatabaseRefreshesSavedContextsAndAppendsNewTasksInDatabaseOrder) {
    TaskObjectiveContext collect;
    collect.Amount = 10.0f;
    std::vector<TaskContext> tasks(3);
    tasks[0].ID = 3;
    tasks[0].Metadata.Name = "Fresh name";
    tasks[0].SetObjectives({collect});
    tasks[1].ID = 1;
    tasks[2].ID = 2;
    // InitialState seeds only an entry that is newly created. Task 2 is absent from the save, so
    // it starts as InProgress; an already saved task keeps its own state.
    tasks[2].InitialState = TaskState::InProgress;
    TasksDatabase database;
    database.SetTasks(tasks);

    // The save knows task 3 alone. After the fill the order is 3, 1, 2: the saved entry stays
    // first and the missing ones follow in database order, not sorted by ID.
    TasksData saved;
    TaskData stale;
    stale.ID = 3;
    stale.State = TaskState::Complete;
    stale.Context.Metadata.Name = "Old name";
    saved.Data.push_back(stale);
    database.FillDataFromDatabase(saved);

    ASSERT_EQ(saved.Data.size(), 3u);
    EXPECT_EQ(saved.Data[0].Context.Metadata.Name, "Fresh name");
    EXPECT_EQ(saved.Data[0].State, TaskState::Complete);
    EXPECT_EQ(saved.Data[1].ID, 1);
    EXPECT_EQ(saved.Data[2].ID, 2);
    EXPECT_EQ(saved.Data[2].State, TaskState::InProgress);
    EXPECT_TRUE(saved.Data[2].TaskObjectivesComplete);  // no objectives
    // One objective with a target of 10 makes the task incomplete from the start, and the progress
    // counter begins at 0 rather than at the target.
    EXPECT_FALSE(TaskData(tasks[0]).TaskObjectivesComplete);
    EXPECT_EQ(TaskData(tasks[0]).ObjectivesStatus.at(0).Amount, 0.0f);

    // The second task now repeats the ID of the first. Since the merge matches by ID, a duplicate
    // is refused with an exception when the tasks are set.
    tasks[1].ID = 3;
    EXPECT_THROW(database.SetTasks(tasks), std::invalid_argument);
}

/// The whole record tree, written by one run and read by the next.
TEST(LevelsDataTests, TheRecordTreeSurvivesARestartOnOneDataFolder) {
    // The folder outlives the inner block, so the save and the load use the same files. The record
    // written is destroyed at the end of that block, and what is checked afterwards can come only
    // from disk.
    levelstests::TemporaryDataFolder folder;
    {
        LevelsData data;
        data.CurrentLevelID = 2;
        data.Version = 4;
        LevelData& level = data.GetOrCreate(1);
        level.SetState(LevelState::Complete);
        level.SetSpawnPosition(Some(SerializableVector3(1.5f, 0.0f, -2.0f)));
        ZoneContext zone;
        zone.ID = 5;
        // The record is built from the context, and its State must start as DefaultState. The
        // checks after loading expect Active although State is never assigned here.
        zone.DefaultState = ZoneState::Active;
        level.Zones().Data.insert_or_assign(5, ZoneData(zone));
        level.Zones().Data.at(5).RequiredTasksStatus = {1, 2};
        ContainerData container;
        container.ID = 11;
        // The container keeps its state through a base pointer, so the saved form has to carry the
        // concrete type for the load to rebuild it.
        auto state = std::make_unique<ContainerSaveData>();
        state->State = ContainerState::Sinked;
        container.Data = std::move(state);
        level.Containers().Datas.push_back(std::move(container));
        TaskData task;
        task.ID = 3;
        task.State = TaskState::RewardIssued;
        level.Tasks().Data.push_back(task);
        ConstructionData construction;
        construction.Name = "Barn";
        construction.CurrentStepIndex = 1;
        construction.RemainData = {{CurrencyType::Wood, 4}};
        level.Constructions().Data.push_back(construction);
        // Two expeditions of different levels share an ID, each in its own level's records.
        level.Sublevels().GetOrCreate(7).SetState(LevelState::Complete);
        data.GetOrCreate(2).Sublevels().GetOrCreate(7).SetState(LevelState::Unlocked);
        Corvane::GameSave::Save(data);
    }
    std::optional<LevelsData> loaded = Corvane::GameSave::Load<LevelsData>();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->CurrentLevelID, 2);
    EXPECT_EQ(loaded->Version, 4);
    LevelData* level = loaded->TryGetData(1);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->State(), LevelState::Complete);
    EXPECT_EQ(level->SpawnPosition(), Some(SerializableVector3(1.5f, 0.0f, -2.0f)));
    ASSERT_TRUE(level->Zones().Data.contains(5));
    EXPECT_EQ(level->Zones().Data.at(5).State, ZoneState::Active);
    EXPECT_EQ(level->Zones().Data.at(5).RequiredTasksStatus, (std::set<std::int32_t>{1, 2}));
    ASSERT_EQ(level->Containers().Datas.size(), 1u);
    // The cast gives null if the load restored another type, so it checks the type before the
    // state is compared.
    auto* container = dynamic_cast<ContainerSaveData*>(level->Containers().Datas[0].Data.get());
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->State, ContainerState::Sinked);
    ASSERT_EQ(level->Tasks().Data.size(), 1u);
    EXPECT_EQ(level->Tasks().Data[0].State, TaskState::RewardIssued);
    ASSERT_EQ(level->Constructions().Data.size(), 1u);
    EXPECT_EQ(level->Constructions().Data[0].RemainData,
              (std::vector<CurrencyWithAmount>{{CurrencyType::Wood, 4}}));
    ASSERT_NE(loaded->TryGetSublevelData(1, 7), nullptr);
    EXPECT_EQ(loaded->TryGetSublevelData(1, 7)->State(), LevelState::Complete);
    EXPECT_EQ(loaded->TryGetSublevelData(2, 7)->State(), LevelState::Unlocked);
    // Both kinds of miss give null: level 2 has a record but no expedition 8, and level 3 has no
    // record at all. Asking must not create one, unlike GetOrCreate.
    EXPECT_EQ(loaded->TryGetSublevelData(2, 8), nullptr);
    EXPECT_EQ(loaded->TryGetSublevelData(3, 7), nullptr);
    // A spawn position that was never set must load as none. A zero vector would look like a real
    // position at the origin.
    EXPECT_EQ(loaded->TryGetData(2)->SpawnPosition(), Option<SerializableVector3>::None());
}

TEST(LevelsDataTests, ARecordSavedBeforeANestedKindExistedLoadsWithItEmptyAndEmptyEntriesAreDropped) {
    levelstests::TemporaryDataFolder folder;
    // The text leaves out tasks, zones and constructions, and puts a null entry at both depths:
    // among the levels and among the expeditions of level 1.
    folder.Write("LevelsData", R"({"$type": "Quellar::Scripts::LevelsData", "CurrentLevelID": 3, "Version": 1,
        "Data": [null, {"$type": "LevelData", "ID": 1, "m_state": "Unlocked",
                        "SublevelData": {"CurrentLevelID": 0, "Version": 0, "Data": [null]}}]})");
    std::optional<LevelsData> loaded = Corvane::GameSave::Load<LevelsData>();
    ASSERT_TRUE(loaded.has_value());
    // Must come before the entries are dereferenced. Afterwards no null may remain at either
    // depth, so Data[0] is the real level 1 and the expedition list is empty.
    loaded->Validate();
    ASSERT_EQ(loaded->Data.size(), 1u);
    LevelData& level = *loaded->Data[0];
    EXPECT_EQ(level.State(), LevelState::Unlocked);
    EXPECT_TRUE(level.Tasks().Data.empty());
    EXPECT_TRUE(level.Constructions().Data.empty());
    EXPECT_TRUE(level.Zones().Data.empty());
    EXPECT_TRUE(level.Sublevels().Data.empty());
    EXPECT_EQ(level.SpawnPosition(), Option<SerializableVector3>::None());
}

// GetOrCreate hands out references that callers hold on to. The records sit behind pointers, so
// when the list grows to 99 entries only the pointers may move; holding records by value would
// leave earlier references dangling.
TEST(LevelsDataTests, AddingRecordsLeavesARecordHandedOutWhereItIs) {
    LevelsData data;
    LevelData& first = data.GetOrCreate(1);
    // The address of a nested part is kept too, since code may hold the tasks of a level rather
    // than the level itself.
    TasksData* tasks = &first.Tasks();
    for (int id = 2; id < 100; ++id) {
        data.GetOrCreate(id);
    }
    EXPECT_EQ(&data.GetOrCreate(1), &first);
    EXPECT_EQ(&data.TryGetData(1)->Tasks(), tasks);
}

}  // namespace
}  // namespace Quellar::Scripts
