// The animators that make things: a named particle effect at a computed point, and template instances.
#include <gtest/gtest.h>

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "framework/Animators/AnimatorWorld.h"
#include "framework/Animators/ParticlesAnimator.h"
#include "framework/Animators/SpawnAnimator.h"
#include "framework/Controllers/LogController.h"
#include "framework/Controllers/StateController.h"
#include "framework/Particles/BaseParticles.h"
#include "framework/Particles/ParticlesController.h"
#include "framework/Views/AbstractGameView.h"
#include "framework/Views/ViewController.h"

namespace Corvane {
namespace {

/// The animator world with the particle service bound in its container.
class ParticlesAnimatorWorld : public testing::AnimatorWorld {
public:
    // Binds the services in the order the effects need them. The log and state controllers are
    // bound before the container starts, the particles controller is then instantiated through
    // that container, and it is bound last. Animators that a test makes afterwards can be given
    // it.
    ParticlesAnimatorWorld() {
        RegisterParticlesTypes(Types);
        Content
            .Write("configs/particles.json", R"({"$kind": "config", "$type": "ParticlesDatabase",
                "m_particlesPrefabs": [{"Name": "Puff", "Particles": "particles/puff"}]})")
            .Write("particles/puff.json",
                   R"({"$kind": "template", "components": [{"$type": "BaseParticles"}]})")
            .Write("services/particles.json", R"({"$kind": "template", "components": [
                {"$type": "ParticlesController", "m_particlesDatabase": "configs/particles"}]})");
        engine::Container::RegisterBindable<LogController>();
        engine::Container::RegisterBindable<StateController>();
        engine::SceneObject& services = Scene.CreateObject("Services");
        // The two controllers serve only as bound instances, so their object stays inactive
        // throughout.
        services.SetActive(false);
        Container.BindInstance(services.AddComponent<LogController>());
        Container.BindInstance(services.AddComponent<StateController>());
        Container.Start();
        Particles = Make(R"({"$kind": "template", "components": [
            {"$type": "ParticlesController", "m_particlesDatabase": "configs/particles"}]})")
                        .GetComponent<ParticlesController>();
        Container.BindInstance(*Particles);
    }

    // Does not own the controller, which belongs to an object in the scene. Tests use it to count
    // and inspect what was spawned.
    ParticlesController* Particles = nullptr;
};

// The authored turn and scale make the expected point easy to trace: (1, 0, 0) doubled is (2, 0,
// 0), and 90 degrees about y takes that to (0, 0, -2). If the object's position counted too, x
// would be 10.
TEST(ParticlesAnimator, ShowSpawnsTheEffectAtTheDirectionPointAndNeverReports) {
    ParticlesAnimatorWorld world;
    engine::SceneObject& root = world.Make(R"({"$kind": "template",
        "transform": {"position": [10, 0, 0], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
        "components": [{"$type": "ParticlesAnimator", "m_particlesName": "Puff",
                        "m_particlesLocalPosition": [1, 0, 0], "m_faceToCamera": false}]})");
    auto& animator = *root.GetComponent<ParticlesAnimator>();
    int reports = 0;
    animator.Show([&reports] { ++reports; }, 0.0f);
    world.Run(1.0);
    EXPECT_EQ(reports, 0);
    // The show's immediate hide spawns one, and the show itself another.
    ASSERT_EQ(world.Particles->ParticlesList().size(), 2u);
    const glm::vec3 at = world.Particles->ParticlesList()[0]->GetTransform().Position();
    // Rotation and scale apply to the local point, the object's own position does not.
    EXPECT_NEAR(at.x, 0.0f, 1e-4f);
    EXPECT_NEAR(at.z, -2.0f, 1e-4f);
    // The effect sits at the top of the scene and not under the animator's object, so it does not
    // follow that object.
    EXPECT_EQ(world.Particles->ParticlesList()[0]->GetObject().Parent(), nullptr);
    animator.Hide([&reports] { ++reports; }, 0.0f);
    animator.ShowImmediately([&reports] { ++reports; });
    EXPECT_EQ(reports, 1);
    // The hide and the immediate show bring the list from two effects to four, with a single
    // report between them. Both act within the call, as no step runs in between.
    EXPECT_EQ(world.Particles->ParticlesList().size(), 4u);
}

