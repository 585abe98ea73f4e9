// Movement behaviours: the ramped speed, the waypoint walker and the spline driver with its ray fan.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/SplinePath.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ContentFolder.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/Registration.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/Container.h"
#include "engine/base/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/Movement/MoveByWaypoint.h"
#include "game/Movement/MoveOverSpline.h"
#include "game/Movement/SpeedConfig.h"
#include "game/Movement/TimedSpeed.h"
#include "game/Registration.h"

namespace Quellar::Scripts {
namespace {

// The curve runs from 0 to 1 over the fraction of the ramp that has passed, and its value
// multiplies the speed. Ramp(10, 2) gives 10 × 0.5 = 5 after one second.
SpeedContext Ramp(float speed, float seconds) {
    SpeedContext context;
    context.Speed = speed;
    context.TargetSpeedTime = seconds;
    context.TargetSpeedCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    return context;
}

// The curve stays at 1, so the full speed holds from the first frame and route times can be worked
// out as length divided by speed.
SpeedContext Constant(float speed) {
    SpeedContext context;
    context.Speed = speed;
    context.TargetSpeedTime = 1.0f;
    context.TargetSpeedCurve = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    return context;
}

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A rotation made from a direction of no length can end up as NaN. Checking every component finds
// that, whichever one it reaches.
bool IsFinite(const glm::quat& q) {
    return std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z);
}

TEST(TimedSpeed, RampsAlongItsCurveAndKeepsItsTimeInsideTheRamp) {
    TimedSpeed speed(Ramp(10.0f, 2.0f));
    EXPECT_FLOAT_EQ(speed.Evaluate(), 0.0f);
    // EvaluateAt takes the fraction of the ramp, not seconds: 0.25 of the way gives 2.5, although
    // the ramp lasts 2 s.
    EXPECT_FLOAT_EQ(speed.EvaluateAt(0.25f), 2.5f);
    speed.Tick(1.0f);
    EXPECT_FLOAT_EQ(speed.Evaluate(), 5.0f);
    // 1 s + 5 s is past the end, so the time is held at 2. The next tick back shows it was really
    // stored as 2: 2 - 0.5 = 1.5 s, or 0.75 of the ramp, gives 7.5.
    speed.Tick(5.0f);
    EXPECT_FLOAT_EQ(speed.CurrentTime(), 2.0f);
    EXPECT_FLOAT_EQ(speed.Evaluate(), 10.0f);
    speed.Tick(-0.5f);
    EXPECT_FLOAT_EQ(speed.Evaluate(), 7.5f);
    // The lower end is held in the same way: 1.5 - 9 stops at 0.
    speed.Tick(-9.0f);
    EXPECT_FLOAT_EQ(speed.CurrentTime(), 0.0f);
    speed.Tick(1.0f);
    speed.Reset();
    EXPECT_FLOAT_EQ(speed.Evaluate(), 0.0f);
}

// With a ramp of 0 or -1 seconds no fraction of it can be worked out, so the curve's last value
// applies: 4 × 1 = 4. The clock stays at 0 even after a tick.
TEST(TimedSpeed, WithNoRampTimeTheCurvesEndSpeedHoldsAtOnce) {
    for (const float seconds : {0.0f, -1.0f}) {
        TimedSpeed speed(Ramp(4.0f, seconds));
        EXPECT_FLOAT_EQ(speed.Evaluate(), 4.0f) << seconds;
        speed.Tick(0.3f);
        EXPECT_FLOAT_EQ(speed.CurrentTime(), 0.0f) << seconds;
        EXPECT_FLOAT_EQ(speed.Evaluate(), 4.0f) << seconds;
    }
}

TEST(TimedSpeed, ARandomProviderDrawsPerReadAndEachSpeedKeepsItsDraw) {
    // The shared generator is seeded so that both draws are the same on every run; otherwise the
    // check that they differ would depend on chance.
    engine::Random::Shared().Seed(7);
    RandomSpeedConfig config;
    // The authored speed of 1 lies outside the range 2 to 6, so a result within the range proves
    // that it was drawn. The ramp time of 3 s must come through unchanged.
    config.SetSpeedContext(Ramp(1.0f, 3.0f)).SetSpeedRandomRange(MinMax(2.0f, 6.0f));
    const TimedSpeed a(config);
    const TimedSpeed b(config);
    for (const TimedSpeed* speed : {&a, &b}) {
        EXPECT_GE(speed->Context().Speed, 2.0f);
        EXPECT_LE(speed->Context().Speed, 6.0f);
        EXPECT_FLOAT_EQ(speed->Context().TargetSpeedTime, 3.0f);
        EXPECT_FLOAT_EQ(speed->EvaluateAt(1.0f), speed->Context().Speed);
    }
    EXPECT_NE(a.Context().Speed, b.Context().Speed);
    // Reading the provider once more makes a new draw, which must not reach a speed that has
    // already taken its own.
    const float kept = a.Context().Speed;
    (void)config.Context();
    EXPECT_FLOAT_EQ(a.Context().Speed, kept);

    SpeedConfig fixed;
    fixed.SetSpeedContext(Constant(3.0f));
    EXPECT_FLOAT_EQ(TimedSpeed(fixed).Evaluate(), 3.0f);
}

// A walker at the origin with waypoints along x then z, moving at 2 units per second.
class WaypointTest : public ::testing::Test {
protected:
    WaypointTest() {
        // The config is filled before it is handed over. Tests that change it later call
        // SetSpeedProvider again, so that the mover takes the new values.
        config.SetSpeedContext(Constant(2.0f));
        mover.SetTarget(walker.GetTransform()).SetSpeedProvider(config);
    }

