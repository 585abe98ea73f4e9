// The bundled start scene built from content on a data folder of its own, with recording stand-ins for
// every outside service, so that start-up, loading and the shell panels can be driven frame by frame.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/Registration.h"
#include "engine/anim/Animator.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/Context.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/PlatformServices.h"
#include "engine/routine/MainThreadQueue.h"
#include "framework/Controllers/StateController.h"
#include "framework/Haptic/HapticImpacts.h"
#include "framework/Haptic/Haptics.h"
#include "framework/Registration.h"
#include "framework/States/StartupErrors.h"
#include "game/Controllers/LogEventController.h"
#include "game/Registration.h"
#include "game/States/StaticGameData.h"
#include "support/RenderedCheck.h"

namespace Quellar::Scripts::shelltests {

/// Every outside service in one: each call appends a line to `Calls`, in the order they came. A service
/// named in `Failing` throws instead. The logger's check reports `CheckStatus` at once, from the calling
/// thread, as a check that finished quickly would; the adapter still hands it to the main-thread queue.
class RecordingServices final : public engine::IProgressionTracker,
                                public engine::IEventLogger,
                                public engine::ICrashReporter,
                                public engine::ISessionRecorder,
                                public engine::IAppEvents {
public:
    void InitializeTracker() override { Call("tracker"); }
    void AddDesignEvent(std::string_view eventId) override {
        Calls.push_back("design " + std::string(eventId));
    }
    void AddProgressionEvent(engine::ProgressionStatus, std::string_view p1, std::string_view,
                             std::string_view) override {
        Calls.push_back("progression " + std::string(p1));
    }
    void CheckAndFixDependencies(std::function<void(engine::DependencyStatus)> onComplete) override {
        Call("logger check");
        onComplete(CheckStatus);
    }
    engine::AnalyticsApp DefaultApp() const override { return {"recorded"}; }
    void LogEvent(std::string_view name, const std::vector<engine::AnalyticsParameter>& parameters) override {
        std::string line = "event " + std::string(name);
        for (const engine::AnalyticsParameter& p : parameters) {
            line += " " + p.Name + "=" + std::to_string(std::get<std::int64_t>(p.Value));
        }
        Calls.push_back(line);
    }
    void SetUncaughtExceptionsFatal(bool fatal) override {
        m_fatal = fatal;
        Calls.push_back(fatal ? "crash fatal" : "crash not fatal");
    }
    bool UncaughtExceptionsFatal() const override { return m_fatal; }
    bool StartRecording(const engine::SessionRecordingOptions&) override {
        Call("session recording");
        return false;
    }
    bool IsInitialized() const override { return false; }
    void Initialize() override { Call("app events"); }
    void ActivateApp() override { Call("app activation"); }

    std::vector<std::string> Calls;
    std::vector<std::string> Failing;
    engine::DependencyStatus CheckStatus = engine::DependencyStatus::Available;

private:
    void Call(const std::string& service) {
        for (const std::string& failing : Failing) {
            if (failing == service) {
                throw std::runtime_error(service + " is down");
            }
        }
        Calls.push_back(service);
    }
    bool m_fatal = false;
};

class StartSceneFixture : public ::testing::Test {
protected:
    StartSceneFixture() {
        std::filesystem::remove_all(m_data);
        ResetStatics();
        static const bool registered = [] {
            engine::TypeRegistry& types = engine::TypeRegistry::Default();
            engine::RegisterEngineTypes(types);
            Corvane::RegisterFrameworkTypes(types);
            RegisterGameTypes(types);
            return true;
        }();
        (void)registered;
        m_assets = std::make_unique<engine::AssetDatabase>(engine::AssetDatabase::DefaultRoot(),
                                                           &engine::TypeRegistry::Default());
        engine::RegisterEngineLoaders(*m_assets);
        m_project.BindInstance(*m_assets);
        m_project.BindInstance(m_startupErrors);
    }
    ~StartSceneFixture() override {
        m_scene.reset();
        ResetStatics();
        std::filesystem::remove_all(m_data);
    }

