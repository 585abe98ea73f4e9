// In the running game, a task's navigation signal hands the view from the saucer's camera to the flight's
// rig and back once the flight time is over.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "app/GameSession.h"
#include "engine/anim/CameraRig.h"
#include "engine/anim/CameraRigSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Context.h"
#include "engine/di/SignalBus.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/Camera.h"
#include "game/Levels/LevelInstaller.h"
#include "game/Levels/LevelsController.h"
#include "game/Navigation/CameraNavigationController.h"
#include "game/Navigation/TaskNavigation.h"
#include "game/Navigation/TaskNavigationSignal.h"
#include "game/Player/PlayerController.h"

namespace Quellar {
namespace {

// Drives a whole game session frame by frame and checks which rig holds the view at three moments:
// the saucer's before the signal, the flight's two seconds after it, and the saucer's again six
// seconds after it. The fixture gives the session its own data folder and captures the log. The
// session is a local of the test body, so it is already destroyed when TearDown reads the log, and
// errors logged during its shutdown count too.
class NavigationFlight : public ::testing::Test {
protected:
    ~NavigationFlight() override { std::filesystem::remove_all(m_data); }
    void TearDown() override {
        for (const auto& line : m_log.Lines()) {
            EXPECT_NE(line.Channel, engine::LogChannel::Error) << line.Text;
        }
    }

    // The process id keeps test processes that run at the same time out of each other's folder.
    std::filesystem::path m_data =
        std::filesystem::temp_directory_path() / ("quellar-e2e-flight-" + std::to_string(::getpid()));
    // Must stay declared after m_data: members are initialised in declaration order, and this one
    // reads the path.
    engine::ScopedDataFolder m_folder{m_data};
    engine::ScopedLogCapture m_log;
};

TEST_F(NavigationFlight, ATasksNavigationSignalHandsTheViewToTheFlightRigAndBack) {
    GameSession session(std::make_unique<engine::NullAudioDevice>());
    session.Build();
    engine::Scene& scene = session.Scene();
    scene.Run(2, 1.0 / 60.0);
    auto* context = scene.Roots().front()->GetComponentInChildren<engine::SceneContext>(true);
    ASSERT_NE(context, nullptr);
    auto* levels = context->GetContainer()->TryResolve<Scripts::LevelsController>();
    ASSERT_NE(levels, nullptr);
    scene.Run(60, 1.0 / 60.0);  // the main state has loaded the start level
    Scripts::LevelInstaller* level = levels->CurrentLevelInstaller();
    ASSERT_NE(level, nullptr);
    engine::Container* container = level->LevelContainer();
    ASSERT_NE(container, nullptr);
    engine::SceneObject* saucer = level->GetObject().Find("PlayerSpawn/Saucer");
    ASSERT_NE(saucer, nullptr);
    auto* player = saucer->GetComponent<Scripts::PlayerController>();
    ASSERT_NE(player, nullptr);
    engine::CameraRigSystem& rigs = engine::CameraRigSystem::Of(scene);
    // The starting point that the last check returns to; without it, a rig that was never handed
    // over could pass for one handed back.
    ASSERT_EQ(rigs.ActiveRig(), player->Camera());

    // What a level authors: the flight's controller with its rig, and the place of task 99.
    engine::SceneObject& flight = scene.CreateObject("CameraNavigation", &level->GetObject());
    // Kept inactive until the rig, the flight time and the injected dependencies are in place, so
    // that activation meets a complete controller.
    flight.SetActive(false);
    auto& rig = scene.CreateObject("Rig", &flight).AddComponent<engine::CameraRig>();
    rig.SetPriority(20);
    rig.SetCameraDistance(12.0f);
    auto& camera = flight.AddComponent<Scripts::CameraNavigationController>();
    camera.SetCamera(&rig, 5.0f);
    container->InjectObject(flight);
    flight.SetActive(true);
    engine::SceneObject& place = scene.CreateObject("Task99Place", &level->GetObject());
    place.GetTransform().SetPosition({20.0f, 0.0f, 20.0f});
    // The 99 here has to match the one in the signal fired below; it ties that signal to this
    // place and this controller.
    place.AddComponent<Scripts::TaskNavigation>().Set(99, &place.GetTransform(), &camera);
    container->InjectObject(place);
    // The test never switches the rig off itself and its parent is active by now, so the setup
    // must have done it.
    EXPECT_FALSE(rig.GetObject().ActiveSelf());

    container->Resolve<engine::SignalBus>().Fire(Scripts::TaskNavigationSignal{99});
    // 120 frames are 2 s, which is after the blend but well inside the 5 s flight.
    scene.Run(120, 1.0 / 60.0);  // past the one-second blend
    EXPECT_EQ(rigs.ActiveRig(), &rig);
    const engine::Camera* view = engine::Camera::Main(scene);
    ASSERT_NE(view, nullptr);
    EXPECT_LT(glm::distance(view->GetTransform().Position(), rig.OutputPose().Position), 0.01f);
    // The place is the point looked at, so the rig should stand its camera distance of 12 away
    // from it.
    EXPECT_NEAR(glm::distance(rig.Pose().Position, place.GetTransform().Position()), 12.0f, 0.5f);

    // Another 240 frames bring the total to 6 s, one second past the flight's 5.
    scene.Run(4 * 60, 1.0 / 60.0);  // the flight is over
    EXPECT_FALSE(rig.GetObject().ActiveSelf());
    EXPECT_EQ(rigs.ActiveRig(), player->Camera());
}

}  // namespace
}  // namespace Quellar
