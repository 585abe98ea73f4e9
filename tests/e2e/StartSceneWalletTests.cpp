// The start scene carries the wallet after the signal bus, with the currency and entity catalogues bound.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>
#include <string>

#include <unistd.h>

#include "app/GameApp.h"
#include "engine/Registration.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/Context.h"
#include "engine/platform/DataFolder.h"
#include "game/Entities/EntitiesDatabase.h"
#include "game/Entities/EntitiesWorkSpeed.h"
#include "game/GameResources/GameResourcesController.h"
#include "game/Tasks/TaskObjectiveContext.h"

namespace Quellar {
namespace {

using Scripts::CurrencyType;

// Each pass of the loop builds a new scene on the same data folder, asset database and project
// container, so a balance seen at the start of the second pass has outlived the first scene.
TEST(StartSceneWallet, CountsSignalsAndKeepsItsAmountsAcrossTwoRunsOnOneDataFolder) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("quellar-e2e-wallet-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    engine::ScopedDataFolder folder(data);
    engine::ScopedLogCapture log;
    engine::TypeRegistry& types = engine::TypeRegistry::Default();
    RegisterEverything(types);
    engine::AssetDatabase assets(engine::AssetDatabase::DefaultRoot(), &types);
    engine::RegisterEngineLoaders(assets);
    engine::NullAudioDevice audio;
    engine::Container project(nullptr, "Project");
    project.BindInstance(assets);

    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        // Declared inside the loop, so the first scene is fully destroyed before the second is
        // built.
        engine::Scene scene;
        scene.AddSystem<engine::AudioSystem>(audio);
        BuildStartScene(assets, scene, project);
        scene.Run(2, 1.0 / 60.0);
        auto* context = scene.Roots().front()->GetComponentInChildren<engine::SceneContext>(true);
        ASSERT_NE(context, nullptr);
        engine::Container& container = *context->GetContainer();
        EXPECT_NE(container.TryResolve<Scripts::GameResourcesConfig>(), nullptr);
        EXPECT_NE(container.TryResolve<Scripts::EntitiesDatabase>(), nullptr);
        EXPECT_NE(container.TryResolve<Scripts::EntitiesWorkSpeed>(), nullptr);
        auto* wallet = container.TryResolve<Scripts::GameResourcesController>();
        ASSERT_NE(wallet, nullptr);

        std::vector<Scripts::TaskObjectiveContext> signals;
        // The callback holds a reference to the vector. The listener is declared after it and is
        // therefore destroyed first, ahead of the scene as well.
        auto listener = container.Resolve<engine::SignalBus>().Subscribe<Scripts::TaskEventSignal>(
            [&signals](const Scripts::TaskEventSignal& signal) { signals.push_back(signal.Context); });
        // Read before anything is added in this pass: 0 in the first run, then 1 * 25 = 25 in the
        // second, carried over from the first.
        EXPECT_EQ(wallet->GetResource(CurrencyType::Money).Amount(), run * 25);
        wallet->Add({{CurrencyType::Money, 25}});
        // One Add must raise exactly one signal. The vector is new in each pass, and the lines
        // below index its first element.
        ASSERT_EQ(signals.size(), 1u);
        EXPECT_EQ(signals[0].EntityGroup, Scripts::EntityGroup::Currency);
        EXPECT_FLOAT_EQ(signals[0].Amount, 25.0f);
    }
    // Covers both runs, including the teardown of each scene.
    for (const auto& line : log.Lines()) {
        EXPECT_NE(line.Channel, engine::LogChannel::Error) << line.Text;
    }
    std::filesystem::remove_all(data);
}

}  // namespace
}  // namespace Quellar
