// Bodies: gravity, velocity, forces and torques, drag, constraints, kinematic moves and hand-over,
// teleports, bad arguments, and determinism of a scripted run.
#include "engine/physics/PhysicsFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace engine {
namespace {

class PhysicsRigidbody : public ::testing::Test, public testing::PhysicsFixture {
protected:
    // The ball is dynamic. Each call makes a new object, all of the same name, so tests with two
    // balls tell them apart by reference and place them well apart.
    Rigidbody& FreeBall(const glm::vec3& position = {0, 10, 0}) {
        SceneObject& ball = Object("Ball", position);
        Sphere(ball, 0.5f);
        return ball.AddComponent<Rigidbody>();
    }
};

TEST_F(PhysicsRigidbody, GravityPullsDynamicBodiesOnlyWhenTheyUseIt) {
    Rigidbody& falling = FreeBall({0, 10, 0});
    Rigidbody& floating = FreeBall({5, 10, 0});
    floating.SetUseGravity(false);
    Step(50);  // one second
    EXPECT_NEAR(falling.Velocity().y, -9.81f, 1e-3f);
    // The exact fall in one second is 4.905. Adding gravity to the velocity before moving, step by
    // step, gives 9.81 x 0.02 x 0.02 x (1 + 2 + ... + 50) = 5.003; the tolerance covers both.
    EXPECT_NEAR(falling.GetTransform().Position().y, 10.0f - 5.0f, 0.1f);
    EXPECT_FLOAT_EQ(floating.GetTransform().Position().y, 10.0f);

    // Without gravity the ball must keep the speed it has gained, neither gaining more nor losing
    // it.
    world.SetGravity({0, 0, 0});
    const glm::vec3 before = falling.Velocity();
    Step(5);
    EXPECT_NEAR(falling.Velocity().y, before.y, 1e-4f);
}

struct ForceCase {
    const char* Name;
    ForceMode Mode;
    float Mass;
    glm::vec3 Force;
    glm::vec3 ExpectedVelocity;  // after one step of 0.02 s
};

class PhysicsForceMode : public PhysicsRigidbody, public ::testing::WithParamInterface<ForceCase> {};

// Forces are collected and used by the next step, then forgotten. The second step shows that they
// are not applied again.
TEST_P(PhysicsForceMode, ChangesVelocityOverTheNextStep) {
    const ForceCase& c = GetParam();
    Rigidbody& body = FreeBall();
    body.SetUseGravity(false).SetMass(c.Mass);
    body.AddForce(c.Force, c.Mode);
    EXPECT_EQ(body.Velocity(), glm::vec3(0.0f));  // gathered until the step
    Step();
    EXPECT_NEAR(body.Velocity().x, c.ExpectedVelocity.x, 1e-4f);
    EXPECT_NEAR(body.Velocity().y, c.ExpectedVelocity.y, 1e-4f);
    Step();
    // Applied once: no further change.
    EXPECT_NEAR(body.Velocity().x, c.ExpectedVelocity.x, 1e-4f);
}

// A force acts for the length of the step: 10 / 2 x 0.02 = 0.1. An impulse does not depend on the
// step: 10 / 2 = 5, and with ten times the mass 10 / 20 = 0.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, PhysicsForceMode,
    ::testing::Values(ForceCase{"Force", ForceMode::Force, 2.0f, {10, 0, 0}, {0.1f, 0, 0}},
                      ForceCase{"Impulse", ForceMode::Impulse, 2.0f, {10, 0, 0}, {5, 0, 0}},
                      ForceCase{"HeavyImpulse", ForceMode::Impulse, 20.0f, {10, 4, 0}, {0.5f, 0.2f, 0}}),
    [](const ::testing::TestParamInfo<ForceCase>& param) { return std::string(param.param.Name); });

