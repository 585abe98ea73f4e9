// Camera rigs: follow and look-at, damping, noise, and priority hand-over with its blend.
#include "engine/anim/CameraRigSystem.h"
#include "engine/anim/CameraRigView.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The system is added before any rig exists, and the saucer, which stays at the origin until a
// test moves it, serves as the target to follow and look at.
class CameraRigTest : public ::testing::Test {
protected:
    // A rig without a follow target films from the position given here, which lets the priority
    // tests tell the rigs apart by position alone.
    CameraRig& MakeRig(const char* name, glm::vec3 position, int priority) {
        SceneObject& object = scene.CreateObject(name);
        object.GetTransform().SetPosition(position);
        CameraRig& rig = object.AddComponent<CameraRig>();
        rig.SetPriority(priority);
        return rig;
    }

    ScopedLogCapture capture;
    Scene scene;
    CameraRigSystem& system = scene.AddSystem<CameraRigSystem>();
    SceneObject& saucer = scene.CreateObject("Saucer");
};

TEST_F(CameraRigTest, FollowsAtItsDistanceAndLooksAtTheTarget) {
    CameraRig& rig = MakeRig("Rig", {0, 10, -10}, 10);
    rig.SetFollow(&saucer.GetTransform());
    rig.SetLookAt(&saucer.GetTransform());
    rig.SetCameraDistance(5.0f);
    scene.Step(0.02);
    // The direction from the rig at (0, 10, -10) to the saucer at the origin. The rig keeps this
    // direction and moves along it until it is 5 units away, at about (0, 3.54, -3.54). The camera
    // looks along its local +z.
    const glm::vec3 along = glm::normalize(glm::vec3(0, -10, 10));
    ExpectNear(system.Pose().Position, -along * 5.0f, 1e-4f);
    ExpectNear(system.Pose().Rotation * glm::vec3(0, 0, 1), along, 1e-4f);
    ExpectNear(rig.GetTransform().Position(), system.Pose().Position, 1e-5f);

    saucer.GetTransform().SetPosition({3, 0, 0});  // no damping: the rig keeps up at once
    scene.Step(0.02);
    EXPECT_NEAR(glm::length(system.Pose().Position - glm::vec3(3, 0, 0)), 5.0f, 1e-3f);
    ExpectNear(system.Pose().Rotation * glm::vec3(0, 0, 1),
               glm::normalize(glm::vec3(3, 0, 0) - system.Pose().Position), 1e-4f);
}

TEST_F(CameraRigTest, PositionDampingClosesAllButOnePercentInItsTime) {
    CameraRig& rig = MakeRig("Rig", {0, 0, -10}, 10);
    rig.SetFollow(&saucer.GetTransform());
    rig.SetCameraDistance(10.0f);
    rig.SetPositionDamping(0.5f);
    scene.Step(0.02);  // a rig that goes live snaps to its pose
    ExpectNear(system.Pose().Position, {0, 0, -10}, 1e-4f);

    saucer.GetTransform().SetPosition({10, 0, 0});
    // Damping leaves 1% of the gap after 0.5 s, so after half that time the square root of 0.01 is
    // left, which is 10%: x is near 9. The second step leaves 0.1 of the 10 units, hence 9.9.
    scene.Step(0.25);
    const float halfway = system.Pose().Position.x;
    EXPECT_GT(halfway, 8.0f);
    EXPECT_LT(halfway, 9.5f);
    scene.Step(0.25);
    EXPECT_NEAR(system.Pose().Position.x, 9.9f, 1e-3f);
}

TEST_F(CameraRigTest, NoiseShakesTheOutputWithinItsAmplitudeAndGainZeroStopsIt) {
    CameraRig& rig = MakeRig("Rig", {0, 5, 0}, 10);
    // The z amplitude is 0, so the shake stays in the x and y plane.
    rig.SetNoisePositionAmplitude({0.5f, 0.5f, 0.0f});
    rig.SetNoiseFrequency(2.0f);
    rig.SetAmplitudeGain(0.0f);
    scene.Run(10, 0.02);
    ExpectNear(system.Pose().Position, {0, 5, 0}, 1e-6f);

    rig.SetAmplitudeGain(0.5f);
    float largest = 0.0f;
    for (int i = 0; i < 200; ++i) {
        scene.Step(0.02);
        largest = std::max(largest, glm::length(system.Pose().Position - glm::vec3(0, 5, 0)));
        ExpectNear(rig.Pose().Position, {0, 5, 0}, 1e-5f);  // the rig itself does not move
    }
    EXPECT_GT(largest, 0.05f);
    // A gain of 0.5 on an amplitude of 0.5 allows 0.25 on each of two axes, so the farthest corner
    // is 0.25 times the square root of 2 away, about 0.354.
    EXPECT_LE(largest, 0.25f * std::sqrt(2.0f) + 1e-4f);
}

