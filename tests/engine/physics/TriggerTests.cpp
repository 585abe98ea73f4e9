// Trigger enter, stay and exit: sequences, who receives them, removal mid-overlap and dispatch order.
#include "engine/physics/PhysicsFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace engine {
namespace {

using Log = std::vector<std::string>;

// Places a trigger so that it overlaps another shape, steps the fixture and compares what the
// listeners heard with an expected sequence or count. Recorders write lines of the form
// listener:event:other to the shared log, so order across objects can be checked, and each also
// offers its own lines. Two static colliders report nothing, so one side of a pair needs a body,
// kinematic or dynamic. The order in which objects are set up decides which side hears first, so
// reordering the setup can change the expected logs.
class PhysicsTrigger : public ::testing::Test, public testing::PhysicsFixture {};

TEST_F(PhysicsTrigger, KinematicTriggerMovingThroughStaticBoxEntersStaysEveryStepThenExits) {
    SceneObject& crate = Object("Crate", {0, 0, 0});
    Box(crate);
    Recorder(crate);
    SceneObject& zone = Object("Zone", {-2.25f, 0, 0});
    Sphere(zone, 0.5f, true);
    Kinematic(zone);
    Recorder(zone);

    // The sphere's radius and the box's half width are both 0.5, so they overlap while x is
    // between -1 and 1. That gives two steps apart, an enter at -0.25, stays at 0.25 and 0.75, an
    // exit at 1.75 and then silence.
    const float path[] = {-2.25f, -1.25f, -0.25f, 0.25f, 0.75f, 1.75f, 2.75f};
    std::vector<Log> perStep;
    for (float x : path) {
        zone.GetTransform().SetPosition({x, 0, 0});
        // Cleared before each step, so every entry of perStep holds the events of one step alone.
        log.clear();
        Step();
        perStep.push_back(log);
    }
    // The crate was enabled first, so its side hears each event first.
    const std::vector<Log> expected = {
        {},
        {},
        {"Crate:TriggerEnter:Zone", "Zone:TriggerEnter:Crate"},
        {"Crate:TriggerStay:Zone", "Zone:TriggerStay:Crate"},
        {"Crate:TriggerStay:Zone", "Zone:TriggerStay:Crate"},
        {"Crate:TriggerExit:Zone", "Zone:TriggerExit:Crate"},
        {},
    };
    EXPECT_EQ(perStep, expected);
}

TEST_F(PhysicsTrigger, StayIsReportedOnEveryFixedStepOfAFrame) {
    SceneObject& crate = Object("Crate", {0, 0, 0});
    Box(crate);
    SceneObject& zone = Object("Zone", {0.2f, 0, 0});
    Sphere(zone, 0.5f, true);
    Kinematic(zone);
    auto& recorder = Recorder(zone);
    // Uses up the enter, so the frame below brings stays only.
    Step();
    // Takes the frame's length in seconds, unlike the fixture's Step, which counts fixed steps of
    // 0.02 s.
    scene.Step(0.06);  // three fixed steps in one frame
    EXPECT_EQ(recorder.Count("TriggerEnter"), 1);
    EXPECT_EQ(recorder.Count("TriggerStay"), 3);
}

TEST_F(PhysicsTrigger, StaticCollidersNeverMeetEachOther) {
    SceneObject& crate = Object("Crate", {0, 0, 0});
    Box(crate);
    Recorder(crate);
    // The same overlap as in the stay test, but without Kinematic the zone has no body and both
    // sides are static.
    SceneObject& zone = Object("Zone", {0.2f, 0, 0});
    Sphere(zone, 0.5f, true);
    Recorder(zone);
    Step(3);
    EXPECT_TRUE(log.empty());
}

TEST_F(PhysicsTrigger, DynamicBodyPassesThroughTriggerUnslowedWithTriggerEventsOnly) {
    SceneObject& gate = Object("Gate", {0, 0, 0});
    Box(gate, {1, 4, 4}, true);
    Recorder(gate);
    SceneObject& ball = Object("Ball", {-3, 0, 0});
    Sphere(ball, 0.5f);
    auto& body = ball.AddComponent<Rigidbody>();
    body.SetUseGravity(false).SetVelocity({10, 0, 0});
    // At 10 units/s, 60 steps carry the ball 12 units, from x = -3 to 9. It overlaps the gate only
    // while x is between -1 and 1, so it is well past it by the end.
    Step(60);
    EXPECT_GT(ball.GetTransform().Position().x, 5.0f);
    EXPECT_NEAR(body.Velocity().x, 10.0f, 1e-3f);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "Gate:TriggerEnter:Ball");
    EXPECT_EQ(log.back(), "Gate:TriggerExit:Ball");
    // A trigger pair must not be reported as a collision as well.
    for (const std::string& line : log) {
        EXPECT_EQ(line.find("Collision"), std::string::npos) << line;
    }
}

