// Saucer levels and the spawn: the first start, older saves, level-ups, the last level and spawn points,
// on the bundled saucer template and saucer levels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Registration.h"
#include "engine/anim/CameraRig.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/SignalBus.h"
#include "engine/platform/DataFolder.h"
#include "framework/Controllers/LogController.h"
#include "framework/Controllers/StateController.h"
#include "framework/Registration.h"
#include "framework/Saves/GameSave.h"
#include "game/Controllers/LogEventController.h"
#include "game/Controllers/SignalController.h"
#include "game/GameResources/GameResourcesController.h"
#include "game/Levels/LevelData.h"
#include "game/Levels/SaveSignal.h"
#include "game/Player/PlayerConfig.h"
#include "game/Levels/PlayerLevelConfig.h"
#include "game/Player/PlayerController.h"
#include "game/Player/PlayerLevelController.h"
#include "game/Registration.h"
#include "game/Tasks/TaskObjectiveContext.h"
#include "game/Upgrades/UpgradeConfig.h"
#include "game/Upgrades/UpgradeController.h"
#include "game/Utils/DebugSignal.h"

namespace Quellar::Scripts {
namespace {

// Runs the upgrade controller on the bundled content and checks which saucer it spawns, where, and
// what it saves. Each call to Start plays one level start with a fresh scene and container, while
// the save folder, the level record and the loaded assets stay with the fixture. A second Start in
// one test therefore behaves like coming back later to the same game. Tests prepare a save before
// Start, then read the controller, the recorded signals and the stored record.
std::filesystem::path ContentRoot() {
    const char* root = std::getenv("QUELLAR_CONTENT_DIR");
    return root ? std::filesystem::path(root) : std::filesystem::path(QUELLAR_SOURCE_DIR) / "content";
}

class SaucerSpawnFixture : public ::testing::Test {
protected:
    SaucerSpawnFixture() {
        LogEventController::ResetForTests();
        // The registry is filled before the database is given a pointer to it, and the loaders are
        // added before the first asset is loaded.
        engine::RegisterEngineTypes(m_types);
        Corvane::RegisterFrameworkTypes(m_types);
        RegisterGameTypes(m_types);
        m_assets = std::make_unique<engine::AssetDatabase>(ContentRoot(), &m_types);
        engine::RegisterEngineLoaders(*m_assets);
    }
    ~SaucerSpawnFixture() override {
        // The run ends first, so its scene, container and subscriptions are gone before the save
        // folder is deleted and the assets are released.
        m_run.reset();
        LogEventController::ResetForTests();
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    static std::filesystem::path MakeTemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quellar-spawn-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("mkdtemp failed");
        }
        return pattern;
    }
    // Tests compare addresses of entries reached through this call with those the controller
    // holds, so repeated loads have to yield the same object.
    UpgradeConfig& Levels() { return m_assets->Load<UpgradeConfig>("levels/configs/upgrades"); }

