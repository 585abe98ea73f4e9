// Builds the game from content and runs its loop.
#include "app/GameApp.h"

#include <cstdio>
#include <exception>
#include <memory>

#include "engine/Registration.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/Context.h"
#include "engine/platform/DataFolder.h"
#include "framework/Registration.h"

namespace Quellar {

namespace {

/// Without a window every run is bounded; this is the game time a bare headless run lasts.
constexpr double kDefaultHeadlessSeconds = 10.0;
constexpr double kFrameSeconds = 1.0 / 60.0;

void RegisterEverything(engine::TypeRegistry& types) {
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    engine::RegisterEngineTypes(types);
    Corvane::RegisterFrameworkTypes(types);
}

/// Builds the start scene: loads its template, runs its scene context, then activates it.
engine::SceneObject& BuildStartScene(engine::AssetDatabase& assets, engine::Scene& scene) {
    engine::SceneObject& root = engine::LoadStartScene(assets, scene);
    if (auto* context = root.GetComponentInChildren<engine::SceneContext>(true)) {
        context->Run();
    }
    root.SetActive(true);
    return root;
}

long FramesToRun(const Options& options) {
    if (options.Frames) {
        return *options.Frames;
    }
    const double seconds = options.Seconds.value_or(kDefaultHeadlessSeconds);
    return static_cast<long>(seconds / kFrameSeconds + 0.5);
}

}  // namespace

int RunGame(const Options& options) {
    if (!options.DataDir.empty()) {
        engine::DataFolder::SetOverride(options.DataDir);
    }
    engine::TypeRegistry& types = engine::TypeRegistry::Default();
    RegisterEverything(types);

    engine::AssetDatabase assets(engine::AssetDatabase::DefaultRoot(), &types);
    engine::RegisterEngineLoaders(assets);

    engine::NullAudioDevice audioDevice;
    engine::Scene scene;
    scene.AddSystem<engine::AudioSystem>(audioDevice);
    try {
        BuildStartScene(assets, scene);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quellar: cannot build the start scene: %s\n", e.what());
        return 1;
    }

    const long frames = FramesToRun(options);
    for (long i = 0; i < frames; ++i) {
        scene.Step(kFrameSeconds);
    }
    const engine::Time& time = scene.GetTime();
    std::printf("quellar: headless run finished: %ld frames, %.2f s of game time, %zu root objects\n",
                static_cast<long>(time.FrameCount()), time.TimeSinceStart(), scene.Roots().size());
    return 0;
}

}  // namespace Quellar