// Calls the point computation directly, without showing anything. The result is computed afresh
// each time, so adding or moving the camera takes effect at once.
TEST(ParticlesAnimator, FacingTheCameraMovesThePointTowardsItUnlessThereIsNoneOrItIsOnIt) {
    ParticlesAnimatorWorld world;
    engine::SceneObject& root =
        world.Make(R"({"$kind": "template", "components": [{"$type": "ParticlesAnimator",
        "m_particlesName": "Puff", "m_particlesLocalPosition": [0, 0, 0], "m_faceToCameraDistance": 3}]})");
    auto& animator = *root.GetComponent<ParticlesAnimator>();
    EXPECT_EQ(animator.SpawnPoint(), glm::vec3(0.0f));  // no camera
    engine::SceneObject& eye = world.Scene.CreateObject("Camera");
    eye.AddComponent<engine::Camera>();
    // With the camera on the point there is no direction to move in, and normalising a zero vector
    // would give no usable numbers. The point has to come back unchanged.
    EXPECT_EQ(animator.SpawnPoint(), glm::vec3(0.0f));  // the camera is on the point
    eye.GetTransform().SetPosition({0, 10, 0});
    const glm::vec3 moved = animator.SpawnPoint();
    // The camera is 10 units up and the authored distance is 3, so the point moves to (0, 3, 0).
    // The length check below rules out drift on the other axes.
    EXPECT_NEAR(moved.y, 3.0f, 1e-5f);
    EXPECT_NEAR(glm::length(moved), 3.0f, 1e-5f);
}

// A concrete view type with nothing of its own, needed so that ShowView can be asked for a view by
// type.
class FacedView : public AbstractGameView<FacedView> {};

// The main camera lies along y and the view's camera along z, so the axis on which the point moves
// tells which of the two was faced.
TEST(ParticlesAnimator, TheCurrentViewsCameraIsFacedAndTheMainCameraOnlyWhileNoViewIsCurrent) {
    ParticlesAnimatorWorld world;
    engine::SceneObject& main = world.Scene.CreateObject("Main");
    main.AddComponent<engine::Camera>();
    main.GetTransform().SetPosition({0, 10, 0});
    engine::SceneObject& viewObject = world.Scene.CreateObject("View");
    engine::Camera& viewCamera = viewObject.AddComponent<engine::Camera>();
    viewObject.GetTransform().SetPosition({0, 0, 10});
    FacedView& view = viewObject.AddComponent<FacedView>();
    view.SetCamera(viewCamera);
    engine::SceneObject& services = world.Scene.CreateObject("Views");
    // Kept inactive while the view is listed, the controller bound and the view's object injected,
    // so the controller becomes active only when all of that is in place.
    services.SetActive(false);
    auto& views = services.AddComponent<ViewController>();
    views.GameViews().emplace_back(&viewObject);
    world.Container.BindInstance(views);
    // The view's object is built by hand and not through Make, which passes the container along,
    // so it has to be injected explicitly.
    world.Container.InjectObject(viewObject);
    services.SetActive(true);

    engine::SceneObject& root =
        world.Make(R"({"$kind": "template", "components": [{"$type": "ParticlesAnimator",
        "m_particlesName": "Puff", "m_particlesLocalPosition": [0, 0, 0], "m_faceToCameraDistance": 3}]})");
    const auto& animator = *root.GetComponent<ParticlesAnimator>();
    EXPECT_NEAR(animator.SpawnPoint().y, 3.0f, 1e-5f);  // no view yet: the main camera
    ASSERT_EQ(views.ShowView<FacedView>(), &view);
    const glm::vec3 faced = animator.SpawnPoint();
    EXPECT_NEAR(faced.z, 3.0f, 1e-5f);
    // A length of 3 together with z = 3 leaves nothing for y, so the main camera no longer has any
    // pull.
    EXPECT_NEAR(glm::length(faced), 3.0f, 1e-5f);
}

// Spawned instances build up: each kind of show adds one and no hide takes any away, so whoever
// shows repeatedly has to clear the children elsewhere.
TEST(SpawnAnimator, EveryShowAddsOneInstanceUnderItsObjectAndHideRemovesNone) {
    testing::AnimatorWorld world;
    world.Content.Write("templates/coin.json", R"({"$kind": "template", "name": "Coin"})");
    engine::SceneObject& root = world.Make(R"({"$kind": "template", "components": [{"$type": "SpawnAnimator",
        "m_objectToSpawn": "templates/coin"}]})");
    auto& spawn = *root.GetComponent<SpawnAnimator>();
    int reports = 0;
    spawn.Show([&reports] { ++reports; }, 0.0f);
    spawn.ShowImmediately([&reports] { ++reports; });
    spawn.Hide([&reports] { ++reports; }, 0.0f);
    world.Run(0.1);
    // One report from each of the three calls, the hide included, although it has nothing to undo.
    EXPECT_EQ(reports, 3);
    ASSERT_EQ(root.ChildCount(), 2u);
    EXPECT_EQ(root.Child(0).Name(), "Coin");
    // The state follows the last call even though both coins are still there.
    EXPECT_EQ(spawn.Context().State, AnimatorState::Hidden);
}

}  // namespace
}  // namespace Corvane