TEST_F(CameraRigTest, HigherPriorityTakesOverWithABlendAndGivesBackWhenItLeaves) {
    system.SetBlendSeconds(1.0f);
    MakeRig("Main", {0, 0, 0}, 10);
    CameraRig& cutScene = MakeRig("CutScene", {10, 0, 0}, 5);
    scene.Step(0.25);
    EXPECT_EQ(system.ActiveRig()->GetObject().Name(), "Main");
    ExpectNear(system.Pose().Position, {0, 0, 0}, 1e-5f);

    // Raising the priority is enough to hand over; neither rig has to be switched off or on.
    cutScene.SetPriority(20);
    scene.Step(0.25);  // the hand-over frame still shows the old view
    EXPECT_EQ(system.ActiveRig(), &cutScene);
    EXPECT_TRUE(system.IsBlending());
    ExpectNear(system.Pose().Position, {0, 0, 0}, 1e-5f);
    scene.Step(0.5);  // halfway through a smooth blend is halfway along
    ExpectNear(system.Pose().Position, {5, 0, 0}, 1e-4f);
    scene.Step(0.5);
    EXPECT_FALSE(system.IsBlending());
    ExpectNear(system.Pose().Position, {10, 0, 0}, 1e-5f);

    // Deactivating the object takes its rig out of the choice, so Main wins again although its
    // priority of 10 is still below 20.
    cutScene.GetObject().SetActive(false);
    scene.Step(0.25);
    EXPECT_EQ(system.ActiveRig()->GetObject().Name(), "Main");
    // Five steps make 1.25 s, longer than the blend of 1 s, so the way back is finished as well.
    scene.Run(5, 0.25);
    ExpectNear(system.Pose().Position, {0, 0, 0}, 1e-5f);
}

TEST_F(CameraRigTest, AmongEqualPrioritiesTheRigLiveLastWins) {
    system.SetBlendSeconds(0.0f);
    CameraRig& a = MakeRig("A", {1, 0, 0}, 10);
    // Made after A, so it went live later and wins the tie.
    CameraRig& b = MakeRig("B", {2, 0, 0}, 10);
    scene.Step(0.02);
    EXPECT_EQ(system.ActiveRig(), &b);
    ExpectNear(system.Pose().Position, {2, 0, 0}, 1e-5f);  // blend time 0 cuts

    // Switching A off and on again makes it the one that went live last, so the tie now goes the
    // other way.
    a.GetObject().SetActive(false);
    a.GetObject().SetActive(true);
    scene.Step(0.02);
    EXPECT_EQ(system.ActiveRig(), &a);

    a.GetObject().Destroy();
    b.GetObject().Destroy();
    scene.Step(0.02);
    scene.Step(0.02);
    EXPECT_EQ(system.ActiveRig(), nullptr);
    ExpectNear(system.Pose().Position, {1, 0, 0}, 1e-5f);  // with no rig the camera stays
}

TEST_F(CameraRigTest, HandOverDuringABlendStartsFromWhatTheCameraShowed) {
    system.SetBlendSeconds(1.0f);
    MakeRig("A", {0, 0, 0}, 10);
    CameraRig& b = MakeRig("B", {10, 0, 0}, 5);
    CameraRig& c = MakeRig("C", {0, 10, 0}, 1);
    scene.Step(0.25);
    b.SetPriority(20);
    scene.Step(0.25);
    // Half of the one-second blend from A to B has passed, so the camera is at x = 5 when C takes
    // over.
    scene.Step(0.5);
    const glm::vec3 shown = system.Pose().Position;
    ExpectNear(shown, {5, 0, 0}, 1e-4f);
    c.SetPriority(30);
    // A step of no length carries out the hand-over without moving the blend on. Were the new
    // blend to start from B's own pose, the camera would jump to x = 10 here.
    scene.Step(0.0);
    ExpectNear(system.Pose().Position, shown, 1e-5f);
    // One step as long as the whole blend ends exactly on C's pose.
    scene.Step(1.0);
    ExpectNear(system.Pose().Position, {0, 10, 0}, 1e-5f);
}

TEST_F(CameraRigTest, TheViewFilmsTheLiveRigAndStaysPutWithoutOne) {
    SceneObject& camera = scene.CreateObject("Camera");
    camera.GetTransform().SetPosition({1, 2, 3});
    camera.AddComponent<CameraRigView>();
    scene.Step(0.02);
    ExpectNear(camera.GetTransform().Position(), {1, 2, 3}, 1e-6f);  // no rig yet

    CameraRig& rig = MakeRig("Rig", {0, 10, -10}, 10);
    rig.SetFollow(&saucer.GetTransform());
    rig.SetLookAt(&saucer.GetTransform());
    rig.SetCameraDistance(5.0f);
    // Moved before the step, so the camera can be 5 units from the new place only if the view is
    // updated after the rig in the same frame.
    saucer.GetTransform().SetPosition({4, 0, 0});
    scene.Step(0.02);
    // The same frame's pose, after the rigs moved.
    ExpectNear(camera.GetTransform().Position(), system.Pose().Position, 1e-5f);
    ExpectNear(camera.GetTransform().Forward(), system.Pose().Rotation * glm::vec3(0, 0, 1), 1e-5f);
    EXPECT_NEAR(glm::length(camera.GetTransform().Position() - glm::vec3(4, 0, 0)), 5.0f, 1e-3f);

    rig.GetObject().SetActive(false);
    const glm::vec3 last = camera.GetTransform().Position();
    // Would pull a live rig along; with the rig inactive, the camera has to keep its last
    // position.
    saucer.GetTransform().SetPosition({9, 0, 0});
    scene.Step(0.02);
    ExpectNear(camera.GetTransform().Position(), last, 1e-6f);

    // A disabled view is no longer moved.
    rig.GetObject().SetActive(true);
    camera.GetComponent<CameraRigView>()->SetEnabled(false);
    // The system lets go of a disabled view at once, before the next step.
    EXPECT_EQ(system.View(), nullptr);
    scene.Step(0.02);
    ExpectNear(camera.GetTransform().Position(), last, 1e-6f);
}

}  // namespace
}  // namespace engine
