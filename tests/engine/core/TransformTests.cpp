// World and local poses, Euler angles and re-parenting of transforms.
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// The default tolerance suits positions and axes. Angles in degrees pass a wider one.
void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Transform, AxesFollowYawPitchRoll) {
    struct Case {
        glm::vec3 Euler;
        glm::vec3 Forward;
        glm::vec3 Up;
    };
    // At a pitch of 90 yaw and roll turn about the same line, so many triples describe that pose.
    // The test expects the one with both at zero.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 90, 0}, {1, 0, 0}, {0, 1, 0}},   // yaw right
        {{90, 0, 0}, {0, -1, 0}, {0, 0, 1}},  // pitch down
        {{0, 0, 90}, {0, 0, 1}, {-1, 0, 0}},  // roll
    };
    Scene scene;
    Transform& t = scene.CreateObject("t").GetTransform();
    for (const Case& c : cases) {
        t.SetEulerAngles(c.Euler);
        ExpectNear(t.Forward(), c.Forward);
        ExpectNear(t.Up(), c.Up);
        ExpectNear(t.EulerAngles(), c.Euler, 1e-3f);
    }
    // Angles are read back within one turn: -30 becomes 330 and 400 becomes 40.
    t.SetEulerAngles({-30, 400, 10});
    ExpectNear(t.EulerAngles(), {330, 40, 10}, 1e-3f);
}

TEST(Transform, ChildWorldPoseComposesAndReparentingKeepsOrResetsIt) {
    Scene scene;
    SceneObject& parent = scene.CreateObject("p");
    parent.GetTransform().SetPosition({10, 0, 0});
    parent.GetTransform().SetEulerAngles({0, 90, 0});
    parent.GetTransform().SetLocalScale({2, 2, 2});
    SceneObject& child = parent.CreateChild("c");
    child.GetTransform().SetLocalPosition({0, 0, 1});
    // The parent's yaw turns local z into world x and its scale doubles it: 10 + 2 * 1 = 12.
    ExpectNear(child.GetTransform().Position(), {12, 0, 0});
    ExpectNear(child.GetTransform().Forward(), {1, 0, 0});
    ExpectNear(child.GetTransform().InverseTransformPoint({12, 0, 0}), {0, 0, 0});
    ExpectNear(parent.GetTransform().InverseTransformPoint({12, 0, 0}), {0, 0, 1});

    child.SetParent(nullptr, true);
    ExpectNear(child.GetTransform().Position(), {12, 0, 0});
    // The scale that came from the parent moves into the child, so its size in the world stays the
    // same.
    ExpectNear(child.GetTransform().LocalScale(), {2, 2, 2});
    child.SetParent(&parent, false);
    ExpectNear(child.GetTransform().LocalPosition(), {12, 0, 0});
    // With the local pose kept, x = 12 doubles to 24 and the yaw turns it to -z.
    ExpectNear(child.GetTransform().Position(), {10, 0, -24});
}

TEST(Transform, LookRotationPointsForwardAndHandlesDegenerateInput) {
    const glm::vec3 dir = glm::normalize(glm::vec3(1, 2, 3));
    ExpectNear(Transform::LookRotation(dir) * glm::vec3(0, 0, 1), dir);
    // Parallel to the y axis, where a cross product with it vanishes, and not of unit length.
    ExpectNear(Transform::LookRotation({0, 5, 0}) * glm::vec3(0, 0, 1), {0, 1, 0});
    // A zero vector has no direction to normalise, so the result is no rotation at all.
    const glm::quat identity = Transform::LookRotation({0, 0, 0});
    EXPECT_FLOAT_EQ(identity.w, 1.0f);
}

}  // namespace
}  // namespace engine