TEST_F(PhysicsTrigger, BodyObjectHearsItsChildCollidersEvents) {
    SceneObject& crate = Object("Crate", {0, 0, 0});
    Box(crate);
    Recorder(crate);
    SceneObject& saucer = Object("Saucer", {0, 3, 0});
    Kinematic(saucer);
    Recorder(saucer);
    SceneObject& beam = Object("Beam", {0, 0, 0}, &saucer);
    // Three below the saucer at y = 3 puts the beam on the crate. The body sits on the saucer
    // while the collider sits on this child, so both objects are listeners.
    beam.GetTransform().SetLocalPosition({0, -3, 0});
    Sphere(beam, 0.5f, true);
    Recorder(beam);
    Step();
    // The beam's own components first, then the body's object.
    EXPECT_EQ(log, (Log{"Crate:TriggerEnter:Beam", "Beam:TriggerEnter:Crate", "Saucer:TriggerEnter:Crate"}));
}

/// Hears enters and exits only (no stay hook of its own).
class EnterExitOnly final : public Component {
public:
    // With no override of the stay hook, neither side of the test below asks for stays at first.
    void OnTriggerEnter(Collider&) override { ++Enters; }
    void OnTriggerExit(Collider&) override { ++Exits; }
    int Enters = 0;
    int Exits = 0;
};

TEST_F(PhysicsTrigger, StaysGoOnlyWhereAStayHookIsAndStartWhenOneIsAdded) {
    SceneObject& crate = Object("Crate", {0, 0, 0});
    Box(crate);
    auto& crateSide = crate.AddComponent<EnterExitOnly>();
    SceneObject& zone = Object("Zone", {0.2f, 0, 0});
    Sphere(zone, 0.5f, true);
    Kinematic(zone);
    auto& zoneSide = zone.AddComponent<EnterExitOnly>();
    // One enter and four steps of lasting contact that nobody asks to hear about.
    Step(5);
    EXPECT_EQ(crateSide.Enters, 1);
    EXPECT_EQ(zoneSide.Enters, 1);
    // A listener added while the contact lasts hears its stays from the next step on, on that side only.
    auto& late = Recorder(zone, "Late");
    Step(3);
    EXPECT_EQ(log, (Log{"Late:TriggerStay:Crate", "Late:TriggerStay:Crate", "Late:TriggerStay:Crate"}));
    log.clear();
    late.SetEnabled(false);
    Step(2);
    EXPECT_TRUE(log.empty());
    zone.GetTransform().SetPosition({5, 0, 0});
    Step();
    // The exit must still arrive after steps without any stay listener: the contact is tracked
    // whether or not stays are sent.
    EXPECT_EQ(crateSide.Exits, 1);
    EXPECT_EQ(zoneSide.Exits, 1);
}

TEST_F(PhysicsTrigger, ChildTriggerFollowsItsMovingBody) {
    SceneObject& crate = Object("Crate", {5, 0, 0});
    Box(crate);
    auto& recorder = Recorder(crate);
    SceneObject& saucer = Object("Saucer", {0, 3, 0});
    auto& body = saucer.AddComponent<Rigidbody>();
    body.SetUseGravity(false).SetVelocity({5, 0, 0});
    SceneObject& beam = Object("Beam", {0, 0, 0}, &saucer);
    beam.GetTransform().SetLocalPosition({0, -3, 0});
    Sphere(beam, 0.5f, true);
    Step(80);  // x runs from 0 to 8; the beam overlaps the crate while x is in (4, 6)
    EXPECT_EQ(recorder.Count("TriggerEnter"), 1);
    EXPECT_EQ(recorder.Count("TriggerExit"), 1);
    // The overlap is 2 units long and the beam moves 0.1 a step, so about 20 steps fall inside it;
    // the bound is deliberately loose.
    EXPECT_GT(recorder.Count("TriggerStay"), 5);
}

