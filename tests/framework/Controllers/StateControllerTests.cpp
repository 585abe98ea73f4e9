// The scene installer, the base controller's lifecycle and state switching.
#include "framework/Controllers/StateController.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/di/Context.h"
#include "framework/Controllers/LogController.h"
#include "framework/Installers/GameInstaller.h"

namespace Corvane {
namespace {

// Checks how a scene's controllers are installed, injected, initialized and disposed, and how
// switching state is logged. The fixture tests list controllers for the installer, then run the
// context, whose container binds them and fills their references to one another. Destroying a
// scene object and stepping the scene makes references to its controllers read as empty, and the
// tests rely on this to show that a missing logger is skipped.
class INeedSomething {
public:
    virtual ~INeedSomething() = default;
};

/// A controller with an interface of its own.
class SampleController : public BaseController, public INeedSomething {
public:
    using ContainerInterfaces = engine::AddInterfaces<BaseController, INeedSomething>;
};

class InstallerFixture : public ::testing::Test {
protected:
    InstallerFixture() {
        engine::Container::RegisterBindable<LogController>();
        engine::Container::RegisterBindable<StateController>();
        engine::Container::RegisterBindable<SampleController>();
        // The root is inactive before its components go on, and each test calls Run itself after
        // listing its controllers.
        m_root.SetActive(false);
        m_context = &m_root.AddComponent<engine::SceneContext>();
        m_installer = &m_root.AddComponent<GameInstaller>();
        m_services = &m_root.CreateChild("Services");
    }
    // The order of these calls is the order in the installer's list, which the binding order
    // follows.
    template <class T>
    T& AddController() {
        T& controller = m_services->AddComponent<T>();
        m_installer->Controllers().emplace_back(controller);
        return controller;
    }

    engine::ScopedLogCapture m_log;
    engine::Scene m_scene;
    // A reference set from m_scene, so m_scene has to be declared first.
    engine::SceneObject& m_root = m_scene.CreateObject("Scene");
    engine::SceneContext* m_context = nullptr;
    GameInstaller* m_installer = nullptr;
    engine::SceneObject* m_services = nullptr;
};

TEST_F(InstallerFixture, BindsControllersUnderTheirOwnTypeAndInterfacesAndInitializesThemWithLogLines) {
    AddController<LogController>();
    auto& state = AddController<StateController>();
    auto& sample = AddController<SampleController>();
    m_context->Run();

    engine::Container& container = *m_context->GetContainer();
    EXPECT_EQ(container.TryResolve<SampleController>(), &sample);
    EXPECT_EQ(container.TryResolve<INeedSomething>(), &sample);
    // The shared base is not a key of its own, though the sample derives from it; only the
    // concrete type and the extra interface find the sample.
    EXPECT_EQ(container.TryResolve<BaseController>(), nullptr);
    EXPECT_EQ(container.ResolveAll<engine::IDisposable>().size(), 3u);
    EXPECT_EQ(sample.StateController, &state);
    EXPECT_EQ(sample.DiContainer, &container);

    std::vector<std::string> initialized;
    for (const auto& line : m_log.Lines()) {
        // The controller's name is in the prefix, so cutting each line at the first closing tags
        // leaves just who initialized.
        if (line.Text.find("[Initialize]") != std::string::npos) {
            initialized.push_back(line.Text.substr(0, line.Text.find("</color></b>")));
        }
    }
    // Binding order, except that a controller's collaborators finish their injection first: the logger
    // resolves the state controller, so that one initializes before it.
    EXPECT_EQ(initialized, (std::vector<std::string>{
                               "<b><color=#FFFFFFFF>[Corvane::StateController]",
                               "<b><color=#FFFFFFFF>[Corvane::LogController]",
                               "<b><color=#FFFFFFFF>[Corvane::(anonymous namespace)::SampleController]"}));

    m_root.Destroy();
    m_scene.Step(0.016);
    EXPECT_TRUE(m_log.Contains("[Dispose]"));
}

TEST_F(InstallerFixture, AnEmptyInstallerRegistersNothingAndStillInstalls) {
    m_context->Run();
    ASSERT_NE(m_context->GetContainer(), nullptr);
    EXPECT_TRUE(m_context->GetContainer()->ResolveAll<engine::IDisposable>().empty());
}

TEST_F(InstallerFixture, SetStateLogsTheSwitchWhetherOrNotATransitionFollows) {
    AddController<LogController>();
    auto& state = AddController<StateController>();
    m_context->Run();
    state.SetState("MainState");
    EXPECT_TRUE(m_log.Contains(
        "<b><color=#FFEB04FF>[Corvane::StateController]</color></b> GameState switched to MainState"));
}

TEST_F(InstallerFixture, SetStateAfterTheLoggerIsGoneStillSwitchesAndWritesNothing) {
    // On a child of its own the logger can be destroyed without taking the state controller along.
    engine::SceneObject& logObject = m_root.CreateChild("Log");
    m_installer->Controllers().emplace_back(logObject.AddComponent<LogController>());
    auto& state = AddController<StateController>();
    m_context->Run();
    logObject.Destroy();
    m_scene.Step(0.016);
    ASSERT_FALSE(state.LogController);
    // Start-up lines would make the check below fail, so the capture is emptied first.
    m_log.Clear();
    state.SetState("MainState");
    EXPECT_TRUE(m_log.Lines().empty());
}

TEST_F(InstallerFixture, AControllerOutlivingTheLoggerItWasGivenDisposesWithoutReachingIt) {
    // The scene's services go first; a level's controller, in a child container, is disposed after.
    AddController<LogController>();
    AddController<StateController>();
    m_context->Run();
    // The level container has the scene's container as parent, which is how the level controller
    // gets a logger that was never bound in its own container.
    engine::Container level(m_context->GetContainer(), "Level");
    // It sits on a separate object, so it survives the destruction of m_services.
    auto& levelController = m_scene.CreateObject("Level").AddComponent<SampleController>();
    level.BindInstance(levelController);
    level.Start();
    // Without this check, the empty references expected later could also mean that nothing was
    // ever injected.
    ASSERT_TRUE(levelController.LogController);

    m_services->Destroy();
    m_scene.Step(0.016);
    EXPECT_FALSE(levelController.LogController);
    EXPECT_FALSE(levelController.StateController);
    m_log.Clear();
    level.Dispose();  // the logger is gone: nothing is written, nothing is touched
    EXPECT_FALSE(m_log.Contains("[Dispose]"));
}

}  // namespace
}  // namespace Corvane
