// The first state: frame rate and tween defaults, the start-up batch handed to loaders, then services.
#include "framework/States/PostEntryState.h"

#include <gtest/gtest.h>

#include <functional>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/StateBehaviour.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ContentFolder.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/Container.h"
#include "engine/tween/TweenManager.h"
#include "framework/AssetLoading/AssetDatabaseConfig.h"
#include "framework/AssetLoading/IAssetDatabase.h"
#include "framework/AssetLoading/INeedAssets.h"
#include "framework/Controllers/LogController.h"
#include "framework/Controllers/StateController.h"
#include "framework/States/StartupErrors.h"

namespace Corvane {
namespace {

using CallList = std::vector<std::string>;

/// Records that it was handed the batch, and how many panel templates it found in it.
class RecordingLoader : public engine::Component, public INeedAssets {
public:
    using ContainerInterfaces = engine::Interfaces<INeedAssets>;

    RecordingLoader(std::string name, CallList& calls, bool fails = false)
        : m_name(std::move(name)), m_calls(calls), m_fails(fails) {}

    void LoadAssets(IAssetDatabase& assetDatabase) override {
        m_calls.push_back(m_name + " " +
                          std::to_string(assetDatabase.GetAssets<engine::ObjectTemplate>("Panels").size()));
        if (m_fails) {
            throw std::runtime_error(m_name + " could not take its assets");
        }
    }

private:
    std::string m_name;
    CallList& m_calls;
    bool m_fails;
};

class RecordingEntryState : public PostEntryState {
public:
    explicit RecordingEntryState(CallList& calls) : m_calls(calls) {}

protected:
    void LoadSdks() override { m_calls.push_back("LoadSdks"); }
    void OnAssetsLoaded() override { m_calls.push_back("OnAssetsLoaded"); }

private:
    CallList& m_calls;
};

/// The content, the engine's asset database, a scene, and the scene container with the logger and the
/// state controller bound; a child container below it.
class EntryWorld {
public:
    EntryWorld() {
        RegisterAssetLoadingTypes(m_types);
        m_content.Write("labels.json", R"({"Panels": ["ui/shop", "ui/pause"], "Broken": ["ui/broken"]})")
            .Write("ui/shop.json", R"({"$kind": "template"})")
            .Write("ui/pause.json", R"({"$kind": "template"})")
            .Write("ui/broken.json", R"({"$kind": "template", "nonsense": 1})")
            .Write("configs/start.json",
                   R"({"$kind": "config", "$type": "AssetDatabaseConfig", "m_assetGroups": ["Panels"]})")
            .Write(
                "configs/broken.json",
                R"({"$kind": "config", "$type": "AssetDatabaseConfig", "m_assetGroups": ["Panels", "Broken"]})");
        engine::Application::SetTargetFrameRate(60);
        engine::Container::RegisterBindable<LogController>();
        engine::Container::RegisterBindable<StateController>();
        m_services.SetActive(false);
        Root.BindInstance(m_services.AddComponent<LogController>());
        Root.BindInstance(m_services.AddComponent<StateController>());
    }

    /// Binds the engine's asset database, the config at `configAddress` and loaders "A" and "B" in the
    /// scene container, "C" in the child container, and enters the state through the child container.
    /// `beforeEntry` runs after injection, before the frame that enters the state.
    RecordingEntryState& Enter(const char* configAddress, bool preloadAssets = true, bool loadSdk = true,
                               const std::string& failingLoader = "",
                               const std::function<void()>& beforeEntry = nullptr) {
        Root.BindInstance(Loader);
        Root.BindInstance(Loader.Load<AssetDatabaseConfig>(configAddress));
        for (const char* name : {"A", "B"}) {
            Loaders.emplace_back(
                &m_services.AddComponent<RecordingLoader>(name, Calls, name == failingLoader));
            Root.BindInstance(*Loaders.back());
        }
        m_child.BindInstance(m_services.AddComponent<RecordingLoader>("C", Calls, failingLoader == "C"));
        Root.Start();
        m_child.Start();

        engine::SceneObject& flow = Scene.CreateObject("Flow");
        auto& animator = flow.AddComponent<engine::Animator>();
        engine::AnimatorGraph graph;
        graph.States = {{"PostEntry", 1, 1, "", {}}};
        graph.EntryState = "PostEntry";
        animator.SetGraph(graph);
        auto& state = animator.AddBehaviour<RecordingEntryState>("PostEntry", Calls);
        state.SetPreloadAssets(preloadAssets);
        state.SetLoadSdk(loadSdk);
        m_child.InjectObject(flow);
        if (beforeEntry) {
            beforeEntry();
        }
        Scene.Step(0.016);  // the animator's first update enters its entry state
        return state;
    }

