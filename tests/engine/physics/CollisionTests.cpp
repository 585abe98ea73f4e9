// Collision enter, stay and exit with contacts; the layer matrix; bodies made of several colliders.
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace engine {
namespace {

using Log = std::vector<std::string>;

// Shared pieces for the tests below. The ground is 1 high and centred at y = 0, so its top is at
// 0.5; a ball of radius 0.5 rests on it with its centre at y = 1. The expected heights in these
// tests follow from that.
class PhysicsCollision : public ::testing::Test, public testing::PhysicsFixture {
protected:
    SceneObject& Ground() {
        SceneObject& ground = Object("Ground", {0, 0, 0});
        Box(ground, {20, 1, 20});
        return ground;
    }

    SceneObject& Ball(const glm::vec3& position) {
        SceneObject& ball = Object("Ball", position);
        Sphere(ball, 0.5f);
        ball.AddComponent<Rigidbody>();
        return ball;
    }
};

/// Keeps a copy of the first collision enter it hears and counts the rest.
class FirstCollision final : public Component {
public:
    void OnCollisionEnter(const Collision& collision) override {
        // Keeps the first hit, since later ones would overwrite the impact speed that the tests
        // look at. It is a copy, so it can be read after the step has ended.
        if (!Enter) {
            Enter = collision;
        }
    }
    void OnCollisionStay(const Collision&) override { ++Stays; }
    void OnCollisionExit(const Collision& collision) override {
        ++Exits;
        ExitContacts = collision.Contacts.size();
    }

    std::optional<Collision> Enter;
    int Stays = 0;
    int Exits = 0;
    // Starts at a value no test expects, so an exit with no contacts (0) can be told from no exit
    // at all.
    size_t ExitContacts = 99;
};

TEST_F(PhysicsCollision, FallingBallReportsContactsSeenFromEachSide) {
    SceneObject& ground = Ground();
    auto& groundSide = ground.AddComponent<FirstCollision>();
    SceneObject& ball = Ball({0, 2.5f, 0});
    auto& ballSide = ball.AddComponent<FirstCollision>();
    Step(60);

    ASSERT_TRUE(ballSide.Enter.has_value());
    const Collision& hit = *ballSide.Enter;
    // Each side sees itself as "this" and the partner as "other". The ground has no rigidbody, so
    // the ball finds a null pointer there.
    EXPECT_EQ(hit.ThisCollider, ball.GetComponent<Collider>());
    EXPECT_EQ(hit.OtherCollider, ground.GetComponent<Collider>());
    EXPECT_EQ(hit.OtherRigidbody, nullptr);
    ASSERT_FALSE(hit.Contacts.empty());
    EXPECT_NEAR(hit.Contacts[0].Point.y, 0.5f, 0.05f);
    EXPECT_NEAR(hit.Contacts[0].Normal.y, 1.0f, 1e-3f);  // the ground pushes the ball up
    // Contacts may be reported while a small gap remains, so the separation is bounded by the
    // contact offset and not by zero.
    EXPECT_LE(hit.Contacts[0].Separation, PhysicsWorld::ContactOffset);
    // It fell 1.5 units: about 5.4 units per second at the impact.
    EXPECT_LT(hit.RelativeVelocity.y, -4.5f);
    EXPECT_GT(hit.Impulse.y, 0.0f);

    ASSERT_TRUE(groundSide.Enter.has_value());
    EXPECT_EQ(groundSide.Enter->OtherRigidbody, ball.GetComponent<Rigidbody>());
    // Normal and relative velocity are turned round for the ground's side: the ball gets +1 and a
    // negative speed, the ground -1 and a positive one.
    EXPECT_NEAR(groundSide.Enter->Contacts[0].Normal.y, -1.0f, 1e-3f);
    EXPECT_GT(groundSide.Enter->RelativeVelocity.y, 4.5f);

    // Resting: a stay every step, no exit, and the ball sits on the ground.
    EXPECT_GT(ballSide.Stays, 20);
    EXPECT_EQ(ballSide.Exits, 0);
    EXPECT_NEAR(ball.GetTransform().Position().y, 1.0f, 0.02f);

    // Moving the ball away by hand ends the contact. The next step must tell both sides once, with
    // an empty contact list because nothing touches any more.
    ball.GetTransform().SetPosition({0, 5, 0});
    Step();
    EXPECT_EQ(ballSide.Exits, 1);
    EXPECT_EQ(groundSide.Exits, 1);
    EXPECT_EQ(ballSide.ExitContacts, 0u);
}

// One row of the layer table. A trigger can report an event and still let the ball fall through,
// so Expected and Lands are checked separately.
struct MatrixCase {
    const char* Name;
    int BallLayer;
    int GroundLayer;
    bool Cut;  // the two layers are set not to touch
    bool GroundIsTrigger;
    const char* Expected;  // the ball's first event, or "" for none
    bool Lands;
};

class PhysicsCollisionMatrix : public PhysicsCollision, public ::testing::WithParamInterface<MatrixCase> {};

TEST_P(PhysicsCollisionMatrix, LayersDecideWhetherBodiesMeet) {
    const MatrixCase& c = GetParam();
    if (c.Cut) {
        world.SetLayerCollision(c.BallLayer, c.GroundLayer, false);
    }
    SceneObject& ground = Ground();
    ground.SetLayer(c.GroundLayer);
    ground.GetComponent<BoxCollider>()->SetIsTrigger(c.GroundIsTrigger);
    SceneObject& ball = Ball({0, 1.5f, 0});
    ball.SetLayer(c.BallLayer);
    auto& recorder = Recorder(ball);
    Step(40);
    // Tests the first character, so an empty string means that no event at all may arrive.
    if (*c.Expected) {
        ASSERT_FALSE(recorder.Lines().empty());
        // Recorder lines have the form object:event:other object.
        EXPECT_EQ(recorder.Lines().front(), std::string("Ball:") + c.Expected + ":Ground");
    } else {
        EXPECT_TRUE(recorder.Lines().empty());
    }
    // A landed ball rests at y = 1. One that falls freely for 40 steps, 0.8 seconds, drops about
    // 3.1 units from 1.5 and ends well below 0.9.
    EXPECT_EQ(ball.GetTransform().Position().y > 0.9f, c.Lands);
}

// The last argument turns each row's Name into the test's suffix, so names must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, PhysicsCollisionMatrix,
    ::testing::Values(MatrixCase{"SameLayer", 0, 0, false, false, "CollisionEnter", true},
                      MatrixCase{"OtherLayersTouchByDefault", 3, 5, false, false, "CollisionEnter", true},
                      MatrixCase{"CutLayers", 3, 5, true, false, "", false},
                      MatrixCase{"CutLayerAgainstItself", 4, 4, true, false, "", false},
                      MatrixCase{"TriggerOnTouchingLayers", 3, 5, false, true, "TriggerEnter", false},
                      MatrixCase{"TriggerOnCutLayers", 3, 5, true, true, "", false}),
    [](const ::testing::TestParamInfo<MatrixCase>& param) { return std::string(param.param.Name); });

TEST_F(PhysicsCollision, ChangingTheMatrixOrALayerMidRunTakesEffectAtTheNextStep) {
    Ground();
    // At y = 1 the ball already touches the ground's top, so the enter comes within the first few
    // steps.
    SceneObject& ball = Ball({0, 1.0f, 0});
    auto& recorder = Recorder(ball);
    Step(5);
    EXPECT_EQ(recorder.Count("CollisionEnter"), 1);
    ball.SetLayer(7);
    // The contact already exists when its layers are cut. It has to end with an exit at the next
    // step, not linger until the bodies part.
    world.SetLayerCollision(7, 0, false);
    Step();
    EXPECT_EQ(recorder.Count("CollisionExit"), 1);
    Step(30);
    EXPECT_LT(ball.GetTransform().Position().y, 0.0f);  // fell through
    // Set as (7, 0) and asked as (0, 7): the matrix is symmetric. Layer 6 keeps the default and
    // still touches layer 0.
    EXPECT_FALSE(world.LayersCollide(0, 7));
    EXPECT_TRUE(world.LayersCollide(0, 6));
}

TEST_F(PhysicsCollision, BadLayerNumbersAreRefused) {
    // Layers run from 0 to 31, so 32 and -1 are the nearest bad values. Either argument may be the
    // wrong one, and reading is checked like writing.
    EXPECT_THROW(world.SetLayerCollision(32, 0, false), std::out_of_range);
    EXPECT_THROW(world.SetLayerCollision(0, -1, false), std::out_of_range);
    EXPECT_THROW((void)world.LayersCollide(-1, 0), std::out_of_range);
}

TEST_F(PhysicsCollision, KinematicSolidPushesDynamicBodyAndReportsTheCollision) {
    SceneObject& pusher = Object("Pusher", {-3, 0, 2});
    Box(pusher);
    Kinematic(pusher);
    Recorder(pusher);
    SceneObject& crate = Object("Crate", {0, 0, 2});
    Box(crate);
    // There is no ground in this test, so without this the crate would fall out of the pusher's
    // path.
    crate.AddComponent<Rigidbody>().SetUseGravity(false);
    for (int i = 0; i < 40; ++i) {
        // The last position is -3 + 0.1 * 39 = 0.9. The crate started at 0, so ending beyond 1
        // means it was pushed ahead of the box.
        pusher.GetTransform().SetPosition({-3.0f + 0.1f * static_cast<float>(i), 0, 2});
        Step();
    }
    EXPECT_GT(crate.GetTransform().Position().x, 1.0f);
    EXPECT_TRUE(std::find(log.begin(), log.end(), "Pusher:CollisionEnter:Crate") != log.end());
    // The kinematic body reports the speed of its scripted move.
    EXPECT_NEAR(pusher.GetComponent<Rigidbody>()->Velocity().x, 5.0f, 1e-3f);
}

TEST_F(PhysicsCollision, KinematicMovingThroughAStaticSolidPassesSilently) {
    SceneObject& wall = Object("Wall", {0, 0, 0});
    Box(wall);
    SceneObject& pusher = Object("Pusher", {-3, 0, 0});
    Box(pusher);
    Kinematic(pusher);
    auto& recorder = Recorder(pusher);
    for (int i = 0; i < 60; ++i) {
        // Goes from -3 to 2.9, right through the wall at 0. Neither body can be pushed by the
        // other, so no collision is reported.
        pusher.GetTransform().SetPosition({-3.0f + 0.1f * static_cast<float>(i), 0, 0});
        Step();
    }
    EXPECT_TRUE(recorder.Lines().empty());
}

// Builds one rigidbody whose colliders sit on two child objects, to show which object an event
// names and which objects hear it. Build must run first in each test; the pointers are null before
// that and refer to objects of the scene.
class PhysicsBodyOfParts : public PhysicsCollision {
protected:
    // A body with two box parts side by side; rotation frozen so it lands level.
    void Build(int rightLayer, float rightDrop) {
        Ground();
        ground = scene.Find("Ground");
        Recorder(*ground);
        body = &Object("Body", {0, 2, 0});
        body->AddComponent<Rigidbody>().SetConstraints(RigidbodyConstraints::FreezeRotation);
        // Placed on the body's own object, which has no collider, so whatever it hears has come up
        // from a part.
        bodySide = &body->AddComponent<FirstCollision>();
        left = &Object("Left", {-2, 2, 0}, body);
        Box(*left);
        Recorder(*left);
        right = &Object("Right", {2, 2.5f - rightDrop, 0}, body);
        // The left part starts at height 2. A drop of 0 puts the right one 0.5 above it and a drop
        // of 1 puts it 0.5 below. With rotation frozen that difference holds through the landing.
        right->SetLayer(rightLayer);
        Box(*right);
        Recorder(*right);
    }

    SceneObject* ground = nullptr;
    SceneObject* body = nullptr;
    SceneObject* left = nullptr;
    SceneObject* right = nullptr;
    FirstCollision* bodySide = nullptr;
};

TEST_F(PhysicsBodyOfParts, EventsNameThePartThatTouchedAndReachTheBodysObject) {
    Build(0, 0.0f);  // the right part sits higher, so only the left one lands
    Step(60);
    ASSERT_TRUE(bodySide->Enter.has_value());
    EXPECT_EQ(bodySide->Enter->ThisCollider, left->GetComponent<Collider>());
    EXPECT_EQ(bodySide->Enter->OtherCollider, ground->GetComponent<Collider>());
    ASSERT_FALSE(log.empty());
    // All recorders write to one log, so this also fixes the order in which the two sides are
    // told.
    EXPECT_EQ(log[0], "Ground:CollisionEnter:Left");
    EXPECT_EQ(log[1], "Left:CollisionEnter:Ground");
    for (const std::string& line : log) {
        EXPECT_EQ(line.find("Right"), std::string::npos) << line;
    }
    // Level on the left part: its bottom rests on the ground's top.
    EXPECT_NEAR(left->GetTransform().Position().y, 1.0f, 0.02f);
    // Held up by the left part alone: 1.0 plus the starting difference of 0.5.
    EXPECT_NEAR(right->GetTransform().Position().y, 1.5f, 0.02f);
}

TEST_F(PhysicsBodyOfParts, APartOnACutLayerPassesThroughWhileItsBodyLandsOnTheOther) {
    // Cut before the parts exist, so not even the first step can create a contact for the right
    // part.
    world.SetLayerCollision(9, 0, false);
    Build(9, 1.0f);  // the right part hangs lower but ignores the ground
    Step(60);
    EXPECT_NEAR(left->GetTransform().Position().y, 1.0f, 0.02f);
    // The right part's centre ends level with the ground's top at 0.5, half sunk into it, while
    // the left part carries the body.
    EXPECT_NEAR(right->GetTransform().Position().y, 0.5f, 0.02f);
    for (const std::string& line : log) {
        EXPECT_EQ(line.find("Right"), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace engine