TEST_F(PhysicsRigidbody, TorqueTurnsTheBodyUnlessThatAxisIsFrozen) {
    Rigidbody& free = FreeBall({0, 10, 0});
    Rigidbody& frozen = FreeBall({5, 10, 0});
    free.SetUseGravity(false).SetAngularDrag(0.0f);
    frozen.SetUseGravity(false).SetConstraints(RigidbodyConstraints::FreezeRotationY);
    free.AddTorque({0, 1, 0}, ForceMode::Impulse);
    // The torque has a frozen and a free part, so the checks show that only the y axis is held and
    // the body can still turn about z.
    frozen.AddTorque({0, 1, 1}, ForceMode::Impulse);
    Step(10);
    EXPECT_GT(free.AngularVelocity().y, 1.0f);
    // This angle is in degrees while the angular velocity is in radians per second, so the two
    // limits of 1 are not the same. The absolute value is taken because the angle may come back
    // negative.
    EXPECT_GT(std::abs(free.GetTransform().EulerAngles().y), 1.0f);
    EXPECT_FLOAT_EQ(frozen.AngularVelocity().y, 0.0f);
    EXPECT_GT(frozen.AngularVelocity().z, 1.0f);
}

TEST_F(PhysicsRigidbody, DragSlowsByOnePlusDragTimesStep) {
    Rigidbody& body = FreeBall();
    body.SetUseGravity(false).SetDrag(5.0f).SetVelocity({10, 0, 0});
    Step();
    // The velocity is divided, not reduced by a share: 10 / 1.1 is about 9.09, where 10 x (1 -
    // 0.1) would be 9. Division cannot turn the velocity round, however large the drag.
    EXPECT_NEAR(body.Velocity().x, 10.0f / (1.0f + 5.0f * 0.02f), 1e-4f);
}

TEST_F(PhysicsRigidbody, VelocityWrittenBeforeTheFirstStepIsKept) {
    Rigidbody& body = FreeBall();
    body.SetUseGravity(false).SetVelocity({0, 0, 3});
    EXPECT_EQ(body.Velocity(), glm::vec3(0, 0, 3));
    // 50 steps of 0.02 at speed 3 cover a distance of 3, so the first step must already use the
    // written velocity.
    Step(50);
    EXPECT_NEAR(body.GetTransform().Position().z, 3.0f, 1e-3f);
}

TEST_F(PhysicsRigidbody, KinematicBodyIgnoresGravityForcesAndVelocityWrites) {
    SceneObject& object = Object("Crate", {0, 5, 0});
    Box(object);
    Rigidbody& body = Kinematic(object);
    body.SetVelocity({1, 0, 0});
    body.AddForce({0, 100, 0}, ForceMode::Impulse);
    Step(10);
    // An exact comparison: gravity is left on and an impulse was added, yet the position may not
    // change by even a rounding error.
    EXPECT_EQ(object.GetTransform().Position(), glm::vec3(0, 5, 0));
    EXPECT_EQ(body.Velocity(), glm::vec3(0.0f));
}

