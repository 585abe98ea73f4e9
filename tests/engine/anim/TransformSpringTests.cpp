// Transform spring: convergence of each channel, overshoot by damping, stability, enable and disable.
#include "engine/anim/TransformSpring.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>
#include <glm/gtx/quaternion.hpp>

namespace engine {
namespace {

// The dot product of two unit quaternions is the cosine of half the angle between them. The
// absolute value is needed because q and -q are the same rotation, and the limit of 1 keeps a
// rounding error from turning acos into NaN.
float AngleBetween(const glm::quat& a, const glm::quat& b) {
    return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
}

// The members depend on each other in the order of declaration: scene, object, then its spring and
// transform. That order must be kept.
class SpringTest : public ::testing::Test {
protected:
    ScopedLogCapture capture;
    Scene scene;
    SceneObject& model = scene.CreateObject("Model");
    TransformSpring& spring = model.AddComponent<TransformSpring>();
    Transform& transform = model.GetTransform();
};

TEST_F(SpringTest, EveryChannelSettlesOnItsTarget) {
    spring.SetTargetPosition({1, -2, 3});
    spring.SetTargetEulerAngles({30, 0, 20});
    spring.SetTargetScale({1.1f, 1.1f, 1.1f});
    // Five seconds of simulated time, enough for position, rotation and scale to come to rest.
    scene.Run(300, 1.0 / 60.0);
    EXPECT_NEAR(glm::length(transform.LocalPosition() - glm::vec3(1, -2, 3)), 0.0f, 1e-3f);
    EXPECT_LT(AngleBetween(transform.LocalRotation(), Transform::FromEulerDegrees({30, 0, 20})), 0.05f);
    EXPECT_NEAR(transform.LocalScale().x, 1.1f, 1e-3f);
    EXPECT_LT(glm::length(spring.PositionVelocity()), 1e-3f);
    EXPECT_LT(glm::length(spring.AngularVelocity()), 1e-3f);
}

TEST_F(SpringTest, DampingRatioDecidesWhetherItOvershoots) {
    struct Case {
        float damping;
        bool overshoots;
    };
    for (const Case& c : {Case{0.2f, true}, Case{0.5f, true}, Case{1.0f, false}, Case{2.0f, false}}) {
        SCOPED_TRACE(c.damping);
        // The cases share one spring, so each has to begin at rest at the origin, without the pose
        // or motion of the case before.
        spring.SnapToTargets();
        transform.SetLocalPosition({0, 0, 0});
        spring.PositionSettings().DampingRatio = c.damping;
        spring.SetTargetPosition({0, 0, 1});
        float highest = 0.0f;
        for (int i = 0; i < 240; ++i) {
            scene.Step(1.0 / 60.0);
            highest = std::max(highest, transform.LocalPosition().z);
        }
        // The margin of 0.001 keeps a rounding error at the target from counting as an overshoot.
        // Ratios below 1 must pass the target, and ratios of 1 and above must not.
        EXPECT_EQ(highest > 1.001f, c.overshoots) << "highest " << highest;
        EXPECT_NEAR(transform.LocalPosition().z, 1.0f, 0.02f);
    }
}

// A weak damping, a high frequency and frames of half a second would make a single simple
// integration step per frame grow without bound. The limit of 20 is the furthest a spring without
// damping can swing when it starts at rest at 0 with a target of 10.
TEST_F(SpringTest, LongFramesStayStableAndStillArrive) {
    spring.PositionSettings().DampingRatio = 0.1f;
    spring.PositionSettings().Frequency = 20.0f;
    spring.SetTargetPosition({10, 0, 0});
    for (int i = 0; i < 30; ++i) {
        scene.Step(0.5);
        EXPECT_LT(std::abs(transform.LocalPosition().x), 20.0f) << "frame " << i;
    }
    EXPECT_NEAR(transform.LocalPosition().x, 10.0f, 0.05f);
}

TEST_F(SpringTest, TargetsStartAtThePoseItWasCreatedWith) {
    SceneObject& other = scene.CreateObject("Placed");
    other.GetTransform().SetLocalPosition({5, 1, 0});
    other.GetTransform().SetLocalScale({2, 2, 2});
    // The spring is added after the pose is set, since it takes its first targets from the
    // transform at that moment. With targets of zero it would pull the object away from (5, 1, 0).
    other.AddComponent<TransformSpring>();
    scene.Run(30, 1.0 / 60.0);
    EXPECT_EQ(other.GetTransform().LocalPosition(), glm::vec3(5, 1, 0));
    EXPECT_EQ(other.GetTransform().LocalScale(), glm::vec3(2, 2, 2));
}

TEST_F(SpringTest, DisabledSpringOrChannelDrivesNothingAndResumesFromRest) {
    spring.SetTargetPosition({0, 0, 4});
    // Five steps leave the spring in motion, so there is a velocity to forget when it is disabled.
    scene.Run(5, 1.0 / 60.0);
    spring.SetEnabled(false);
    transform.SetLocalPosition({3, 0, 0});  // moved by someone else meanwhile
    scene.Run(30, 1.0 / 60.0);
    EXPECT_EQ(transform.LocalPosition(), glm::vec3(3, 0, 0));

    spring.SetEnabled(true);
    // Checked before the next step: the old speed must be gone as soon as the spring is enabled,
    // or it would kick the object from its new place.
    EXPECT_EQ(spring.PositionVelocity(), glm::vec3(0.0f));
    scene.Run(300, 1.0 / 60.0);
    EXPECT_NEAR(glm::length(transform.LocalPosition() - glm::vec3(0, 0, 4)), 0.0f, 1e-3f);

    // A single channel can be off while the component stays enabled, and its new target then has
    // no effect.
    spring.ScaleSettings().Enabled = false;
    spring.SetTargetScale({3, 3, 3});
    scene.Run(30, 1.0 / 60.0);
    EXPECT_EQ(transform.LocalScale(), glm::vec3(1, 1, 1));
}

}  // namespace
}  // namespace engine