    // Every waypoint gets a leg time of 0.5 s, the last one included, which matters to the test of
    // Move.
    void SetPoints(const std::vector<glm::vec3>& positions) {
        std::vector<WaypointData> waypoints;
        for (size_t i = 0; i < positions.size(); ++i) {
            engine::SceneObject& point = scene.CreateObject("point" + std::to_string(i));
            point.GetTransform().SetPosition(positions[i]);
            waypoints.push_back({engine::Ref<engine::Transform>(point.GetTransform()), 0.5f});
        }
        mover.SetWaypoints(std::move(waypoints));
    }
    void Run(float seconds) {
        // Rounds to the nearest frame, since a float quotient just under a whole number would lose
        // a frame if cut off. Run(1.0f) is 20 frames.
        const int frames = static_cast<int>(std::lround(seconds / 0.05f));
        scene.Run(frames, 0.05);
    }

    // The order of these members matters: walker and mover are references into the scene, made by
    // calls on the members above them.
    engine::Scene scene;
    SpeedConfig config;
    engine::SceneObject& walker = scene.CreateObject("walker");
    MoveByWaypoint& mover = walker.AddComponent<MoveByWaypoint>();
    int completions = 0;
};

// The two legs are 4 units each, so 8 units at 2 units per second take 4 s. After 1 s the walker
// is 2 units along x; after 3 s it has gone 6, which is the whole first leg and 2 units along z.
TEST_F(WaypointTest, WalksTheRouteFacingEachLegThenGivesUpControlAndReports) {
    SetPoints({{0, 0, 0}, {4, 0, 0}, {4, 0, 4}});
    mover.SetOnComplete([this] { ++completions; });
    EXPECT_FLOAT_EQ(mover.PathLength(), 8.0f);
    mover.GiveControl();
    EXPECT_TRUE(mover.IsActive());
    EXPECT_FLOAT_EQ(mover.PathTween().Duration(), 4.0f);
    Run(1.0f);
    ExpectNear(walker.GetTransform().Position(), {2, 0, 0});
    ExpectNear(walker.GetTransform().Forward(), {1, 0, 0});
    Run(2.0f);
    ExpectNear(walker.GetTransform().Position(), {4, 0, 2});
    ExpectNear(walker.GetTransform().Forward(), {0, 0, 1});
    // Brings the total to 4.2 s, a little past the 4 s route, so that the end is reached whatever
    // the rounding of frame times. Completion must still be reported just once.
    Run(1.2f);
    ExpectNear(walker.GetTransform().Position(), {4, 0, 4});
    EXPECT_FALSE(mover.IsActive());
    EXPECT_FALSE(mover.PathTween().IsActive());
    EXPECT_EQ(completions, 1);
}

TEST_F(WaypointTest, ControlTakenPausesThePathAndGivenBackResumesItThenANewPathStartsAfterTheEnd) {
    SetPoints({{0, 0, 0}, {4, 0, 0}});
    mover.GiveControl();
    const engine::Tween first = mover.PathTween();
    Run(1.0f);
    // Taken after 1 s, at x = 2. The second that follows must add nothing, and the same tween then
    // has 1 s of its route left.
    mover.TakeControl();
    EXPECT_FALSE(mover.IsActive());
    Run(1.0f);
    ExpectNear(walker.GetTransform().Position(), {2, 0, 0});
    mover.GiveControl();
    EXPECT_TRUE(mover.PathTween() == first);
    Run(1.2f);
    ExpectNear(walker.GetTransform().Position(), {4, 0, 0});
    EXPECT_FALSE(mover.IsActive());

    // The route's first point is now 4 units back: the new path heads there first, its time still
    // measured by the route alone (2 s for the 8 units from here).
    mover.GiveControl();
    EXPECT_FALSE(mover.PathTween() == first);
    EXPECT_FLOAT_EQ(mover.PathTween().Duration(), 2.0f);
    // The 2 s now cover 8 units, 4 back and 4 forward, so the walker moves at 4 units per second
    // and is at the first point after 1 s.
    Run(1.0f);
    ExpectNear(walker.GetTransform().Position(), {0, 0, 0});
}

TEST_F(WaypointTest, NotMovingOnControlGivenIgnoresControl) {
    SetPoints({{0, 0, 0}, {4, 0, 0}});
    // The switch is turned off before control is given, because giving control is what would start
    // the path.
    mover.SetMoveOnControlGiven(false).GiveControl();
    EXPECT_FALSE(mover.IsActive());
    EXPECT_FALSE(mover.PathTween().IsActive());
}

TEST_F(WaypointTest, CoincidingPointsMakeAPathOfNoLengthThatEndsAtOnceWithoutTurning) {
    // The walker stands on the very spot of the waypoints, so the way to the first point has no
    // length either.
    walker.GetTransform().SetPosition({1, 0, 1});
    // A heading of 30 degrees differs from the default rotation, so a reset to the default would
    // be noticed as well as a turn.
    const glm::quat heading = glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0));
    walker.GetTransform().SetRotation(heading);
    SetPoints({{1, 0, 1}, {1, 0, 1}, {1, 0, 1}});
    mover.SetOnComplete([this] { ++completions; });
    EXPECT_FLOAT_EQ(mover.PathLength(), 0.0f);
    mover.GiveControl();
    EXPECT_FLOAT_EQ(mover.PathTween().Duration(), 0.0f);
    Run(0.5f);
    EXPECT_EQ(completions, 1);
    const glm::quat after = walker.GetTransform().Rotation();
    ASSERT_TRUE(IsFinite(after));
    // q and -q are the same rotation, so the absolute value of the dot product is compared with 1.
    EXPECT_NEAR(std::abs(glm::dot(after, heading)), 1.0f, 1e-4f);
}

