// Sleeping bodies: settling, each cause that wakes them, stacks woken by a hit, triggers around
// sleepers, and determinism of a run that sleeps and wakes.
#include "engine/physics/PhysicsFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>

namespace engine {
namespace {

/// Resting bodies fall asleep after two seconds of stillness; this is comfortably more.
constexpr int SettleSteps = 200;

// Builds small scenes through PhysicsFixture, steps them until the bodies fall asleep, then checks
// the sleeping state and what ends it. Ground and Crate supply the usual scene, a static floor
// with its top at y = 0 and unit boxes with dynamic bodies. PhysicsWake reuses them to run one
// settle-then-disturb scenario per table entry. The determinism run at the end builds its own
// fixture on each call, so its two runs share no world.
class PhysicsSleep : public ::testing::Test, public testing::PhysicsFixture {
protected:
    // The box is 1 high and centred at y = -0.5, so its top lies at y = 0 and a unit crate rests
    // with its centre at 0.5. It gets no Rigidbody, which keeps it static.
    SceneObject& Ground() {
        SceneObject& ground = Object("Ground", {0, -0.5f, 0});
        Box(ground, {20, 1, 20});
        return ground;
    }

    Rigidbody& Crate(const glm::vec3& position, const std::string& name = "Crate") {
        SceneObject& crate = Object(name, position);
        Box(crate);
        return crate.AddComponent<Rigidbody>();
    }
};

TEST_F(PhysicsSleep, ABoxDroppedOnTheGroundSettlesAndSleepsWithoutMovingFurther) {
    Ground();
    Rigidbody& crate = Crate({0, 1.5f, 0});
    Step(10);
    // Ten steps of 0.02 s are 0.2 s, too short to fall the one unit down to the rest height.
    EXPECT_FALSE(crate.IsSleeping());  // still falling
    Step(SettleSteps);
    ASSERT_TRUE(crate.IsSleeping());
    EXPECT_NEAR(crate.GetTransform().Position().y, 0.5f, 0.02f);
    // A sleeper reports exactly zero, not a small leftover speed.
    EXPECT_EQ(crate.Velocity(), glm::vec3(0.0f));
    const glm::vec3 position = crate.GetTransform().Position();
    const glm::quat rotation = crate.GetTransform().Rotation();
    Step(50);
    EXPECT_TRUE(crate.IsSleeping());
    // Compared exactly, so even a tiny creep over the 50 steps fails.
    EXPECT_EQ(crate.GetTransform().Position(), position);
    EXPECT_EQ(crate.GetTransform().Rotation(), rotation);
}

TEST_F(PhysicsSleep, AFloatingBodyDriftingSlowlyStaysAwake) {
    Rigidbody& crate = Crate({0, 5, 0});
    crate.SetUseGravity(false).SetVelocity({0.5f, 0, 0});
    Step(SettleSteps);
    EXPECT_FALSE(crate.IsSleeping());
    // 0.5 units/s over 200 steps of 0.02 s is 2 units. A body that had slept on the way would fall
    // short of that.
    EXPECT_NEAR(crate.GetTransform().Position().x, 0.5f * 0.02f * SettleSteps, 1e-3f);
}

struct WakeCase {
    const char* Name;
    /// Steps after the cause by which the crate must be awake.
    int Steps;
    // Runs once on the sleeping crate. It may add objects and step the fixture itself; Steps are
    // counted after it returns.
    std::function<void(testing::PhysicsFixture&, Rigidbody& crate, SceneObject& ground)> Cause;
};

// Adds WithParamInterface rather than TestWithParam, because PhysicsSleep already derives from
// ::testing::Test and a second Test base would be ambiguous.
class PhysicsWake : public PhysicsSleep, public ::testing::WithParamInterface<WakeCase> {};

using Fixture = testing::PhysicsFixture;

TEST_P(PhysicsWake, TheCauseWakesASleepingBox) {
    const WakeCase& c = GetParam();
    SceneObject& ground = Ground();
    Rigidbody& crate = Crate({0, 0.5f, 0});
    Step(SettleSteps);
    // Without this check a crate that never slept would pass the test.
    ASSERT_TRUE(crate.IsSleeping());
    c.Cause(*this, crate, ground);
    Step(c.Steps);
    EXPECT_FALSE(crate.IsSleeping());
}

// Causes with 1 step act directly on the crate, its collider, the ground or gravity and must show
// in the next step. The last two first have to bring another body to the crate.
const WakeCase WakeCases[] = {
    {"Force", 1,
     [](Fixture&, Rigidbody& b, SceneObject&) {
         b.AddForce({0, 200, 0});
     }},
    {"Impulse", 1,
     [](Fixture&, Rigidbody& b, SceneObject&) {
         b.AddForce({1, 0, 0}, ForceMode::Impulse);
     }},
    {"Torque", 1,
     [](Fixture&, Rigidbody& b, SceneObject&) {
         b.AddTorque({0, 20, 0});
     }},
    {"Velocity", 1,
     [](Fixture&, Rigidbody& b, SceneObject&) {
         b.SetVelocity({0, 0, 1});
     }},
    {"AngularVelocity", 1,
     [](Fixture&, Rigidbody& b, SceneObject&) {
         b.SetAngularVelocity({0, 2, 0});
     }},
    {"PositionSetOnTheTransform", 1,
     [](Fixture&, Rigidbody& b, SceneObject&) {
         // Written to the transform, not through the body, so the physics has to notice the change
         // by itself.
         b.GetTransform().SetPosition({3, 2, 0});
     }},
    {"RotationSetOnTheTransform", 1,
     [](Fixture&, Rigidbody& b, SceneObject&) {
         b.GetTransform().SetRotation(Transform::FromEulerDegrees({0, 0, 30}));
     }},
    {"MovePosition", 1,
     [](Fixture&, Rigidbody& b, SceneObject&) {
         b.MovePosition({0, 3, 0});
     }},
    {"MoveRotation", 1,
     [](Fixture&, Rigidbody& b, SceneObject&) {
         b.MoveRotation(Transform::FromEulerDegrees({0, 45, 0}));
     }},
    {"ColliderResized", 1,
     [](Fixture&, Rigidbody& b, SceneObject&) {
         // Halving the size lifts the box's underside from y = 0 to 0.25, so the crate is left
         // without support.
         b.GetObject().GetComponent<BoxCollider>()->SetSize(glm::vec3(0.5f));
     }},
    {"ColliderCentreMoved", 1,
     [](Fixture&, Rigidbody& b, SceneObject&) {
         b.GetObject().GetComponent<BoxCollider>()->SetCenter({0, 0.5f, 0});
     }},
    {"MassChanged", 1, [](Fixture&, Rigidbody& b, SceneObject&) { b.SetMass(3.0f); }},
    {"GravityChanged", 1,
     [](Fixture& f, Rigidbody&, SceneObject&) {
         // Weaker gravity leaves the crate resting in the same place, so the wake must come from
         // the change itself, not from any movement.
         f.world.SetGravity({0, -3, 0});
     }},
    {"GroundDisabled", 1,
     [](Fixture&, Rigidbody&, SceneObject& g) { g.GetComponent<BoxCollider>()->SetEnabled(false); }},
    {"GroundMoved", 1,
     [](Fixture&, Rigidbody&, SceneObject& g) {
         g.GetTransform().SetPosition({0, -1.5f, 0});
     }},
    {"GroundResized", 1,
     [](Fixture&, Rigidbody&, SceneObject& g) {
         // The ground's centre stays at -0.5, so its top drops from 0 to -0.25, away from the
         // crate.
         g.GetComponent<BoxCollider>()->SetSize({20, 0.5f, 20});
     }},
    {"KinematicNeighbourMovesIntoIt", 20,
     [](Fixture& f, Rigidbody&, SceneObject&) {
         SceneObject& paddle = f.Object("Paddle", {-2, 0.5f, 0});
         f.Box(paddle, {0.5f, 1, 2});
         f.Kinematic(paddle);
         f.Step(SettleSteps);  // the paddle sleeps too while it stands still
         for (int i = 1; i <= 20; ++i) {
             // The paddle's front face is 0.25 ahead of its centre and meets the crate's face at
             // -0.5 when x is -0.75, on about the 13th move. The 20 steps that follow the cause
             // are too few for the crate to fall asleep again.
             paddle.GetTransform().SetPosition({-2.0f + 0.1f * static_cast<float>(i), 0.5f, 0});
             f.Step();
         }
     }},
    {"MovingBodyHitsIt", 30,
     [](Fixture& f, Rigidbody&, SceneObject&) {
         SceneObject& bullet = f.Object("Bullet", {-3, 0.5f, 0});
         f.Box(bullet);
         // The gap between the faces is 2 units and the bullet covers at most 0.16 a step, so
         // contact comes after about 13 steps; 30 leave room for friction.
         bullet.AddComponent<Rigidbody>().SetVelocity({8, 0, 0});
     }},
};

INSTANTIATE_TEST_SUITE_P(Cases, PhysicsWake, ::testing::ValuesIn(WakeCases),
                         [](const ::testing::TestParamInfo<WakeCase>& param) {
                             // GoogleTest needs these names to be unique and made of letters,
                             // digits or underscores.
                             return std::string(param.param.Name);
                         });

TEST_F(PhysicsSleep, ASleepingStackIsWokenByAHitAndTopples) {
    Ground();
    std::vector<Rigidbody*> stack;
    for (int i = 0; i < 4; ++i) {
        // Centres at 0.5, 1.5, 2.5 and 3.5 let the crates touch from the start, so the stack
        // settles without a drop.
        stack.push_back(&Crate({0, 0.5f + static_cast<float>(i), 0}, "Crate" + std::to_string(i)));
    }
    Step(SettleSteps);
    for (Rigidbody* crate : stack) {
        ASSERT_TRUE(crate->IsSleeping()) << crate->GetObject().Name();
    }
    const glm::vec3 top = stack.back()->GetTransform().Position();
    SceneObject& ball = Object("Ball", {-4, 3.5f, 0});
    Sphere(ball, 0.4f);
    ball.AddComponent<Rigidbody>().SetMass(5.0f).SetUseGravity(false).SetVelocity({12, 0, 0});
    Step(20);  // it reaches the top crate after about 13 steps
    // The ball meets only the top crate, so the lower ones must be woken through their contacts.
    for (Rigidbody* crate : stack) {
        EXPECT_FALSE(crate->IsSleeping()) << crate->GetObject().Name();
    }
    Step(100);
    EXPECT_GT(glm::length(stack.back()->GetTransform().Position() - top), 1.0f);  // knocked off
}

TEST_F(PhysicsSleep, ABodyFallingAsleepInsideATriggerStaysInsideUntilItLeaves) {
    Ground();
    SceneObject& zone = Object("Zone", {0, 1, 0});
    Box(zone, {4, 2, 4}, true);
    auto& zoneLog = Recorder(zone);
    Rigidbody& crate = Crate({0, 1.5f, 0});
    auto& crateLog = Recorder(crate.GetObject());
    Step(SettleSteps);
    ASSERT_TRUE(crate.IsSleeping());
    // Drops the events of the fall, so the counts below cover just the next ten steps.
    zoneLog.Clear();
    crateLog.Clear();
    Step(10);
    // Sleeping changes nothing the listeners see: no exit, and stays go on every step.
    EXPECT_EQ(zoneLog.Count("TriggerExit"), 0);
    EXPECT_EQ(zoneLog.Count("TriggerStay"), 10);
    EXPECT_EQ(crateLog.Count("CollisionStay"), 10);  // on the ground
    EXPECT_EQ(crateLog.Count("CollisionExit"), 0);
    // At x = 8 the crate is clear of the zone, which ends at x = 2, but still over the ground.
    crate.GetTransform().SetPosition({8, 0.5f, 0});
    Step();
    EXPECT_EQ(zoneLog.Count("TriggerExit"), 1);
}

TEST_F(PhysicsSleep, ATriggerAddedAroundASleepingBodySeesItEnter) {
    Ground();
    Rigidbody& crate = Crate({0, 0.5f, 0});
    Step(SettleSteps);
    ASSERT_TRUE(crate.IsSleeping());
    SceneObject& zone = Object("Zone", {0, 1, 0});
    Box(zone, {4, 2, 4}, true);
    auto& zoneLog = Recorder(zone);
    Step();
    EXPECT_EQ(zoneLog.Count("TriggerEnter"), 1);
    // Time enough to settle again if the new trigger woke the crate; it must not keep it awake.
    Step(SettleSteps);
    EXPECT_TRUE(crate.IsSleeping());
    EXPECT_EQ(zoneLog.Count("TriggerExit"), 0);
}

/// A stack that settles and sleeps, is struck, scatters and settles again.
std::vector<uint32_t> RunSleepAndWake() {
    testing::PhysicsFixture f;
    SceneObject& ground = f.Object("Ground", {0, -0.5f, 0});
    f.Box(ground, {30, 1, 30});
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 6; ++i) {
        // Every second crate is shifted by 0.05, which makes the stack slightly uneven.
        SceneObject& crate = f.Object("Crate" + std::to_string(i),
                                      {0.05f * static_cast<float>(i % 2), 0.5f + static_cast<float>(i), 0});
        f.Box(crate);
        bodies.push_back(&crate.AddComponent<Rigidbody>());
    }
    f.Step(SettleSteps);
    SceneObject& ball = f.Object("Ball", {-5, 2.5f, 0.1f});
    f.Sphere(ball, 0.5f);
    auto& ballBody = ball.AddComponent<Rigidbody>();
    ballBody.SetMass(4.0f).SetVelocity({10, 1, 0});
    bodies.push_back(&ballBody);
    f.Step(SettleSteps);
    std::vector<uint32_t> bits;
    for (Rigidbody* body : bodies) {
        const glm::vec3 p = body->GetTransform().Position();
        const glm::quat q = body->GetTransform().Rotation();
        for (float v : {p.x, p.y, p.z, q.x, q.y, q.z, q.w}) {
            uint32_t b = 0;
            // Bits are compared because float equality would treat 0 and -0 as the same. memcpy
            // reads them without breaking the aliasing rules.
            std::memcpy(&b, &v, sizeof b);
            bits.push_back(b);
        }
        bits.push_back(body->IsSleeping() ? 1u : 0u);
    }
    return bits;
}

TEST(PhysicsSleepDeterminism, ARunThatSleepsAndWakesGivesTheSamePosesBitForBit) {
    EXPECT_EQ(RunSleepAndWake(), RunSleepAndWake());
}

}  // namespace
}  // namespace engine