/// Exits caused by taking a collider out mid-overlap, and who hears them.
struct RemovalCase {
    const char* Name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*Remove)(SceneObject& zone);
    // What the log holds after the removal and the one step that follows it, in order.
    Log Expected;
};

class PhysicsTriggerRemoval : public PhysicsTrigger, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(PhysicsTriggerRemoval, EndsContactAtOnceWithExitToReceivingSides) {
    SceneObject& crate = Object("Crate", {0, 0, 0});
    Box(crate);
    Recorder(crate);
    SceneObject& zone = Object("Zone", {0.2f, 0, 0});
    Sphere(zone, 0.5f, true);
    Kinematic(zone);
    Recorder(zone);
    Step(2);
    // Cleared before the removal, not after it, because some removals send their exit during the
    // call itself.
    log.clear();

    GetParam().Remove(zone);
    Step();  // destruction lands at the end of this frame
    EXPECT_EQ(log, GetParam().Expected);
    log.clear();
    // Further steps show that the pair is forgotten: no second exit and no late stay.
    Step(2);
    EXPECT_TRUE(log.empty());
}

// Who hears the exit depends on what is still active when the contact ends. A disabled or
// destroyed collider leaves both listeners, while a deactivated or destroyed zone leaves only the
// crate's. The Destroy cases begin with a stay because the overlap still counts in that frame's
// step.
INSTANTIATE_TEST_SUITE_P(
    Cases, PhysicsTriggerRemoval,
    ::testing::Values(
        RemovalCase{"DisableCollider",
                    [](SceneObject& zone) { zone.GetComponent<Collider>()->SetEnabled(false); },
                    // Both objects stay active, so both sides hear it, at the moment of disabling.
                    {"Crate:TriggerExit:Zone", "Zone:TriggerExit:Crate"}},
        RemovalCase{
            "DeactivateObject", [](SceneObject& zone) { zone.SetActive(false); }, {"Crate:TriggerExit:Zone"}},
        RemovalCase{"DestroyObject",
                    [](SceneObject& zone) { zone.Destroy(); },
                    // The collider lives until the end of this frame; the exit comes with the
                    // destruction. The object being destroyed hears nothing more.
                    {"Crate:TriggerStay:Zone", "Crate:TriggerExit:Zone"}},
        RemovalCase{"DestroyCollider",
                    [](SceneObject& zone) { zone.GetComponent<Collider>()->Destroy(); },
                    // Only the collider goes: the rest of its object still hears.
                    {"Crate:TriggerStay:Zone", "Zone:TriggerStay:Crate", "Crate:TriggerExit:Zone",
                     "Zone:TriggerExit:Crate"}},
        RemovalCase{"ReparentUnderInactive",
                    [](SceneObject& zone) {
                        SceneObject& shelf = zone.GetScene().CreateObject("Shelf");
                        // Switched off before the zone moves under it, so the zone turns inactive
                        // through its parent and not through a call on itself.
                        shelf.SetActive(false);
                        zone.SetParent(&shelf);
                    },
                    {"Crate:TriggerExit:Zone"}}),
    [](const ::testing::TestParamInfo<RemovalCase>& param) { return std::string(param.param.Name); });

TEST_F(PhysicsTrigger, ReenabledColliderEntersAgainAtTheNextStep) {
    SceneObject& crate = Object("Crate", {0, 0, 0});
    Box(crate);
    SceneObject& zone = Object("Zone", {0.2f, 0, 0});
    auto& collider = Sphere(zone, 0.5f, true);
    Kinematic(zone);
    auto& recorder = Recorder(zone);
    Step();
    // Disabling sends the exit at once, but enabling sends nothing by itself: the overlap is found
    // again only in the next step. Switching off and on between two steps therefore still shows as
    // an exit and a new enter.
    collider.SetEnabled(false);
    collider.SetEnabled(true);
    Step();
    EXPECT_EQ(recorder.Lines(),
              (Log{"Zone:TriggerEnter:Crate", "Zone:TriggerExit:Crate", "Zone:TriggerEnter:Crate"}));
}