TEST_F(WaypointTest, ALegOverARepeatedPointKeepsTheHeadingOfTheLegBefore) {
    SetPoints({{0, 0, 0}, {2, 0, 0}, {2, 0, 0}});
    mover.GiveControl();
    // 30 frames are 1.5 s, while the 2 units take 1 s, so the loop also covers the empty last leg
    // and the time after the end. Checking after each frame catches a bad rotation that a later
    // frame might replace.
    for (int frame = 0; frame < 30; ++frame) {
        Run(0.05f);
        ASSERT_TRUE(IsFinite(walker.GetTransform().Rotation())) << frame;
    }
    EXPECT_FALSE(mover.IsActive());
    ExpectNear(walker.GetTransform().Forward(), {1, 0, 0});
}

TEST_F(WaypointTest, AtSpeedZeroNothingMovesAndNothingEnds) {
    SetPoints({{0, 0, 0}, {4, 0, 0}});
    mover.SetOnComplete([this] { ++completions; });
    // NaN is tried as well because every ordered comparison with it is false, so a plain test for
    // speed <= 0 would let it through.
    for (const float speed : {0.0f, -1.0f, std::nanf("")}) {
        mover.MoveWithSpeed(speed);
        EXPECT_FALSE(mover.PathTween().IsActive()) << speed;
    }
    config.SetSpeedContext(Constant(0.0f));
    mover.SetSpeedProvider(config).GiveControl();
    Run(1.0f);
    ExpectNear(walker.GetTransform().Position(), {0, 0, 0});
    // Standing still is not the same as arriving: the mover keeps control, and completion isn't
    // reported.
    EXPECT_TRUE(mover.IsActive());
    EXPECT_EQ(completions, 0);
}

