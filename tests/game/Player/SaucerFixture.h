// A saucer built in code over the level services it needs: logger, states, signals, wallet, upgrades.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/SignalBus.h"
#include "engine/platform/DataFolder.h"
#include "framework/Controllers/LogController.h"
#include "framework/Controllers/StateController.h"
#include "game/Controllers/GameEvent.h"
#include "game/Controllers/LogEventController.h"
#include "game/Controllers/SignalController.h"
#include "game/GameResources/GameResourcesController.h"
#include "game/Player/PlayerConfig.h"
#include "game/Player/PlayerController.h"
#include "game/Player/ResourcesStashController.h"
#include "game/Player/SpiralController.h"
#include "game/Tasks/TaskObjectiveContext.h"
#include "game/Upgrades/UpgradeController.h"

namespace Quellar::Scripts::saucertests {

// Builds a working saucer in code, so tests can drive the player without loading content. The
// level services come up first in one container, and the saucer's own parts are then bound in a
// child container that can reach them. Signals fired on the shared bus are copied into lists that
// tests read afterwards. Saves go to a temporary folder that lives as long as the fixture.
// MakeSaucer starts the services itself if a test has not done so.
inline UpgradeParameterContext Ladder(Parameter type, std::vector<float> values) {
    UpgradeParameterContext context;
    context.Type = type;
    // The type needs a registered enum name, since the lookup result is dereferenced directly.
    context.Meta.Name =
        std::string(*engine::EnumNamesOf<Parameter>().NameOf(static_cast<std::int64_t>(type)));
    // Values are increments, not totals: {10, 5} means 10 at step 0 and 10 + 5 = 15 at step 1.
    for (float value : values) {
        UpgradeParameterDataContext step;
        step.AdditiveValue = value;
        context.DataContext.push_back(step);
    }
    return context;
}

class SaucerFixture : public ::testing::Test {
public:
    // The event log's state is reached through a static call and so outlives a single fixture;
    // resetting it at both ends keeps tests from seeing each other's events.
    SaucerFixture() { LogEventController::ResetForTests(); }
    ~SaucerFixture() override {
        LogEventController::ResetForTests();
        std::error_code ignored;
        // This overload reports a failure through the error code instead of throwing, which
        // matters inside a destructor.
        std::filesystem::remove_all(m_folder, ignored);
    }
    static std::filesystem::path MakeTemporaryFolder() {
        // mkdtemp replaces the six X characters in place, so the pattern must be a writable
        // string, and the same string then holds the real path.
        std::string pattern = (std::filesystem::temp_directory_path() / "quellar-saucer-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("mkdtemp failed");
        }
        return pattern;
    }

    /// The level services, with the upgrades built from `parameters` (capacity 10 and speed 5 by default).
    void StartServices(const UpgradeParametersContext& parameters) {
        auto& object = m_scene.CreateObject("Services");
        m_services.BindInstance(object.AddComponent<Corvane::LogController>());
        m_services.BindInstance(object.AddComponent<Corvane::StateController>());
        m_services.BindInstance(object.AddComponent<SignalController>());
        auto& wallet = object.AddComponent<GameResourcesController>();
        // Set before the container starts, so the wallet does not take its amounts from a save.
        wallet.SetLoadFromSave(false);
        m_services.BindInstance(wallet);
        auto& upgrades = object.AddComponent<UpgradeController>();
        m_services.BindInstance(upgrades);
        // The signal bus is resolved after this call, because it exists once the signal controller
        // has been injected.
        m_services.Start();
        m_wallet = &wallet;
        m_upgrades = &upgrades;
        m_bus = &m_services.Resolve<engine::SignalBus>();
        // Both subscriptions are made before the upgrade data is loaded, so signals fired during
        // loading are recorded too.
        m_eventsSubscription = m_bus->Subscribe<GameEventSignal>(
            [this](const GameEventSignal& signal) { m_gameEvents.push_back(signal.Context.ID); });
        m_tasksSubscription = m_bus->Subscribe<TaskEventSignal>(
            [this](const TaskEventSignal& signal) { m_tasks.push_back(signal.Context); });
        upgrades.LoadPlayerData(parameters);
        upgrades.InitializeCurrentUpgradeInfos(parameters);
    }
    static UpgradeParametersContext DefaultParameters() {
        UpgradeParametersContext parameters;
        parameters.Parameters.push_back(Ladder(Parameter::Speed, {5, 1}));
        parameters.Parameters.push_back(Ladder(Parameter::Capacity, {10, 5}));
        return parameters;
    }