TEST_F(PhysicsTrigger, ReparentingBetweenBodiesKeepsTheContactAndMovesItsListeners) {
    SceneObject& crate = Object("Crate", {0, 0, 0});
    Box(crate);
    SceneObject& first = Object("First", {0, 0, 0});
    Kinematic(first);
    Recorder(first);
    SceneObject& second = Object("Second", {0, 0, 0});
    Kinematic(second);
    Recorder(second);
    SceneObject& zone = Object("Zone", {0.2f, 0, 0}, &first);
    Sphere(zone, 0.5f, true);
    Step();
    EXPECT_EQ(log, (Log{"First:TriggerEnter:Crate"}));
    log.clear();

    // Both parents stand at the origin, so the zone keeps its place and the overlap never breaks.
    // First hears no exit and Second no enter; the stays simply go to the new body's object.
    zone.SetParent(&second);
    Step();
    EXPECT_EQ(log, (Log{"Second:TriggerStay:Crate"}));
}

TEST_F(PhysicsTrigger, DispatchRunsExitsThenEntersThenStays) {
    // Pairs are made so that their key order (by first enabling) is the reverse of the event order.
    SceneObject& stayCrate = Object("StayCrate", {0, 0, 0});
    Box(stayCrate);
    SceneObject& enterCrate = Object("EnterCrate", {10, 0, 0});
    Box(enterCrate);
    SceneObject& exitCrate = Object("ExitCrate", {20, 0, 0});
    Box(exitCrate);
    SceneObject& stayer = Object("Stayer", {0.2f, 0, 0});
    Sphere(stayer, 0.5f, true);
    Kinematic(stayer);
    Recorder(stayer);
    // Starts 5 units above its crate, so this pair has no contact until the move below.
    SceneObject& enterer = Object("Enterer", {10, 5, 0});
    Sphere(enterer, 0.5f, true);
    Kinematic(enterer);
    Recorder(enterer);
    SceneObject& exiter = Object("Exiter", {20.2f, 0, 0});
    Sphere(exiter, 0.5f, true);
    Kinematic(exiter);
    Recorder(exiter);
    // Brings the stayer and exiter pairs into lasting contact before the log is cleared.
    Step(2);
    log.clear();

    // Both moves come before a single step, so the exit, the enter and the stay fall into the same
    // dispatch and their order can be compared.
    enterer.GetTransform().SetPosition({10.2f, 0, 0});
    exiter.GetTransform().SetPosition({20, 5, 0});
    Step();
    EXPECT_EQ(log, (Log{"Exiter:TriggerExit:ExitCrate", "Enterer:TriggerEnter:EnterCrate",
                        "Stayer:TriggerStay:StayCrate"}));
}

/// On enter, disables the other collider; on every event, records.
class DisableOtherOnEnter final : public Component {
public:
    // Writes to the same log as the recorders, so its lines can be ordered against theirs. The log
    // must outlive the component.
    explicit DisableOtherOnEnter(Log& log) : m_log(log) {}
    void OnTriggerEnter(Collider& other) override {
        m_log.push_back("Disabler:TriggerEnter:" + other.GetObject().Name());
        // Ends the contact while its enter is still being sent, before the zone's own listener has
        // heard it.
        other.SetEnabled(false);
    }
    void OnTriggerExit(Collider& other) override {
        m_log.push_back("Disabler:TriggerExit:" + other.GetObject().Name());
    }

private:
    Log& m_log;
};

TEST_F(PhysicsTrigger, RemovalInsideAHookExitsAfterTheEventReachedBothSides) {
    SceneObject& crate = Object("Crate", {0, 0, 0});
    Box(crate);
    // Added before the recorder, so it acts first and the recorder on the same object still has
    // the enter to come.
    crate.AddComponent<DisableOtherOnEnter>(log);
    Recorder(crate);
    SceneObject& zone = Object("Zone", {0.2f, 0, 0});
    Sphere(zone, 0.5f, true);
    Kinematic(zone);
    Recorder(zone);
    Step();
    // The enter reaches all three listeners before any exit is sent. An exit sent straight from
    // the hook would reach the zone's recorder before its enter.
    EXPECT_EQ(log, (Log{"Disabler:TriggerEnter:Zone", "Crate:TriggerEnter:Zone", "Zone:TriggerEnter:Crate",
                        "Disabler:TriggerExit:Zone", "Crate:TriggerExit:Zone", "Zone:TriggerExit:Crate"}));
    log.clear();
    Step(2);
    EXPECT_TRUE(log.empty());
}