    // Members are destroyed in reverse order: the subscriptions end first, then the lists their
    // callbacks write to, then the container and finally the scene.
    struct Run {
        engine::Scene Scene;
        engine::Container Container{nullptr, "Level"};
        UpgradeController* Upgrades = nullptr;
        std::vector<TaskObjectiveContext> Tasks;
        std::vector<SaveSignal::Type> Saves;
        engine::Subscription TasksSubscription;
        engine::Subscription SavesSubscription;
    };
    /// One level start: the services, the level record and the saucer levels, then the upgrade controller.
    UpgradeController& Start() {
        // Assigning a new run alone would construct it while the old one still existed. The
        // explicit reset makes sure the two never overlap.
        m_run.reset();
        m_run = std::make_unique<Run>();
        engine::Scene& scene = m_run->Scene;
        engine::Container& container = m_run->Container;
        auto& services = scene.CreateObject("Services");
        container.BindInstance(services.AddComponent<Corvane::LogController>());
        container.BindInstance(services.AddComponent<Corvane::StateController>());
        container.BindInstance(services.AddComponent<SignalController>());
        auto& wallet = services.AddComponent<GameResourcesController>();
        wallet.SetLoadFromSave(false);
        container.BindInstance(wallet);
        // This record belongs to the fixture and not to the run, which is how a spawn registered
        // in one start reaches the next.
        container.BindInstance(m_level);
        container.BindInstance(Levels());
        container.BindInstance(m_assets->Load<PlayerLevelConfig>("levels/player_levels"));
        auto& level = scene.CreateObject("Level");
        auto& spawn = scene.CreateObject("Spawn", &level);
        spawn.GetTransform().SetPosition({1.0f, 4.0f, 2.0f});
        auto& upgrades = level.AddComponent<UpgradeController>();
        // The spawn point and the template must be set before the container starts, because the
        // saucer is created during that start.
        upgrades.SetSpawn(&spawn, m_assets->Load<engine::ObjectTemplate>("templates/saucer"));
        container.BindInstance(upgrades);
        // The bus exists once the signal controller is injected; listen before the level starts.
        container.InjectComponent(*services.GetComponent<SignalController>());
        auto& bus = container.Resolve<engine::SignalBus>();
        m_run->TasksSubscription = bus.Subscribe<TaskEventSignal>([this](const TaskEventSignal& signal) {
            // Other task signals are dropped, so the tests can count exactly how many levels were
            // reported as reached.
            if (signal.Context.Type == ObjectiveType::Reach) {
                m_run->Tasks.push_back(signal.Context);
            }
        });
        m_run->SavesSubscription = bus.Subscribe<SaveSignal>(
            [this](const SaveSignal& signal) { m_run->Saves.push_back(signal.SaveType); });
        container.Start();
        m_run->Upgrades = &upgrades;
        return upgrades;
    }
    // Loads the record again on each call, so a test sees what was really stored and not the
    // controller's copy in memory.
    static std::optional<PlayerData> Saved() { return Corvane::GameSave::Load<PlayerData>(); }
    static std::int32_t StepOf(const UpgradeController& upgrades, Parameter parameter) {
        return upgrades.GetUpgradeParameterInfo(parameter).CurrentStep;
    }

    std::filesystem::path m_folder = MakeTemporaryFolder();
    engine::ScopedDataFolder m_dataFolder{m_folder};
    engine::ScopedLogCapture m_log;
    engine::TypeRegistry m_types;
    std::unique_ptr<engine::AssetDatabase> m_assets;
    LevelData m_level;
    std::unique_ptr<Run> m_run;
};

TEST_F(SaucerSpawnFixture, AFirstStartSpawnsALevelZeroSaucerWithEveryParameterAtStepZero) {
    UpgradeController& upgrades = Start();
    PlayerController* player = upgrades.Player();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(upgrades.UpgradeLevel(), 0);
    // The saucer level counts from 0 and the human level from 1, so level 0 reads as 1.
    EXPECT_EQ(upgrades.HumanLevel(), 1);
    EXPECT_EQ(upgrades.ReactiveLevel().Value(), 0);
    const PlayerConfig* config = Levels().Context().Data()[0].Config.Get();
    ASSERT_NE(config, nullptr);
    // Compares addresses: the saucer must use the config of the first entry itself, not an equal
    // copy.
    EXPECT_EQ(player->Config(), config);
    ASSERT_EQ(upgrades.ParameterInfos().size(), config->UpgradeParametersContext().Parameters.size());
    for (const CurrentUpgradeInfo& info : upgrades.ParameterInfos()) {
        EXPECT_EQ(info.CurrentStep, 0);
    }
    EXPECT_EQ(player->Capacity().Value(), 10);
    // The saucer and the controller share one record, so a change made through either is seen by
    // both.
    EXPECT_EQ(player->Data(), &upgrades.GetPlayerData());
    EXPECT_EQ(player->GetObject().Parent()->Name(), "Spawn");
    // Matches the position Start gives its spawn object, which shows that no spawn was taken from
    // the level record.
    EXPECT_EQ(player->GetTransform().Position(), glm::vec3(1.0f, 4.0f, 2.0f));
    ASSERT_NE(player->Camera(), nullptr);
    EXPECT_EQ(player->Camera()->Follow(), &player->CameraTarget()->GetTransform());
    // The pilot's level writes the fresh record once at start, at level 1.
    ASSERT_TRUE(Saved().has_value());
    EXPECT_EQ(Saved()->Level, 1);
    EXPECT_EQ(Saved()->UpgradeLevel, 0);
}

TEST_F(SaucerSpawnFixture, TheSaucerCarriesThePilotLevelOnTheBundledTable) {
    UpgradeController& upgrades = Start();
    PlayerController* player = upgrades.Player();
    ASSERT_NE(player, nullptr);
    PlayerLevelController* level = player->PlayerLevelController();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->Level().Value(), 1);
    // The next pilot level is 2 and costs 50 XP, the amount added below.
    EXPECT_EQ(level->NextPlayerLevelContext(), (PlayerLevelContext{2, 50}));
    EXPECT_FALSE(m_log.Contains("player level stays off"));