// Three waypoints of 0.5 s make 1.5 s, so the time of the last point counts although no leg
// follows it. Going by speed, the same route would take 4 s.
TEST_F(WaypointTest, MoveTakesTheSumOfTheAuthoredLegTimes) {
    SetPoints({{0, 0, 0}, {4, 0, 0}, {4, 0, 4}});
    mover.Move();
    EXPECT_FLOAT_EQ(mover.PathTween().Duration(), 1.5f);
}

// A car on a straight 10-unit road along +z, reaching 5 units per second over 1 s, rays 4 units ahead.
class SplineTest : public ::testing::Test {
protected:
    SplineTest() {
        engine::PhysicsWorld::Of(scene);
        engine::SplineDescription route;
        route.Knots = {{glm::vec3(0, 0, 0)}, {glm::vec3(0, 0, 10)}};
        roadPath.SetDescription(route);
        // The car carries a collider of its own at the place its rays start from, and the mask is
        // AllLayers, so the mover itself has to leave that body out.
        car.AddComponent<engine::BoxCollider>(glm::vec3(1.0f));
        config.SetSpeedContext(Ramp(5.0f, 1.0f));
        mover.SetSpline(roadPath)
            .SetTarget(car.GetTransform())
            .SetRaycast(car.GetTransform(), 3, 20.0f, 4.0f, 4.0f, engine::AllLayers)
            .SetSpeedProvider(config);
        // Subscribed before Initialize, so the state None that it reports is recorded; the first
        // test expects exactly that one entry.
        mover.OnStateChanged().Subscribe([this](MoveOverSpline::State state) { states.push_back(state); });
        mover.Initialize();
    }

    // Each step is 0.02 s, so 50 steps make one second, the full length of the ramp.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            scene.Step(0.02);
        }
    }
    // The box is wide and high but only 0.2 deep, standing across the road. It is returned so that
    // a test can destroy it and clear the way.
    engine::SceneObject& AddBlocker(const glm::vec3& at) {
        engine::SceneObject& blocker = scene.CreateObject("blocker");
        blocker.GetTransform().SetPosition(at);
        blocker.AddComponent<engine::BoxCollider>(glm::vec3(2.0f, 2.0f, 0.2f));
        return blocker;
    }

    // The scene comes first because the references below are made from it and from one another, in
    // this order.
    engine::Scene scene;
    SpeedConfig config;
    engine::SceneObject& road = scene.CreateObject("road");
    engine::SplinePath& roadPath = road.AddComponent<engine::SplinePath>();
    engine::SceneObject& car = scene.CreateObject("car");
    MoveOverSpline& mover = car.AddComponent<MoveOverSpline>();
    std::vector<MoveOverSpline::State> states;
};

using State = MoveOverSpline::State;

TEST_F(SplineTest, AcceleratesAlongTheRoadIgnoringItsOwnBody) {
    EXPECT_EQ(states, std::vector<State>{State::None});
    Steps(5);
    EXPECT_EQ(mover.CurrentState(), State::None);  // no control, no step
    mover.GiveControl();
    // One second in steps of 0.02 s. Summing 5 × time × 0.02 gives 2.45 or 2.55 units, depending
    // on whether the speed is read before or after the tick, and the tolerance below admits both.
    Steps(50);
    EXPECT_EQ(mover.CurrentState(), State::Acceleration);
    EXPECT_FLOAT_EQ(mover.Speed().Evaluate(), 5.0f);
    // Ramping up over the first second covers about 2.5 units (sum of a linear ramp), not 5.
    EXPECT_NEAR(mover.CurrentDistance(), 2.5f, 0.1f);
    ExpectNear(car.GetTransform().Position(), {0, 0, mover.CurrentDistance()});
    ExpectNear(car.GetTransform().Forward(), {0, 0, 1});
}