class ThrowOnEnter final : public Component {
public:
    void OnTriggerEnter(Collider&) override { throw std::runtime_error("boom"); }
};

TEST_F(PhysicsTrigger, ExceptionInAHookIsLoggedAndDispatchGoesOn) {
    SceneObject& crate = Object("Crate", {0, 0, 0});
    Box(crate);
    crate.AddComponent<ThrowOnEnter>();
    // Stands behind the throwing component on the same object, so its line in the log shows that
    // later listeners are still called.
    Recorder(crate);
    SceneObject& zone = Object("Zone", {0.2f, 0, 0});
    Sphere(zone, 0.5f, true);
    Kinematic(zone);
    Recorder(zone);
    Step();
    EXPECT_EQ(log, (Log{"Crate:TriggerEnter:Zone", "Zone:TriggerEnter:Crate"}));
    // The logged message has to name the component's type and the hook and carry the exception's
    // text.
    EXPECT_TRUE(capture.Contains("ThrowOnEnter"));
    EXPECT_TRUE(capture.Contains("OnTriggerEnter"));
    EXPECT_TRUE(capture.Contains("boom"));
}

TEST_F(PhysicsTrigger, DisabledListenerHearsNothingWhileItsColliderGoesOn) {
    SceneObject& crate = Object("Crate", {0, 0, 0});
    Box(crate);
    auto& quiet = Recorder(crate);
    // Disabled before the first step, so it misses the enter as well as the stays.
    quiet.SetEnabled(false);
    SceneObject& zone = Object("Zone", {0.2f, 0, 0});
    Sphere(zone, 0.5f, true);
    Kinematic(zone);
    auto& loud = Recorder(zone);
    Step(2);
    EXPECT_TRUE(quiet.Lines().empty());
    // Two steps make one enter and one stay, so the disabled listener on the other side does not
    // hold back the zone's events.
    EXPECT_EQ(loud.Count("TriggerStay"), 1);
}

TEST_F(PhysicsTrigger, CapsuleTriggerRadiusChangesAtRunTime) {
    SceneObject& crate = Object("Crate", {2, 0, 0});
    Box(crate);
    SceneObject& beam = Object("Beam", {0, 0, 0});
    // With radius 1 the side reaches x = 1, short of the crate's face at 1.5, so the first steps
    // log nothing. Nothing moves in this test: the enter and exit come from the change of shape
    // alone.
    auto& capsule = beam.AddComponent<CapsuleCollider>(1.0f, 4.0f);
    capsule.SetIsTrigger(true);
    Kinematic(beam);
    auto& recorder = Recorder(beam);
    Step(2);
    EXPECT_TRUE(recorder.Lines().empty());

    capsule.SetRadius(1.8f);  // reaches the crate's face at x = 1.5
    Step();
    EXPECT_EQ(recorder.Lines(), (Log{"Beam:TriggerEnter:Crate"}));
    capsule.SetRadius(1.0f);
    Step();
    EXPECT_EQ(recorder.Lines().back(), "Beam:TriggerExit:Crate");
}

TEST_F(PhysicsTrigger, TurningATriggerSolidEndsTheTriggerContact) {
    SceneObject& crate = Object("Crate", {0, 0, 0});
    Box(crate);
    // The sphere's lowest point is at 0.45 and the box's top at 0.5, so they overlap by 0.05. With
    // gravity off the ball stays there until it is made solid.
    SceneObject& ball = Object("Ball", {0, 0.95f, 0});
    auto& collider = Sphere(ball, 0.5f, true);
    ball.AddComponent<Rigidbody>().SetUseGravity(false);
    auto& recorder = Recorder(ball);
    Step();
    // The shapes still overlap, so the same pair ends as a trigger contact and begins again as a
    // collision, with the exit heard first.
    collider.SetIsTrigger(false);
    Step();
    EXPECT_EQ(recorder.Lines(),
              (Log{"Ball:TriggerEnter:Crate", "Ball:TriggerExit:Crate", "Ball:CollisionEnter:Crate"}));
}

}  // namespace
}  // namespace engine