    engine::ScopedLogCapture Log;
    /// Loaders "A" and "B" of the scene container.
    std::vector<engine::Ref<RecordingLoader>> Loaders;

private:
    engine::testing::ContentFolder m_content;
    engine::TypeRegistry m_types;

public:
    engine::AssetDatabase Loader{m_content.Root(), &m_types};
    CallList Calls;
    engine::Scene Scene;

private:
    engine::SceneObject& m_services = Scene.CreateObject("Services");

public:
    engine::Container Root{nullptr, "Scene"};

private:
    engine::Container m_child{&Root, "Child"};
};

TEST(PostEntryState, SetsFrameRateAndTweenDefaultsThenHandsTheBatchToLoadersInContainerOrder) {
    EntryWorld world;
    ASSERT_FALSE(engine::TweenManager::Of(world.Scene).Defaults().UnscaledByDefault);
    world.Enter("configs/start");
    EXPECT_EQ(engine::Application::TargetFrameRate(), 120);
    EXPECT_TRUE(engine::TweenManager::Of(world.Scene).Defaults().UnscaledByDefault);
    // The child container's own bindings come first, then the parent's, each in binding order.
    EXPECT_EQ(world.Calls, (CallList{"C 2", "A 2", "B 2", "OnAssetsLoaded", "LoadSdks"}));
    EXPECT_FALSE(world.Log.Contains("Unobserved"));
}

TEST(PostEntryState, TheSwitchesChooseWhatRunsAfterTheDefaults) {
    struct Case {
        bool Preload;
        bool LoadSdk;
        CallList Expected;
    };
    const Case cases[] = {
        {false, true, {"LoadSdks"}},
        {true, false, {"C 2", "A 2", "B 2", "OnAssetsLoaded"}},
        {false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("preload " + std::to_string(c.Preload) + ", sdk " + std::to_string(c.LoadSdk));
        EntryWorld world;
        world.Enter("configs/start", c.Preload, c.LoadSdk);
        EXPECT_EQ(world.Calls, c.Expected);
        EXPECT_EQ(engine::Application::TargetFrameRate(), 120);
        EXPECT_TRUE(engine::TweenManager::Of(world.Scene).Defaults().UnscaledByDefault);
    }
}

TEST(PostEntryState, AFailedBatchEndsTheEntryBeforeAnyLoaderAsAnUnobservedError) {
    EntryWorld world;
    world.Enter("configs/broken");
    EXPECT_TRUE(world.Calls.empty());
    EXPECT_TRUE(world.Log.Contains("Unobserved task exception: "));
    EXPECT_TRUE(world.Log.Contains("ui/broken.json"));
}

TEST(PostEntryState, WithStartupErrorsBoundAFailedEntryIsReportedThereNotLeftUnobserved) {
    const struct {
        const char* Config;
        const char* FailingLoader;
        const char* Message;
    } cases[] = {
        {"configs/broken", "", "ui/broken.json"},
        {"configs/start", "A", "A could not take its assets"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Config);
        EntryWorld world;
        StartupErrors errors;
        world.Root.BindInstance(errors);
        world.Enter(c.Config, true, true, c.FailingLoader);
        ASSERT_TRUE(errors.HasError());
        EXPECT_NE(errors.Message().find(c.Message), std::string::npos) << errors.Message();
        EXPECT_FALSE(world.Log.Contains("Unobserved"));
        EXPECT_EQ(std::count(world.Calls.begin(), world.Calls.end(), "LoadSdks"), 0);
    }
}

TEST(PostEntryState, ALoaderThatFailsEndsTheLoopThereAndNothingAfterItRuns) {
    EntryWorld world;
    world.Enter("configs/start", true, true, "A");
    EXPECT_EQ(world.Calls, (CallList{"C 2", "A 2"}));
    EXPECT_TRUE(world.Log.Contains("Unobserved task exception: A could not take its assets"));
}

TEST(PostEntryState, ALoaderDestroyedAfterInjectionIsSkippedAndTheOthersStillGetTheBatch) {
    EntryWorld world;
    world.Enter("configs/start", true, true, "", [&] {
        ASSERT_TRUE(world.Loaders.at(1));
        world.Loaders.at(1)->Destroy();  // "B" goes at the end of the frame that enters the state
    });
    EXPECT_EQ(world.Calls, (CallList{"C 2", "A 2", "OnAssetsLoaded", "LoadSdks"}));
    world.Scene.Step(0.016);
    EXPECT_FALSE(world.Loaders.at(1));
    EXPECT_FALSE(world.Log.Contains("Unobserved"));
}

TEST(PostEntryState, LoadingNamesWhatTheContainerLacks) {
    EntryWorld world;
    world.Root.Start();
    PostEntryState state;
    const auto failure = [&] {
        state.InjectDependencies(world.Root);
        engine::Task<void> task = state.LoadAssets();
        EXPECT_TRUE(task.IsFaulted());
        try {
            task.Result();
        } catch (const std::logic_error& error) {
            return std::string(error.what());
        }
        return std::string("no logic_error");
    };
    EXPECT_NE(failure().find("no AssetDatabaseConfig"), std::string::npos);
    world.Root.BindInstance(world.Loader.Load<AssetDatabaseConfig>("configs/start"));
    EXPECT_NE(failure().find("no engine::AssetDatabase"), std::string::npos);
}

TEST(PostEntryState, GraphsCanNameItAndRegisteringTwiceIsHarmless) {
    engine::StateBehaviourRegistry behaviours;
    RegisterPostEntryState(behaviours);
    RegisterPostEntryState(behaviours);
    const std::unique_ptr<engine::StateBehaviour> made = behaviours.Create("PostEntryState");
    EXPECT_NE(dynamic_cast<PostEntryState*>(made.get()), nullptr);
}

}  // namespace
}  // namespace Corvane
