// Container saves: an emptied container stays emptied across a save and a load of its level record.
#include "game/Objects/ContainerSave.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "framework/Saves/GameSave.h"
#include "game/Levels/LevelData.h"
#include "game/Levels/LevelsTestSupport.h"
#include "game/Levels/SaveSignal.h"
#include "game/Objects/SinkablesFixture.h"

namespace Quellar::Scripts {
namespace {

// Fixture for saving containers through a whole restart. A test builds a group, gives it a
// ContainerSave with an ID, and joins it to a level's records through a controller. It then sinks
// objects, sends the records through the save file with Restart, and joins a second group under
// the same ID to see what was remembered. SaveSignals are counted along the way, so a test can
// tell a change worth saving from a plain restore.
class ContainerSaveFixture : public sinkablestests::SinkablesFixture {
protected:
    // Subscribed before a test body runs, so the signal sent during the first Join is counted too.
    ContainerSaveFixture() {
        m_saveSubscription = m_bus->Subscribe<SaveSignal>([this](const SaveSignal& signal) {
            EXPECT_EQ(signal.SaveType, SaveSignal::Type::Containers);
            ++m_saves;
        });
    }

    // The ID is what ties a container to its record: a new group with another name but the same ID
    // picks up the old record. Container and ID must both be set before Join.
    ContainerSave& AddSave(DestroyableObjectsContainer& container, std::int32_t id) {
        return container.GetObject().AddComponent<ContainerSave>().SetContainer(&container).SetID(id);
    }
    // The list of saves has to be set before Initialize, which matches it against the level's
    // records. One call publishes one SaveSignal, whether it joins one container or four.
    ContainerSaveController& Join(const std::vector<ContainerSave*>& saves, LevelData& level) {
        auto& controller = m_scene.CreateObject("ContainerSaves").AddComponent<ContainerSaveController>();
        controller.SetSavedContainers(saves).Initialize(level, m_bus);
        return controller;
    }
    /// Writes the record to its file and reads it back, as a restart does.
    LevelData& Restart(const LevelsData& levels) {
        Corvane::GameSave::Save(levels);
        // Replaces what the previous Restart loaded, so a LevelData reference from an earlier call
        // must not be used after this.
        m_loaded = Corvane::GameSave::Load<LevelsData>();
        EXPECT_TRUE(m_loaded.has_value());
        // Counting starts afresh, so a count of 1 after the next Join means the join itself and
        // nothing more.
        m_saves = 0;
        return *m_loaded->TryGetData(0);
    }
    // Null both for an entry without a record and for a record of another type, so tests check the
    // pointer before reading State. An index past the end throws.
    static ContainerSaveData* Record(LevelData& level, std::size_t i) {
        return dynamic_cast<ContainerSaveData*>(level.Containers().Datas.at(i).Data.get());
    }
    // Checks the scene object's own active flag and the component's IsActive, since hiding an
    // object has to change both. The index is printed on failure.
    void ExpectShown(DestroyableObjectsContainer& container, bool shown) {
        for (std::size_t i = 0; i < container.ObjectsContainer().Count(); ++i) {
            EXPECT_EQ(Object(container, i).GetObject().ActiveSelf(), shown) << i;
            EXPECT_EQ(Object(container, i).IsActive(), shown) << i;
        }
    }