TEST_F(PhysicsRigidbody, MovePositionMakesAKinematicBodyTravelWithThatVelocity) {
    SceneObject& object = Object("Lift", {0, 0, 0});
    Box(object);
    Rigidbody& body = Kinematic(object);
    Step();
    body.MovePosition({0, 0.1f, 0});
    EXPECT_EQ(object.GetTransform().Position(), glm::vec3(0.0f));  // at the next step
    Step();
    EXPECT_NEAR(object.GetTransform().Position().y, 0.1f, 1e-6f);
    // The velocity comes from the distance covered in the step: 0.1 / 0.02 = 5.
    EXPECT_NEAR(body.Velocity().y, 5.0f, 1e-3f);
    body.MoveRotation(Transform::FromEulerDegrees({0, 90, 0}));
    Step();
    EXPECT_NEAR(object.GetTransform().EulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(PhysicsRigidbody, KinematicToDynamicHandOverLaunchesWithForceAndTorque) {
    // A car part rides kinematic with its moving car, then flies apart.
    SceneObject& car = Object("Car", {0, 1, 0});
    SceneObject& part = Object("Part", {0, 1, 0}, &car);
    Box(part);
    Rigidbody& body = Kinematic(part);
    body.SetUseGravity(false);
    for (int i = 1; i <= 5; ++i) {
        // Only the car is moved. The part's body must take its velocity from the motion of its
        // parent: 0.1 in each step of 0.02 is 5.
        car.GetTransform().SetPosition({0.1f * static_cast<float>(i), 1, 0});
        Step();
    }
    EXPECT_NEAR(part.GetTransform().Position().x, 0.5f, 1e-5f);
    EXPECT_NEAR(body.Velocity().x, 5.0f, 1e-3f);

    // This has to come before the force and torque, because a kinematic body ignores them.
    body.SetKinematic(false);
    body.SetUseGravity(true);
    body.AddForce({0, 500, 0});
    body.AddTorque({0, 0, 50});
    Step();
    // It keeps the speed it had, rises from the force, and spins from the torque.
    EXPECT_NEAR(body.Velocity().x, 5.0f, 0.05f);
    EXPECT_GT(body.Velocity().y, 5.0f);
    EXPECT_GT(body.AngularVelocity().z, 0.1f);
    // Four more seconds in a scene without ground give the part time to rise, turn and drop below
    // 0.
    Step(200);
    EXPECT_LT(part.GetTransform().Position().y, 0.0f);  // then falls
}

TEST_F(PhysicsRigidbody, SettingTheTransformTeleportsADynamicBodyAndKeepsItsVelocity) {
    Rigidbody& body = FreeBall();
    body.SetUseGravity(false).SetVelocity({1, 0, 0});
    Step();
    body.GetTransform().SetPosition({50, 0, 0});
    Step();
    // One more step at speed 1 adds 0.02 to the new position. The jump itself must not count as
    // motion, or the velocity would be far above 1.
    EXPECT_NEAR(body.GetTransform().Position().x, 50.02f, 1e-4f);
    EXPECT_NEAR(body.Velocity().x, 1.0f, 1e-5f);
}

TEST_F(PhysicsRigidbody, SettingTheTransformBackToThePoseBeforeAStepIsATeleportToo) {
    Rigidbody& body = FreeBall();
    body.SetUseGravity(false).SetVelocity({1, 0, 0});
    Step();
    const glm::vec3 before = body.GetTransform().Position();
    Step();  // the world writes the pose it moved the ball to
    body.GetTransform().SetPosition(before);
    Step();
    // If the write went unnoticed, the ball would carry on from where the last step left it and
    // end at `before` + 0.04.
    EXPECT_NEAR(body.GetTransform().Position().x, before.x + 0.02f, 1e-5f);
}

TEST_F(PhysicsRigidbody, DisablingTheBodyLeavesItsCollidersStatic) {
    Rigidbody& body = FreeBall({0, 10, 0});
    Step(5);
    body.SetEnabled(false);
    // Read after the body is disabled; any later change in height would mean that the world still
    // moves it.
    const float y = body.GetTransform().Position().y;
    Step(20);
    EXPECT_FLOAT_EQ(body.GetTransform().Position().y, y);
    RaycastHit hit;
    // The ray runs level at the ball's height and still finds its collider, which now belongs to
    // no body.
    ASSERT_TRUE(world.Raycast({-5, y, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.HitRigidbody, nullptr);
    body.SetEnabled(true);
    Step(5);
    EXPECT_LT(body.GetTransform().Position().y, y);  // falls again, with the velocity it had
}

TEST_F(PhysicsRigidbody, BadArgumentsAreRefusedWithTheirName) {
    Rigidbody& body = FreeBall();
    EXPECT_THROW(body.SetMass(0.0f), std::invalid_argument);
    EXPECT_THROW(body.SetMass(-1.0f), std::invalid_argument);
    EXPECT_THROW(body.SetDrag(-0.1f), std::invalid_argument);
    EXPECT_THROW(body.AddForce({std::nanf(""), 0, 0}), std::invalid_argument);
    SceneObject& object = Object("Beam", {0, 0, 0});
    auto& capsule = object.AddComponent<CapsuleCollider>();
    try {
        capsule.SetRadius(-2.0f);
        FAIL() << "a negative radius was accepted";
    } catch (const std::invalid_argument& e) {
        // The message has to name the object, so that a bad value can be traced to its place in
        // the scene.
        EXPECT_NE(std::string(e.what()).find("Beam"), std::string::npos) << e.what();
    }
    // The constructor checks its argument as well, before the collider belongs to any object.
    EXPECT_THROW(BoxCollider(glm::vec3(1, -1, 1)), std::invalid_argument);
    EXPECT_FLOAT_EQ(capsule.Radius(), 0.5f);  // unchanged
}

struct PileResult {
    // Seven values for each body, position then rotation, in the order the bodies were built: 12 x
    // 7 = 84 entries.
    std::vector<uint32_t> Bits;  // every body's final pose, bit for bit
    float MaxTravel = 0.0f;      // the farthest any body ended from where it was built
};

/// Builds a small pile of boxes and balls dropped onto the ground and struck by a scripted kinematic
/// paddle, and runs it.
PileResult RunScriptedPile() {
    // Each run has its own scene and world, so nothing is left over from an earlier run.
    testing::PhysicsFixture f;
    SceneObject& ground = f.Object("Ground", {0, 0, 0});
    // The ground is 1 thick and centred at 0, so its top is at 0.5.
    f.Box(ground, {40, 1, 40});
    std::vector<Rigidbody*> bodies;
    std::vector<glm::vec3> starts;
    for (int i = 0; i < 12; ++i) {
        // Four columns at x = -1.3, -0.4, 0.5 and 1.4 in three rows at y = 1.5, 2.6 and 3.7. The
        // row comes from whole-number division, so it must be worked out before the cast. Piece 5
        // starts at (-0.4, 2.6, 0.25).
        const float x = static_cast<float>(i % 4) * 0.9f - 1.3f;
        const float y = 1.5f + static_cast<float>(i / 4) * 1.1f;
        SceneObject& piece = f.Object("Piece" + std::to_string(i), {x, y, 0.05f * static_cast<float>(i)});
        // Pieces 0, 3, 6 and 9 are balls and the other eight are boxes; the masses run from 1.0 to
        // 2.1.
        if (i % 3 == 0) {
            f.Sphere(piece, 0.45f);
        } else {
            f.Box(piece, glm::vec3(0.8f));
        }
        auto& body = piece.AddComponent<Rigidbody>();
        body.SetMass(1.0f + 0.1f * static_cast<float>(i));
        bodies.push_back(&body);
        starts.push_back(piece.GetTransform().Position());
    }
    SceneObject& paddle = f.Object("Paddle", {-6, 1.5f, 0});
    f.Box(paddle, {0.5f, 2, 4});
    f.Kinematic(paddle);
    for (int step = 0; step < 150; ++step) {
        // The pile has 41 steps to fall and settle. Then the paddle advances 0.05 a step, a speed
        // of 2.5, from -5.95 to -0.55 at the last step, which takes it into the left side of the
        // pile.
        if (step > 40) {
            paddle.GetTransform().SetPosition({-6.0f + 0.05f * static_cast<float>(step - 40), 1.5f, 0});
        }
        if (step == 60) {
            bodies[5]->AddForce({0, 200, 30});
        }
        f.Step();
    }
    PileResult result;
    for (size_t i = 0; i < bodies.size(); ++i) {
        const glm::vec3 p = bodies[i]->GetTransform().Position();
        const glm::quat q = bodies[i]->GetTransform().Rotation();
        for (float v : {p.x, p.y, p.z, q.x, q.y, q.z, q.w}) {
            uint32_t bits = 0;
            // The bits are compared as integers, so even a difference in the last digit or in the
            // sign of a zero shows up.
            std::memcpy(&bits, &v, sizeof bits);
            result.Bits.push_back(bits);
        }
        result.MaxTravel = std::max(result.MaxTravel, glm::length(p - starts[i]));
    }
    return result;
}

TEST(PhysicsDeterminism, TheSameScriptedRunGivesTheSamePosesBitForBit) {
    const PileResult first = RunScriptedPile();
    const PileResult second = RunScriptedPile();
    EXPECT_EQ(first.Bits, second.Bits);
    // Two piles that never moved would match as well; this makes sure the comparison covers real
    // collisions.
    EXPECT_GT(first.MaxTravel, 2.0f);  // the paddle scattered the pile
}

}  // namespace
}  // namespace engine