    Corvane::IntGameResource& xp =
        m_run->Container.Resolve<GameResourcesController>().GetResource(CurrencyType::XP);
    // Exactly the required amount raises the level within this call, without a scene step, and is
    // spent in full, leaving 0.
    xp.Add(50);
    EXPECT_EQ(level->Level().Value(), 2);
    EXPECT_EQ(xp.Amount(), 0);
    EXPECT_EQ(upgrades.GetPlayerData().Level, 2);
    EXPECT_EQ(Saved()->Level, 2);
    // The level-up reports itself once, with the level just reached as the entity.
    ASSERT_EQ(m_run->Tasks.size(), 1u);
    EXPECT_TRUE(m_run->Tasks[0].Equals(ObjectiveType::Reach, EntityGroup::Level, 2));
}

TEST_F(SaucerSpawnFixture, AnOlderSaveGainsStepZeroRecordsAndKeepsItsSteps) {
    PlayerData older;
    older.UpgradeLevel = 1;
    // This save knows a single parameter. The rest have to be filled in at step 0 during the start
    // without touching the stored step 2.
    older.UpgradesData.Data[Parameter::Capacity].CurrentStep = 2;
    Corvane::GameSave::Save(older);
    UpgradeController& upgrades = Start();
    ASSERT_NE(upgrades.Player(), nullptr);
    EXPECT_EQ(upgrades.Player()->Config(), Levels().Context().Data()[1].Config.Get());
    EXPECT_EQ(StepOf(upgrades, Parameter::Capacity), 2);
    EXPECT_EQ(StepOf(upgrades, Parameter::Speed), 0);
    // One record per configured parameter, so later lookups find an entry for each of them.
    EXPECT_EQ(upgrades.GetPlayerData().UpgradesData.Data.size(), upgrades.ParameterInfos().size());
    EXPECT_EQ(upgrades.Player()->Capacity().Value(), 30);  // level 1's ladder 20, 5, 5 at step 2
}

TEST_F(SaucerSpawnFixture, ALevelUpStepsEveryParameterSavesAndReportsTheLevelReached) {
    UpgradeController& upgrades = Start();
    // Both increments are read before the upgrade, because the hint announces the gain of the step
    // about to be taken and the step has moved on afterwards.
    const float capacityIncrement = upgrades.GetUpgradeParameterInfo(Parameter::Capacity).Increment;
    const float speedIncrement = upgrades.GetUpgradeParameterInfo(Parameter::Speed).Increment;
    upgrades.NextUpgrade();
    EXPECT_EQ(upgrades.UpgradeLevel(), 1);
    EXPECT_EQ(upgrades.ReactiveLevel().Value(), 1);
    for (const CurrentUpgradeInfo& info : upgrades.ParameterInfos()) {
        EXPECT_EQ(info.CurrentStep, 1) << info.Context.Meta.Name;
    }
    ASSERT_EQ(m_run->Tasks.size(), 1u);
    // The report uses the human level: saucer level 1 is sent as 2.
    EXPECT_TRUE(m_run->Tasks[0].Equals(ObjectiveType::Reach, EntityGroup::Level, 2));
    EXPECT_FLOAT_EQ(m_run->Tasks[0].Amount, 1.0f);
    const std::optional<PlayerData> saved = Saved();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->UpgradeLevel, 1);
    // The stored record must carry the new step as well as the new level, or the next start would
    // restore a higher saucer with old steps.
    EXPECT_EQ(saved->UpgradesData.Data.at(Parameter::Speed).CurrentStep, 1);
    EXPECT_TRUE(m_log.Contains(UpgradeController::LevelUpHint(capacityIncrement, speedIncrement)));
    // Increments are written with a plus sign and one decimal, so 5 becomes +5.0.
    EXPECT_EQ(UpgradeController::LevelUpHint(5.0f, 1.0f),
              "Level Up!\nCapacity <color=green>+5.0</color>\nSpeed <color=green>+1.0</color>");
    // The same saucer object stays until the next level start.
    EXPECT_EQ(upgrades.Player()->Config(), Levels().Context().Data()[0].Config.Get());

    // The last configured level: a warning, nothing else.
    upgrades.NextUpgrade();
    EXPECT_TRUE(m_log.Contains("Player prefab out of index"));
    EXPECT_EQ(upgrades.UpgradeLevel(), 1);
    for (const CurrentUpgradeInfo& info : upgrades.ParameterInfos()) {
        EXPECT_EQ(info.CurrentStep, 1);
    }
    // Still the single report from the first upgrade: the refused one sends nothing, and the
    // checks around it show that steps and save stay as they were.
    EXPECT_EQ(m_run->Tasks.size(), 1u);
    EXPECT_EQ(Saved()->UpgradeLevel, 1);
}