    /// A saucer with a spiral of one path (1 unit under to 4 units over the saucer), a stash and the
    /// controller, bound in its own container under the services and injected.
    PlayerController& MakeSaucer(const UpgradeParametersContext& parameters = DefaultParameters()) {
        // Services started earlier by the test are kept. In that case the upgrades keep the
        // parameters given to StartServices, while the config below takes the ones passed here.
        if (!m_upgrades) {
            StartServices(parameters);
        }
        m_parametersConfig.ParametersContext() = parameters;
        m_config.SetParametersConfig(m_parametersConfig);
        auto& root = m_scene.CreateObject("Saucer");
        auto& start = m_scene.CreateObject("Start", &root);
        start.GetTransform().SetLocalPosition({0.0f, -1.0f, 0.0f});
        auto& end = m_scene.CreateObject("End", &root);
        end.GetTransform().SetLocalPosition({0.0f, 4.0f, 0.0f});
        auto& stashObject = m_scene.CreateObject("Stash", &root);
        auto& spiralObject = m_scene.CreateObject("Spiral", &root);
        spiralObject.SetActive(false);  // the spiral sets its paths up when created: configure it first
        auto& properties = spiralObject.AddComponent<SpiralProperties>();
        properties.SetPoints(&start, &end);
        properties.SetUseWind(false);
        auto& spline = m_scene.CreateObject("Spline", &spiralObject).AddComponent<SpiralSpline>();
        spline.SetSpiralProperties(properties);
        auto& spiral = spiralObject.AddComponent<SpiralController>();
        spiral.SetSpiralProperties(properties);
        spiral.AddSpline(spline);
        spiral.SetStashTransform(stashObject);
        spiralObject.SetActive(true);
        auto& stash = root.AddComponent<ResourcesStashController>();
        auto& player = root.AddComponent<PlayerController>();
        player.SetPoints(&m_scene.CreateObject("UiPoint", &root),
                         &m_scene.CreateObject("CameraParent", &root),
                         &m_scene.CreateObject("CameraTarget", &root));
        // The parent link lets the saucer's parts resolve the level services. Everything is bound
        // before Start so that the parts can find one another when they are injected.
        m_saucerContainer = std::make_unique<engine::Container>(&m_services, "Saucer");
        m_saucerContainer->BindInstance(m_config);
        m_saucerContainer->BindInstance(m_upgrades->GetPlayerData());
        m_saucerContainer->BindInstance(spiral);
        m_saucerContainer->BindInstance(stash);
        m_saucerContainer->BindInstance(player);
        m_saucerContainer->Start();
        m_player = &player;
        return player;
    }

    // Declaration order matters here: the folder must exist before the data folder is pointed at
    // it. Destruction runs in reverse, so the subscriptions and the saucer container go before the
    // services container, and that goes before the scene.
    std::filesystem::path m_folder = MakeTemporaryFolder();
    engine::ScopedDataFolder m_dataFolder{m_folder};
    engine::ScopedLogCapture m_log;
    engine::Scene m_scene;
    engine::Container m_services{nullptr, "Services"};
    std::unique_ptr<engine::Container> m_saucerContainer;
    UpgradeParametersConfig m_parametersConfig;
    PlayerConfig m_config;
    // Set by StartServices, apart from m_player, which MakeSaucer sets; all are null before that.
    GameResourcesController* m_wallet = nullptr;
    UpgradeController* m_upgrades = nullptr;
    PlayerController* m_player = nullptr;
    engine::SignalBus* m_bus = nullptr;
    engine::Subscription m_eventsSubscription;
    engine::Subscription m_tasksSubscription;
    std::vector<GameEvent> m_gameEvents;
    std::vector<TaskObjectiveContext> m_tasks;
};

}  // namespace Quellar::Scripts::saucertests