    levelstests::TemporaryDataFolder m_folder;
    // Owns the level data that Restart hands out by reference.
    std::optional<LevelsData> m_loaded;
    engine::Subscription m_saveSubscription;
    int m_saves = 0;
};

TEST_F(ContainerSaveFixture, AnEmptiedContainerComesBackSunkWithItsObjectsHidden) {
    LevelsData levels;
    LevelData& level = levels.GetOrCreate(0);
    DestroyableObjectsContainer& field = MakeGroup(3, "Field");
    ContainerSave& save = AddSave(field, 7);
    Join({&save}, level);
    EXPECT_EQ(m_saves, 1);  // the load itself
    ASSERT_EQ(level.Containers().Datas.size(), 1u);
    EXPECT_EQ(level.Containers().Datas[0].ID, 7);
    ASSERT_NE(Record(level, 0), nullptr);
    EXPECT_EQ(Record(level, 0), save.Save());  // shared, not copied
    EXPECT_EQ(Record(level, 0)->State, ContainerState::Filled);

    // The level holds the same record object as the save component, so the new state shows up here
    // without another Join.
    SinkAll(field);
    EXPECT_EQ(Record(level, 0)->State, ContainerState::Sinked);
    // Signals follow the container's state, not its objects: 1 from Join, 1 for InProgress and 1
    // for Sinked make 3, although three objects were sunk.
    EXPECT_EQ(m_saves, 3);  // in progress, then sunk

    LevelData& again = Restart(levels);
    // The level's template is injected (and the records joined) before its objects are created.
    DestroyableObjectsContainer& restored = MakeGroup(3, "Field2", true);
    ContainerSave& restoredSave = AddSave(restored, 7);
    Join({&restoredSave}, again);
    // Activated after Join, so the container starts with its record already in place and can come
    // up sunk at once.
    restored.GetObject().SetActive(true);
    EXPECT_EQ(restored.CurrentState(), ContainerState::Sinked);
    EXPECT_EQ(restored.ActiveObjects(), 0);
    EXPECT_FLOAT_EQ(restored.Progress(), 1.0f);
    EXPECT_FLOAT_EQ(restored.ReactiveProgress().Value(), 1.0f);
    EXPECT_EQ(restored.TaskSinkProgress(), 1.0f);
    ExpectShown(restored, false);
    EXPECT_EQ(m_saves, 1);  // the restore is not a change to save
    EXPECT_EQ(again.Containers().Datas.size(), 1u);
    m_tasks.clear();
    SinkAll(restored);  // nothing left to sink or to count
    EXPECT_TRUE(ContainerSignals().empty());
}

// Which objects were sunk is not restored. Of the saved states, Sinked brings a container back
// empty, while InProgress lets it start again as Filled with its three objects.
TEST_F(ContainerSaveFixture, APartlySunkContainerComesBackFullAndSavesItsNextChange) {
    LevelsData levels;
    LevelData& level = levels.GetOrCreate(0);
    DestroyableObjectsContainer& field = MakeGroup(3, "Field");
    Join({&AddSave(field, 7)}, level);
    Object(field, 0).TrySink(*m_player);
    EXPECT_EQ(Record(level, 0)->State, ContainerState::InProgress);

    LevelData& again = Restart(levels);
    DestroyableObjectsContainer& restored = MakeGroup(3, "Field2", true);
    ContainerSave& restoredSave = AddSave(restored, 7);
    Join({&restoredSave}, again);
    restored.GetObject().SetActive(true);
    EXPECT_EQ(restored.CurrentState(), ContainerState::Filled);
    EXPECT_EQ(restored.ActiveObjects(), 3);
    EXPECT_FLOAT_EQ(restored.Progress(), 0.0f);
    ExpectShown(restored, true);
    EXPECT_EQ(restoredSave.Save(), Record(again, 0));
    EXPECT_EQ(Record(again, 0)->State, ContainerState::InProgress);  // untouched until the next change
    EXPECT_EQ(m_saves, 1);

    SinkAll(restored);
    EXPECT_EQ(Record(again, 0)->State, ContainerState::Sinked);
    // Join gives 1 and the sinking gives 2 more, even though the record already read InProgress
    // before the first object went.
    EXPECT_EQ(m_saves, 3);
}

TEST_F(ContainerSaveFixture, ARecordOfAnotherKindIsAnErrorAndCountsAsNoneWhileTheRestOfTheLevelLoads) {
    LevelsData levels;
    LevelData& level = levels.GetOrCreate(0);
    // Puts entries straight into the level's list, bypassing the controller, so the test can set
    // up records that a normal Join would not produce.
    const auto add = [&level](std::int32_t id, std::unique_ptr<Corvane::IGameSave> data) {
        ContainerData entry;
        entry.ID = id;
        entry.Data = std::move(data);
        level.Containers().Datas.push_back(std::move(entry));
    };
    auto sunk = [] {
        auto record = std::make_unique<ContainerSaveData>();
        record->State = ContainerState::Sinked;
        return record;
    };
    add(7, std::make_unique<LevelData>(3));  // a record of another kind where a container's is expected
    add(8, sunk());
    add(999, sunk());  // a container the level no longer has
    add(9, nullptr);   // an entry a broken file left without its record
    LevelData& loaded = Restart(levels);

    DestroyableObjectsContainer& wrong = MakeGroup(3, "Wrong", true);
    DestroyableObjectsContainer& yard = MakeGroup(2, "Yard", true);
    DestroyableObjectsContainer& yardToo = MakeGroup(2, "YardToo", true);  // shares the yard's ID
    ContainerSave& wrongSave = AddSave(wrong, 7);
    ContainerSave& yardSave = AddSave(yard, 8);
    ContainerSave& yardTooSave = AddSave(yardToo, 8);
    DestroyableObjectsContainer& empty = MakeGroup(1, "Empty", true);
    ContainerSave& emptySave = AddSave(empty, 9);
    {
        engine::ScopedLogCapture log;
        Join({&wrongSave, &yardSave, &yardTooSave, &emptySave}, loaded);
        // One line for the wrong kind under ID 7 and one for the missing record under ID 9. The
        // leftover ID 999 and the two containers sharing ID 8 are accepted silently.
        ASSERT_EQ(log.Lines().size(), 2u);
        for (const engine::ScopedLogCapture::Line& line : log.Lines()) {
            EXPECT_EQ(line.Channel, engine::LogChannel::Error) << line.Text;
        }
        EXPECT_TRUE(log.Contains("[Quellar::Scripts::ContainerSave]"));
        EXPECT_TRUE(log.Contains("not a container's record"));
        EXPECT_TRUE(log.Contains(
            "[Quellar::Scripts::ContainerSaveController] The saved record of container 9 is empty"));
    }
    for (DestroyableObjectsContainer* group : {&wrong, &yard, &yardToo, &empty}) {
        group->GetObject().SetActive(true);
    }
    EXPECT_EQ(m_saves, 1);
    EXPECT_EQ(wrong.CurrentState(), ContainerState::Filled);
    ExpectShown(wrong, true);
    for (DestroyableObjectsContainer* group : {&yard, &yardToo}) {
        EXPECT_EQ(group->CurrentState(), ContainerState::Sinked);
        ExpectShown(*group, false);
    }
    // The unusable record gives way to one the container keeps; the others stay where they were.
    ASSERT_EQ(loaded.Containers().Datas.size(), 4u);
    EXPECT_EQ(loaded.Containers().Datas[0].ID, 7);
    ASSERT_NE(Record(loaded, 0), nullptr);
    EXPECT_EQ(Record(loaded, 0), wrongSave.Save());
    EXPECT_EQ(Record(loaded, 0)->State, ContainerState::Filled);
    EXPECT_EQ(yardSave.Save(), Record(loaded, 1));
    EXPECT_EQ(yardTooSave.Save(), Record(loaded, 1));
    EXPECT_EQ(loaded.Containers().Datas[2].ID, 999);
    EXPECT_EQ(Record(loaded, 2)->State, ContainerState::Sinked);
    EXPECT_EQ(Record(loaded, 3), emptySave.Save());
    EXPECT_EQ(empty.CurrentState(), ContainerState::Filled);

    // Shows that the replacement record is the live one: sinking the container changes what the
    // level will write.
    SinkAll(wrong);
    EXPECT_EQ(Record(loaded, 0)->State, ContainerState::Sinked);
    // Moved into a local so that the data being written has its own owner while Restart refills
    // m_loaded.
    LevelsData written = std::move(*m_loaded);
    LevelData& next = Restart(written);
    DestroyableObjectsContainer& wrongAgain = MakeGroup(3, "WrongAgain", true);
    engine::ScopedLogCapture log;
    Join({&AddSave(wrongAgain, 7)}, next);
    wrongAgain.GetObject().SetActive(true);
    // The replacement was written as a proper container record, so the second load has nothing to
    // report. Records 8, 9 and 999 have no container this time, and that is no error either.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(wrongAgain.CurrentState(), ContainerState::Sinked);
}

}  // namespace
}  // namespace Quellar::Scripts