TEST_F(SplineTest, ABlockedCarSlowsStandsAndSetsOffAgainWhenTheWayClears) {
    mover.GiveControl();
    // Brings the car to its full 5 units per second, so that it has speed to lose once blocked.
    Steps(50);
    // 3.5 units ahead is within the 4 units the rays reach, so the very next step must notice it.
    engine::SceneObject& blocker = AddBlocker(car.GetTransform().Position() + glm::vec3(0, 0, 3.5f));
    Steps(1);
    EXPECT_EQ(mover.CurrentState(), State::Deceleration);
    // 60 steps are 1.2 s, longer than the 1 s ramp, which is time enough to run all the way down
    // and be counted as standing.
    Steps(60);
    EXPECT_EQ(mover.CurrentState(), State::Stacked);
    EXPECT_LE(mover.Speed().Evaluate(), MoveOverSpline::StackedSpeed);
    // The place is read only once the car is Stacked, so the next ten steps must not move it at
    // all, not even by a small remaining speed.
    const float stoodAt = mover.CurrentDistance();
    Steps(10);
    EXPECT_FLOAT_EQ(mover.CurrentDistance(), stoodAt);
    blocker.Destroy();
    Steps(2);
    EXPECT_EQ(mover.CurrentState(), State::Acceleration);
    EXPECT_GT(mover.CurrentDistance(), stoodAt);
}

TEST_F(SplineTest, IgnoringRaysDrivesThroughABlocker) {
    mover.SetIgnoreRaycast(true).GiveControl();
    // 1.5 units ahead is well within reach of the rays, so without the switch the car would slow
    // down.
    AddBlocker({0, 0, 1.5f});
    Steps(10);
    EXPECT_EQ(mover.CurrentState(), State::Acceleration);
}

TEST_F(SplineTest, ACompletedRunStaysCompleteUntilResetEvenWhenGivenControlAgain) {
    // At 50 units per second a step of 0.02 s covers one unit, so five steps end at z = 5. The
    // offset shifts the position by 1 in y and leaves the distance alone.
    config.SetSpeedContext(Constant(50.0f));
    mover.SetSpeedProvider(config).SetSplineOffset({0, 1, 0}).GiveControl();
    Steps(5);
    ExpectNear(car.GetTransform().Position(), {0, 1, 5});
    // Ten more steps would lead to 15, but the distance stops at 10, the end of the road.
    Steps(10);
    EXPECT_EQ(mover.CurrentState(), State::Complete);
    EXPECT_FLOAT_EQ(mover.CurrentDistance(), 10.0f);
    // Emptied so that it holds only what is reported after completion. Taking and giving control
    // must then report nothing, while a car still under way reports None when control is taken.
    states.clear();
    Steps(5);
    mover.TakeControl();
    mover.GiveControl();
    Steps(5);
    EXPECT_EQ(mover.CurrentState(), State::Complete);
    EXPECT_TRUE(states.empty());

    mover.ResetState();
    EXPECT_EQ(mover.CurrentState(), State::None);
    EXPECT_FLOAT_EQ(mover.CurrentDistance(), 0.0f);
    // No GiveControl is needed here: control was given back before the reset and outlasts it, so
    // one step sets the car off again.
    Steps(1);
    EXPECT_EQ(mover.CurrentState(), State::Acceleration);
}

TEST_F(SplineTest, TakingControlStopsTheCarWithStateNone) {
    mover.GiveControl();
    Steps(10);
    mover.TakeControl();
    EXPECT_EQ(mover.CurrentState(), State::None);
    EXPECT_EQ(states.back(), State::None);
    // The distance travelled is kept when control is taken; only ResetState puts it back to zero.
    const float at = mover.CurrentDistance();
    Steps(10);
    EXPECT_FLOAT_EQ(mover.CurrentDistance(), at);
}

