// The bundled saucer, spawned in a level with a navigation registry, points its arrows at the level's places.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Registration.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/platform/DataFolder.h"
#include "framework/Controllers/LogController.h"
#include "framework/Controllers/StateController.h"
#include "framework/Registration.h"
#include "game/Controllers/LogEventController.h"
#include "game/Controllers/SignalController.h"
#include "game/GameResources/GameResourcesController.h"
#include "game/Levels/LevelData.h"
#include "game/Levels/PlayerLevelConfig.h"
#include "game/Navigation/NavigationController.h"
#include "game/Navigation/PlayerNavigationController.h"
#include "game/Player/PlayerController.h"
#include "game/Registration.h"
#include "game/Upgrades/UpgradeConfig.h"
#include "game/Upgrades/UpgradeController.h"

namespace Quellar::Scripts {
namespace {

std::filesystem::path ContentRoot() {
    const char* root = std::getenv("QUELLAR_CONTENT_DIR");
    return root ? std::filesystem::path(root) : std::filesystem::path(QUELLAR_SOURCE_DIR) / "content";
}

// mkdtemp overwrites the six X characters in place with a unique ending, so it needs a writable
// buffer and not a literal. Failure throws, so the test does not go on with a folder that was
// never made.
std::filesystem::path MakeTemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quellar-navigation-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("mkdtemp failed");
    }
    return pattern;
}

// Declaration order matters: the folder is made before the data folder is pointed at it, and the
// type registry exists before the database that keeps its address. The scene comes last and uses
// all of them.
class SaucerNavigation : public ::testing::Test {
protected:
    SaucerNavigation() {
        // The reset is a static call on state that outlives a single fixture, so it is done before
        // and after the test.
        LogEventController::ResetForTests();
        engine::RegisterEngineTypes(m_types);
        Corvane::RegisterFrameworkTypes(m_types);
        RegisterGameTypes(m_types);
        m_assets = std::make_unique<engine::AssetDatabase>(ContentRoot(), &m_types);
        engine::RegisterEngineLoaders(*m_assets);
    }
    ~SaucerNavigation() override {
        // Released by hand so that the scene's objects are torn down while the container, the
        // assets and the data folder still exist, and before the log state is reset and the folder
        // removed. Left to member destruction, this would happen after both.
        m_scene.reset();
        LogEventController::ResetForTests();
        std::error_code ignored;
        // The overload with an error code does not throw on a failed removal. An exception leaving
        // a destructor would end the whole test program.
        std::filesystem::remove_all(m_folder, ignored);
    }

    std::filesystem::path m_folder = MakeTemporaryFolder();
    engine::ScopedDataFolder m_dataFolder{m_folder};
    engine::ScopedLogCapture m_log;
    engine::TypeRegistry m_types;
    std::unique_ptr<engine::AssetDatabase> m_assets;
    LevelData m_level;
    // The null parent makes this a root: the services that the saucer needs have to be bound in it
    // by the test.
    engine::Container m_container{nullptr, "Level"};
    std::unique_ptr<engine::Scene> m_scene = std::make_unique<engine::Scene>();
};

TEST_F(SaucerNavigation, TheSpawnedSaucerMakesArrowsUnderItsArrowsChildForPlacesRegisteredBeforeAndAfter) {
    engine::Scene& scene = *m_scene;
    auto& services = scene.CreateObject("Services");
    // All bindings are made before Start, which spawns the saucer; the saucer's own components
    // look these services up.
    m_container.BindInstance(services.AddComponent<Corvane::LogController>());
    m_container.BindInstance(services.AddComponent<Corvane::StateController>());
    m_container.BindInstance(services.AddComponent<SignalController>());
    auto& wallet = services.AddComponent<GameResourcesController>();
    // Set before the container starts, so the wallet begins without reading a save.
    wallet.SetLoadFromSave(false);
    m_container.BindInstance(wallet);
    m_container.BindInstance(m_level);
    m_container.BindInstance(m_assets->Load<UpgradeConfig>("levels/configs/upgrades"));
    m_container.BindInstance(m_assets->Load<PlayerLevelConfig>("levels/player_levels"));
    auto& level = scene.CreateObject("Level");
    auto& navigation = level.AddComponent<NavigationController>();
    m_container.BindInstance(navigation);
    auto& spawn = scene.CreateObject("Spawn", &level);
    spawn.GetTransform().SetPosition({0.0f, 4.0f, 0.0f});
    auto& upgrades = level.AddComponent<UpgradeController>();
    // The saucer comes from the bundled template, so the test also covers how that template wires
    // its arrow prefabs and its "Arrows" child.
    upgrades.SetSpawn(&spawn, m_assets->Load<engine::ObjectTemplate>("templates/saucer"));
    m_container.BindInstance(upgrades);
    auto& rocket = scene.CreateObject("Rocket");
    rocket.GetTransform().SetPosition({0.0f, 0.0f, 30.0f});
    // Registered before Start, when there is no saucer yet: the arrow controller has to pick this
    // target up when it is initialised.
    navigation.RegisterTarget(rocket.GetTransform(), NavigationTarget::Rocket);
    m_container.Start();

    PlayerController* player = upgrades.Player();
    // Fatal, since the player is dereferenced next. It would be null if Start had not spawned the
    // saucer.
    ASSERT_NE(player, nullptr);
    // Looked up in the saucer's own container, where its arrow controller is bound, and not in the
    // level's.
    auto* arrows = player->Container()->TryResolve<PlayerNavigationController>();
    ASSERT_NE(arrows, nullptr);
    auto& field = scene.CreateObject("Field");
    field.GetTransform().SetPosition({-20.0f, 0.0f, 0.0f});
    // Registered while the controller is already listening, which is the other way for an arrow to
    // be made.
    navigation.RegisterTarget(field.GetTransform(), NavigationTarget::DestroyableContainer, 4);
    // More than one step is needed: the first one still uses the orbit radius written in the
    // template, and the beam size takes over after it.
    for (int i = 0; i < 5; ++i) {
        scene.Step(0.02);
    }

    ASSERT_EQ(arrows->AllArrows().size(), 2u);
    const engine::SceneObject* holder = player->GetObject().Find("Arrows");
    ASSERT_NE(holder, nullptr);
    for (NavigationArrow* arrow : arrows->AllArrows()) {
        EXPECT_EQ(arrow->GetObject().Parent(), holder);
        EXPECT_TRUE(arrow->ArrowState());
        // The saucer's beam size (1.2 at step 0) sets the orbit.
        EXPECT_NEAR(arrow->OrbitRadius(), 1.2f * arrow->Settings().RadiusMultiplier, 1e-4f);
    }
    // Horizontal distances: the rocket is 30 units along z and the field 20 along x. The saucer's
    // height above them is not counted.
    EXPECT_EQ(arrows->ArrowsOf(NavigationTarget::Rocket, 0).at(0)->DistanceText()->GetText(), "30.0m");
    EXPECT_EQ(arrows->ArrowsOf(NavigationTarget::DestroyableContainer, 4).at(0)->DistanceText()->GetText(),
              "20.0m");
    // Compared with the saucer's present height and not with the spawn's 4, so movement during the
    // steps does not matter. The child hangs 0.6 below the saucer.
    EXPECT_NEAR(holder->GetTransform().Position().y, player->GetTransform().Position().y - 0.6f, 1e-4f);
}

}  // namespace
}  // namespace Quellar::Scripts
