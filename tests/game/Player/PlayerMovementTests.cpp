// The saucer's flight: stick to velocity, the ramp, control, the energy, the slow-down after sinks.
#include "game/Player/PlayerMovement.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/Player/FlightFixture.h"

namespace Quellar::Scripts {
namespace {

using saucertests::FlightFixture;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

TEST_F(FlightFixture, TheStickFliesAlongTheCameraHeadingAtTheRampedUpgradeSpeedFromTheFirstStep) {
    PlayerMovement& movement = MakeFlyingSaucer();
    Steps(1);
    EXPECT_TRUE(movement.HasState(PlayerMovement::State::Active));
    // The camera looks along +x: its heading is taken as it is on the first step, not blended up from
    // nothing, so the first push already flies at full length.
    Push(0.0f, 1.0f);
    Steps(1);
    // Speed 5 (the upgrade, not the authored 100) at the ramp's start (0.5), the ramp then moves on.
    ExpectNear(m_body->Velocity(), {2.5f, 0.0f, 0.0f}, "first push");
    ExpectNear(m_animations->Rotations.back(), {2.5f, 0.0f, 0.0f}, "tilt");
    EXPECT_NEAR(movement.Speed().CurrentTime(), 0.02f, 1e-6f);
    ExpectNear(movement.LastDirection(), {0.0f, 0.0f, 1.0f}, "last direction is the stick's own");

    // A half push right (camera right is −z) flies at half the ramped speed.
    Push(0.5f, 0.0f);
    Steps(1);
    const float ramp = 0.5f + 0.5f * 0.02f;
    ExpectNear(m_body->Velocity(), {0.0f, 0.0f, -0.5f * 5.0f * ramp}, "half push");
    ExpectNear(movement.LastDirection(), {1.0f, 0.0f, 0.0f}, "normalised");

    // After the ramp's second the speed stays at its top.
    Push(0.0f, 1.0f);
    Steps(60);
    ExpectNear(m_body->Velocity(), {5.0f, 0.0f, 0.0f}, "top speed");
    EXPECT_GT(m_root->GetTransform().Position().x, 2.0f);
}

TEST_F(FlightFixture, ReleasingTheStickStopsAtOnceAndRestartsTheRamp) {
    PlayerMovement& movement = MakeFlyingSaucer();
    Push(0.0f, 1.0f);
    Steps(20);
    EXPECT_GT(movement.Speed().CurrentTime(), 0.3f);
    Push(0.0f, 0.0f);
    Steps(1);
    ExpectNear(m_body->Velocity(), glm::vec3(0.0f), "released");
    EXPECT_EQ(movement.Speed().CurrentTime(), 0.0f);
    const float x = m_root->GetTransform().Position().x;
    Steps(5);
    EXPECT_FLOAT_EQ(m_root->GetTransform().Position().x, x);
    // The energy is used while the stick is pushed and rests once it is let go.
    ASSERT_FALSE(m_energy->States.empty());
    EXPECT_TRUE(m_energy->States[0]);
    EXPECT_FALSE(m_energy->States.back());

    Push(0.0f, 1.0f);
    Steps(1);
    ExpectNear(m_body->Velocity(), {2.5f, 0.0f, 0.0f}, "the ramp starts over");
}

TEST_F(FlightFixture, WithoutControlNoVelocityIsWrittenAndTheEnergyIsLeftAlone) {
    PlayerMovement& movement = MakeFlyingSaucer();
    Steps(1);
    m_player->SetControlState(false);
    EXPECT_FALSE(movement.HasState(PlayerMovement::State::Active));
    m_body->SetVelocity({1.0f, 0.0f, 2.0f});
    const std::size_t states = m_energy->States.size();
    Push(0.0f, 1.0f);
    Steps(3);
    ExpectNear(m_body->Velocity(), {1.0f, 0.0f, 2.0f}, "kept");
    EXPECT_EQ(m_energy->States.size(), states);
    EXPECT_EQ(movement.Speed().CurrentTime(), 0.0f);
    // The lights lean into the push even so: toward (2, 0, 0) by 10 × 0.02 of the gap each step.
    EXPECT_NEAR(m_lean->LocalPosition().x, 2.0f * (1.0f - 0.8f * 0.8f * 0.8f), 1e-4f);

    m_player->SetControlState(true);
    Steps(1);
    ExpectNear(m_body->Velocity(), {2.5f, 0.0f, 0.0f}, "control back");
}

TEST_F(FlightFixture, TheEnergySlowDownMultipliesTheSpeed) {
    MakeFlyingSaucer();
    m_energy->Factor = 0.5f;
    Push(0.0f, 1.0f);
    Steps(1);
    ExpectNear(m_body->Velocity(), {1.25f, 0.0f, 0.0f}, "half energy");
}

TEST_F(FlightFixture, TheSpeedFollowsTheSpeedUpgradeAndRestartsTheRamp) {
    PlayerMovement& movement = MakeFlyingSaucer();
    Push(0.0f, 1.0f);
    Steps(60);
    ExpectNear(m_body->Velocity(), {5.0f, 0.0f, 0.0f}, "step 0");
    m_upgrades->ForceUpgradeParameter(Parameter::Speed);
    EXPECT_EQ(movement.Speed().CurrentTime(), 0.0f);
    Steps(1);
    ExpectNear(m_body->Velocity(), {3.0f, 0.0f, 0.0f}, "step 1: 6 at the ramp's start");
}

struct WorkSpeedCase {
    float WorkSpeed;
    float Expected;
};

class WorkSpeedFlight : public FlightFixture, public ::testing::WithParamInterface<WorkSpeedCase> {};

TEST_P(WorkSpeedFlight, TheWorkSpeedUpgradeScalesTheSpeed) {
    MakeFlyingSaucer(FlightParameters(GetParam().WorkSpeed));
    EXPECT_FLOAT_EQ(m_movement->WorkUpgradeSpeed(), GetParam().WorkSpeed);
    Push(0.0f, 1.0f);
    Steps(1);
    ExpectNear(m_body->Velocity(), {GetParam().Expected, 0.0f, 0.0f}, "velocity");
    const float x = m_root->GetTransform().Position().x;
    Steps(10);
    if (GetParam().WorkSpeed == 0.0f) {
        EXPECT_FLOAT_EQ(m_root->GetTransform().Position().x, x) << "a work speed of 0 stops the saucer";
    } else {
        EXPECT_GT(m_root->GetTransform().Position().x, x);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, WorkSpeedFlight,
                         ::testing::Values(WorkSpeedCase{0.0f, 0.0f}, WorkSpeedCase{0.5f, 1.25f},
                                           WorkSpeedCase{2.0f, 5.0f}));

DestroyableObjectContext Sunk(int id) {
    DestroyableObjectContext context;
    context.EntityID = id;
    return context;
}

TEST_F(FlightFixture, TwoSinksApartAimAtTheLowerFactorThenAtTheSecondAndEndHalfASecondAfterIt) {
    PlayerMovement& movement = MakeFlyingSaucer();
    // Frames of 0.1 s; the physics catches up in steps of 0.02.
    const auto frames = [this](int count) {
        for (int i = 0; i < count; ++i) {
            m_scene.Step(0.1);
        }
    };
    m_spiral->OnNewObjectSinkContext().Invoke(Sunk(1));  // wheat, 0.4
    EXPECT_TRUE(movement.IsWorkSlowdown());
    EXPECT_FLOAT_EQ(movement.MaxSlowdown(), 0.4f);
    frames(3);
    // 0.5 per second toward 0.4.
    EXPECT_NEAR(movement.WorkSlowdownSpeed(), 1.0f - 0.15f, 1e-4f);
    m_spiral->OnNewObjectSinkContext().Invoke(Sunk(2));  // a cow, 0.8, 0.3 s later
    EXPECT_FLOAT_EQ(movement.MaxSlowdown(), 0.4f);
    frames(3);
    // 0.6 s: the first timer has ended (0.5 s), so the aim is the cow's factor now.
    EXPECT_TRUE(movement.IsWorkSlowdown());
    EXPECT_FLOAT_EQ(movement.MaxSlowdown(), 0.8f);
    frames(1);
    EXPECT_TRUE(movement.IsWorkSlowdown()) << "0.7 s: the cow's timer still runs";
    frames(2);
    EXPECT_FALSE(movement.IsWorkSlowdown()) << "0.9 s: over, half a second after the second sink";
    // The factor had reached the cow's 0.8 and now returns at 1.5 per second, landing exactly on 1.
    EXPECT_NEAR(movement.WorkSlowdownSpeed(), 0.95f, 1e-4f);
    frames(1);
    EXPECT_FLOAT_EQ(movement.WorkSlowdownSpeed(), 1.0f);
}

TEST_F(FlightFixture, TheSlowDownMultipliesTheFlightSpeed) {
    PlayerMovement& movement = MakeFlyingSaucer();
    m_spiral->OnNewObjectSinkContext().Invoke(Sunk(1));
    Steps(10);  // 0.2 s at 0.5 per second: 0.9
    ASSERT_NEAR(movement.WorkSlowdownSpeed(), 0.9f, 1e-4f);
    Push(0.0f, 1.0f);
    Steps(1);
    ExpectNear(m_body->Velocity(), {2.5f * 0.9f, 0.0f, 0.0f}, "slowed");
}

TEST_F(FlightFixture, AnObjectWithNoWorkSpeedEntryDoesNotSlowTheSaucer) {
    PlayerMovement& movement = MakeFlyingSaucer();
    m_spiral->OnNewObjectSinkContext().Invoke(Sunk(99));
    EXPECT_FLOAT_EQ(movement.MaxSlowdown(), 1.0f);
    Steps(10);
    EXPECT_FLOAT_EQ(movement.WorkSlowdownSpeed(), 1.0f);
}

}  // namespace
}  // namespace Quellar::Scripts
