// The start scene's level controller loads the first bundled level under the scene's level parent, and the
// level number it reached comes back in the next run.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/GameApp.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/Context.h"
#include "engine/platform/DataFolder.h"
#include "engine/Registration.h"
#include "game/Levels/LevelInstaller.h"
#include "game/Levels/LevelsController.h"
#include "framework/Saves/GameSave.h"
#include "framework/UI/UIController.h"
#include "game/Player/PlayerConfig.h"
#include "game/Player/PlayerController.h"
#include "game/UI/PlayerPanel.h"
#include "game/Upgrades/PlayerData.h"

namespace Quellar {
namespace {

/// Builds the start scene, runs `body` with its level controller, and tears the scene down.
template <class Body>
void WithStartScene(Body body) {
    engine::TypeRegistry& types = engine::TypeRegistry::Default();
    RegisterEverything(types);
    engine::AssetDatabase assets(engine::AssetDatabase::DefaultRoot(), &types);
    engine::RegisterEngineLoaders(assets);
    engine::NullAudioDevice audio;
    engine::Container project(nullptr, "Project");
    project.BindInstance(assets);
    engine::Scene scene;
    scene.AddSystem<engine::AudioSystem>(audio);
    BuildStartScene(assets, scene, project);
    scene.Run(2, 1.0 / 60.0);
    auto* context = scene.Roots().front()->GetComponentInChildren<engine::SceneContext>(true);
    ASSERT_NE(context, nullptr);
    auto* levels = context->GetContainer()->TryResolve<Scripts::LevelsController>();
    ASSERT_NE(levels, nullptr);
    body(scene, *levels);
}

TEST(StartSceneLevels, TheFirstLevelLoadsUnderTheLevelParentAndTheReachedLevelSurvivesARestart) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "quellar-e2e-levels";
    std::filesystem::remove_all(data);
    engine::ScopedDataFolder folder(data);
    engine::ScopedLogCapture log;
    WithStartScene([](engine::Scene& scene, Scripts::LevelsController& levels) {
        EXPECT_EQ(levels.CurrentLevel(), 0);
        levels.LoadStartLevel();
        Scripts::LevelInstaller* level = levels.CurrentLevelInstaller();
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->GetObject().Name(), "Level1");
        EXPECT_EQ(scene.Find("StartScene/Levels/Level1"), &level->GetObject());
        EXPECT_EQ(levels.GetSublevels().size(), 2u);
        scene.Run(2, 1.0 / 60.0);
        levels.LoadNextLevel();
    });
    WithStartScene([](engine::Scene&, Scripts::LevelsController& levels) {
        EXPECT_EQ(levels.CurrentLevel(), 1);
        levels.LoadStartLevel();
        ASSERT_NE(levels.CurrentLevelInstaller(), nullptr);
        EXPECT_EQ(levels.CurrentLevelInstaller()->GetObject().Name(), "Level2");
    });
    for (const auto& line : log.Lines()) {
        EXPECT_NE(line.Channel, engine::LogChannel::Error) << line.Text;
    }
    std::filesystem::remove_all(data);
}

TEST(StartSceneLevels, LevelOneSpawnsTheSaucerOfTheSavedSaucerLevel) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "quellar-e2e-saucer";
    std::filesystem::remove_all(data);
    engine::ScopedDataFolder folder(data);
    engine::ScopedLogCapture log;
    Scripts::PlayerData saved;
    saved.UpgradeLevel = 1;
    Corvane::GameSave::Save(saved);
    WithStartScene([](engine::Scene& scene, Scripts::LevelsController& levels) {
        levels.LoadStartLevel();
        Scripts::LevelInstaller* level = levels.CurrentLevelInstaller();
        ASSERT_NE(level, nullptr);
        engine::SceneObject* saucer = level->GetObject().Find("PlayerSpawn/Saucer");
        ASSERT_NE(saucer, nullptr);
        auto* player = saucer->GetComponent<Scripts::PlayerController>();
        ASSERT_NE(player, nullptr);
        ASSERT_NE(player->Config(), nullptr);
        EXPECT_EQ(player->Config()->Address(), "configs/saucer_level_1");
        EXPECT_EQ(player->Capacity().Value(), 20);
        EXPECT_TRUE(saucer->ActiveInHierarchy());
        ASSERT_NE(player->Camera(), nullptr);
        scene.Run(30, 1.0 / 60.0);
        // The panel over the saucer is open and counts the capacity.
        auto* ui = player->Container()->TryResolve<Corvane::UIController>();
        ASSERT_NE(ui, nullptr);
        Scripts::PlayerPanel* panel = ui->GetPanel<Scripts::PlayerPanel>();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->CounterText(), "0/20");
    });
    for (const auto& line : log.Lines()) {
        EXPECT_NE(line.Channel, engine::LogChannel::Error) << line.Text;
    }
    std::filesystem::remove_all(data);
}

}  // namespace
}  // namespace Quellar