    /// What lives for the whole run of a process and must not leak from one start-up to the next.
    static void ResetStatics() {
        engine::MainThreadQueue::Shared().Drain();
        LogEventController::ResetForTests();
        StaticGameData::ResetForTests();
        Corvane::HapticImpacts::ResetForTests();
        Corvane::Haptics::ResetForTests();
    }

    /// Builds the start scene and runs its context; `beforeFirstFrame` sees it before the first state
    /// is entered. A scene from an earlier start-up is torn down first, as when the game is quit.
    void StartUp(const std::function<void()>& beforeFirstFrame = {}) {
        if (m_scene) {
            m_scene.reset();
            ResetStatics();
        }
        m_scene = std::make_unique<engine::Scene>();
        m_scene->AddSystem<engine::AudioSystem>(m_audio);
        engine::SceneObject& root = engine::LoadStartScene(*m_assets, *m_scene);
        m_context = root.GetComponentInChildren<engine::SceneContext>(true);
        ASSERT_NE(m_context, nullptr);
        m_context->Run(&m_project);
        root.SetActive(true);
        if (beforeFirstFrame) {
            beforeFirstFrame();
        }
    }
    /// Draws the start scene in a window (the test is skipped where none can open): starts up, runs
    /// `warmup` frames into the main state, runs `body(frames)`, then checks that no OpenGL error was
    /// logged and closes the scene while the window is still open.
    template <class Body>
    void DrawInMainState(Body&& body, int warmup = 70) {
        const engine::testing::RenderedCheckWindow window;
        if (!window) {
            GTEST_SKIP() << window.Unavailable();
        }
        engine::testing::RenderedFrames frames(window);
        StartUp();
        frames.Run(*m_scene, warmup);
        ASSERT_TRUE(Flow().IsInState("MainState"));
        body(frames);
        EXPECT_FALSE(m_log.Contains("OpenGL error"));
        m_scene.reset();
    }
    void Steps(int count, double seconds = 1.0 / 60.0) {
        for (int i = 0; i < count; ++i) {
            m_scene->Step(seconds);
        }
    }
    engine::Container& Services() const { return *m_context->GetContainer(); }
    template <class T>
    T& Service() const {
        return Services().Resolve<T>();
    }
    engine::Animator& Flow() const {
        return *Service<Corvane::StateController>().GetAnimatorWrapper()->GetAnimator();
    }
    template <class T>
    T& State() const {
        T* state = Flow().GetBehaviour<T>();
        if (!state) {
            throw std::logic_error("the flow has no such state behaviour");
        }
        return *state;
    }
    std::vector<std::string> ErrorLines() const {
        std::vector<std::string> errors;
        for (const auto& line : m_log.Lines()) {
            if (line.Channel == engine::LogChannel::Error) {
                errors.push_back(line.Text);
            }
        }
        return errors;
    }

    const std::filesystem::path m_data =
        std::filesystem::temp_directory_path() /
        ("quellar-shell-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
         "-" + std::to_string(::getpid()));
    engine::ScopedDataFolder m_folder{m_data};
    engine::ScopedLogCapture m_log;
    RecordingServices m_services;
    engine::ScopedPlatformServices m_scoped{{.Tracker = &m_services,
                                             .EventLogger = &m_services,
                                             .CrashReporter = &m_services,
                                             .SessionRecorder = &m_services,
                                             .AppEvents = &m_services}};
    engine::NullAudioDevice m_audio;
    std::unique_ptr<engine::AssetDatabase> m_assets;
    engine::Container m_project{nullptr, "Project"};
    Corvane::StartupErrors m_startupErrors;
    std::unique_ptr<engine::Scene> m_scene;
    engine::SceneContext* m_context = nullptr;
};

}  // namespace Quellar::Scripts::shelltests
