// The bundled start scene builds from content, its services initialise and the first state runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/GameApp.h"
#include "engine/anim/Animator.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/Context.h"
#include "engine/platform/DataFolder.h"
#include "engine/Registration.h"
#include "framework/Audio/AudioController.h"
#include "framework/Controllers/LogController.h"
#include "framework/Controllers/StateController.h"
#include "framework/Saves/SaveController.h"
#include "framework/UI/UIController.h"
#include "framework/Views/ViewController.h"
#include "game/UI/LoadingPanel.h"

namespace Quellar {
namespace {

// Builds the scene over a project container bound to nothing but the asset database, runs ten
// frames, then looks each service up in the scene's own container. It next moves the state machine
// on and, once the scene is destroyed, reads the log captured since before the types were
// registered.
TEST(StartScene, BuildsFromContentWithEveryServiceAndEntersTheFirstStateWithoutErrors) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "quellar-e2e-start";
    // Clears what a run that stopped early may have left, since a failed ASSERT returns before the
    // removal at the end. A missing folder is no error here.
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
    {
        // The inner block destroys the scene before the log is read, so messages from its teardown
        // are checked too. The audio device, container and assets are declared outside and outlive
        // it.
        engine::Scene scene;
        scene.AddSystem<engine::AudioSystem>(audio);
        BuildStartScene(assets, scene, project);
        scene.Run(10, 1.0 / 60.0);

        auto* context = scene.Roots().front()->GetComponentInChildren<engine::SceneContext>(true);
        // ASSERT rather than EXPECT, because the next line dereferences the pointer.
        ASSERT_NE(context, nullptr);
        engine::Container& container = *context->GetContainer();
        EXPECT_NE(container.TryResolve<Corvane::LogController>(), nullptr);
        EXPECT_NE(container.TryResolve<Corvane::SaveController>(), nullptr);
        EXPECT_NE(container.TryResolve<Corvane::AudioController>(), nullptr);
        EXPECT_NE(container.TryResolve<Corvane::ViewController>(), nullptr);
        auto* panels = container.TryResolve<Corvane::UIController>();
        ASSERT_NE(panels, nullptr);
        ASSERT_NE(panels->Canvas(), nullptr);
        EXPECT_NE(panels->EventSystem(), nullptr);
        // Compares addresses: the event system found through the scene must be the very one the
        // controller holds.
        EXPECT_EQ(engine::UiEventSystem::Of(scene), panels->EventSystem());
        // The loading screen is the scene's own panel, filed from the start.
        ASSERT_EQ(panels->Panels().size(), 1u);
        EXPECT_NE(panels->GetPanel<Quellar::Scripts::LoadingPanel>(), nullptr);
        // Bound as a service that takes its templates from the start-up batch.
        const auto needAssets = container.ResolveAll<Corvane::INeedAssets>();
        // The search is for this same controller, so a second instance bound under the interface
        // would not pass.
        EXPECT_NE(std::find(needAssets.begin(), needAssets.end(), panels), needAssets.end());
        Corvane::StateController& states = container.Resolve<Corvane::StateController>();
        engine::Animator* flow = states.GetAnimatorWrapper()->GetAnimator();
        ASSERT_NE(flow, nullptr);
        EXPECT_TRUE(flow->IsInState("LoadingScreenState"));
        EXPECT_EQ(engine::Application::TargetFrameRate(), 120);

        // Both changes are requested with no frame between them. The two frames that follow let
        // the animator settle, and only the final state is checked.
        states.SetState("ViewTransitionState");
        states.SetState("MainState");
        scene.Run(2, 1.0 / 60.0);
        EXPECT_TRUE(flow->IsInState("MainState"));
    }
    for (const auto& line : log.Lines()) {
        EXPECT_NE(line.Channel, engine::LogChannel::Error) << line.Text;
    }
    // Matches the exact markup of the log header, so a change to its colour or layout fails here
    // even when disposal still works.
    EXPECT_TRUE(log.Contains("[Corvane::AudioController]</color></b> <b><color=#FFFFFFFF>[Dispose]"));
    std::filesystem::remove_all(data);
}

}  // namespace
}  // namespace Quellar