TEST_F(SaucerSpawnFixture, TheDebugNextLevelCommandLevelsUp) {
    UpgradeController& upgrades = Start();
    // Firing the command on the bus has the same effect as calling NextUpgrade, and it is complete
    // when Fire returns.
    m_run->Container.Resolve<engine::SignalBus>().Fire(DebugSignal{Command::NextLevel});
    EXPECT_EQ(upgrades.UpgradeLevel(), 1);
}

TEST_F(SaucerSpawnFixture, ARegisteredSpawnPlacesTheNextStartThere) {
    UpgradeController& upgrades = Start();
    upgrades.RegisterNewSpawn({-5.0f, 4.0f, 7.0f});
    // Registering a spawn asks for exactly one save, of the construction kind.
    EXPECT_EQ(m_run->Saves, std::vector<SaveSignal::Type>{SaveSignal::Type::Construction});
    SerializableVector3 position;
    // IsSome reports whether a position is present and writes it to its argument, so the value is
    // read after the assertion.
    ASSERT_TRUE(m_level.SpawnPosition().IsSome(position));
    EXPECT_EQ(position.To(), glm::vec3(-5.0f, 4.0f, 7.0f));

    // This destroys the first run, so the earlier upgrades reference is dead from here on and must
    // not be used again.
    UpgradeController& next = Start();
    ASSERT_NE(next.Player(), nullptr);
    EXPECT_EQ(next.Player()->GetTransform().Position(), glm::vec3(-5.0f, 4.0f, 7.0f));
}

TEST_F(SaucerSpawnFixture, ASavedLevelBeyondTheListSpawnsNothingAndKeepsTheRecord) {
    PlayerData broken;
    // With 2 configured levels the valid saved values are 0 and 1.
    broken.UpgradeLevel = 7;
    Corvane::GameSave::Save(broken);
    UpgradeController& upgrades = Start();
    EXPECT_EQ(upgrades.Player(), nullptr);
    EXPECT_TRUE(m_log.Contains("The saved saucer level 7 is outside the 2 configured levels"));
    // The start must not replace the unusable record with a fresh one, so the player's progress
    // stays on disk.
    EXPECT_EQ(Saved()->UpgradeLevel, 7);
    // There is no entry for level 7, so asking for the current one throws instead of returning
    // some other level's data.
    EXPECT_THROW(upgrades.GetCurrentPlayerData(), std::out_of_range);
}

TEST_F(SaucerSpawnFixture, ALevelObjectiveFindsItsEntryWithinBounds) {
    UpgradeController& upgrades = Start();
    // The entity is a human level, one above the list index: 2 finds entry 1. Below, 3 gives index
    // 2, past the end of the 2 entries, and 0 gives -1, before the start. Both yield null.
    TaskObjectiveContext objective{ObjectiveType::Reach, EntityGroup::Level, 2, 1.0f, {}};
    EXPECT_EQ(upgrades.TryGetDataFor(objective), &Levels().Context().Data()[1]);
    objective.EntityID = 3;
    EXPECT_EQ(upgrades.TryGetDataFor(objective), nullptr);
    objective.EntityID = 0;
    EXPECT_EQ(upgrades.TryGetDataFor(objective), nullptr);
    // The same shift applies here: human level 1 is entry 0. The result is a reference, so it
    // cannot signal a miss with null as the lookup above does.
    EXPECT_EQ(&upgrades.GetDataFromHumanFor(1), &Levels().Context().Data()[0]);
}

}  // namespace
}  // namespace Quellar::Scripts