TEST(MovementContent, AuthoredMoversReadTheirRoutesAndSpeedsAndASplineMoverStartsReset) {
    engine::testing::ContentFolder content;
    // The authored speed of 1 lies outside the range 3 to 4, so the checks below can tell a drawn
    // speed from the one in the file.
    content.Write("configs/car_speed.json", R"({"$kind": "config", "$type": "RandomSpeedConfig",
        "m_speedContext": {"Speed": 1, "TargetSpeedTime": 2,
                           "TargetSpeedCurve": {"Keys": [{"Time": 0, "Value": 0}, {"Time": 1, "Value": 1}]}},
        "m_speedRandomRange": {"Min": 3, "Max": 4}})");
    content.Write("configs/walk_speed.json", R"({"$kind": "config", "$type": "SpeedConfig",
        "m_speedContext": {"Speed": 2, "TargetSpeedTime": 1,
                           "TargetSpeedCurve": {"Keys": [{"Time": 0, "Value": 1}, {"Time": 1, "Value": 1}]}}})");
    // Objects are linked by name. Walker refers to A and B, which come after it in the list of
    // children, so the links must resolve whatever the order.
    content.Write("templates/route.json", R"({
        "$kind": "template",
        "name": "Route",
        "components": [{"$type": "SplinePath", "m_description": {"Knots": [{"Position": [0, 0, 0]}, {"Position": [0, 0, 8]}]}}],
        "children": [
            {"name": "Car", "components": [{"$type": "MoveOverSpline", "m_spline": "", "m_target": "Car",
                                            "m_ignoreRaycast": true, "m_speedConfig": "configs/car_speed"}]},
            {"name": "Walker", "components": [{"$type": "MoveByWaypoint", "m_target": "Walker", "m_rotateTime": 0.5,
                "m_speedConfig": "configs/walk_speed",
                "m_waypoints": [{"Point": "A", "TimeToNext": 1}, {"Point": "B", "TimeToNext": 2}]}]},
            {"name": "A", "transform": {"position": [0, 0, 0]}},
            {"name": "B", "transform": {"position": [3, 0, 4]}}
        ]
    })");
    engine::TypeRegistry types;
    engine::RegisterEngineTypes(types);
    RegisterGameTypes(types);
    engine::AssetDatabase assets(content.Root(), &types);
    // The loaders must be registered before the first Load, which comes with the Instantiate call
    // below.
    engine::RegisterEngineLoaders(assets);
    engine::Scene scene;
    engine::Container container;
    engine::SceneObject& route =
        engine::Instantiate(assets.Load<engine::ObjectTemplate>("templates/route"), container, scene);

    auto& car = *route.Find("Car")->GetComponent<MoveOverSpline>();
    EXPECT_EQ(car.Spline(), route.GetComponent<engine::SplinePath>());
    // The test never calls Initialize, so the state None and the drawn speed must come from
    // instantiating the template.
    EXPECT_EQ(car.CurrentState(), MoveOverSpline::State::None);
    EXPECT_GE(car.Speed().Context().Speed, 3.0f);
    EXPECT_LE(car.Speed().Context().Speed, 4.0f);
    EXPECT_FLOAT_EQ(car.Speed().Context().TargetSpeedTime, 2.0f);

    auto& walker = *route.Find("Walker")->GetComponent<MoveByWaypoint>();
    ASSERT_EQ(walker.WaypointsTransforms().size(), 2u);
    // From (0, 0, 0) to (3, 0, 4) is a 3-4-5 triangle, so the length is 5.
    EXPECT_FLOAT_EQ(walker.PathLength(), 5.0f);
    EXPECT_FLOAT_EQ(walker.Speed().EvaluateAt(1.0f), 2.0f);
    walker.Move();
    // Move adds up the authored leg times, 1 + 2 = 3 s; at 2 units per second the 5 units would
    // take 2.5 s.
    EXPECT_FLOAT_EQ(walker.PathTween().Duration(), 3.0f);
}

}  // namespace
}  // namespace Quellar::Scripts
