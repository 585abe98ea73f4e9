// Tween timing on a hand-driven clock: progress, delays, loops, time modes, control, callbacks, targets.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TweenFixture.h"

namespace engine::testing {
namespace {

// Steps the scene by chosen amounts and checks what tweens write, which callbacks run and what
// their handles report. Most tests use the fixture's FloatTo, whose linear ease makes the expected
// value simple: start plus distance times elapsed time over duration. Creating a tween does not
// advance it; Run does, while calls such as Complete, Restart and Kill act on the spot. Callbacks
// count into locals or add to events. Small components near the end serve as tween targets or
// await tweens from routines.
TEST_F(TweenTest, LinearTweenReachesChosenValuesAtChosenTimesAndCompletesOnce) {
    int completions = 0;
    Tween tween = FloatTo(8.0f, 1.0f).OnComplete([&] { ++completions; });
    const float expected[] = {2.0f, 4.0f, 6.0f, 8.0f};
    for (float e : expected) {
        Run(1, 0.25);
        EXPECT_FLOAT_EQ(value, e);
    }
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(tween.IsDone());
    EXPECT_FALSE(tween.IsActive());
    // A full second beyond the end, to show that a finished tween neither completes again nor
    // writes another value.
    Run(4, 0.25);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(value, 8.0f);
}

TEST_F(TweenTest, EaseShapesProgressAndDefaultEaseIsTheManagers) {
    FloatTo(1.0f, 1.0f).SetEase(Ease::InQuad);
    Run(1, 0.5);
    // InQuad squares the progress: 0.5 * 0.5.
    EXPECT_FLOAT_EQ(value, 0.25f);

    float other = 0.0f;
    // The default has to be set before the tween is made. The tween is built directly on the
    // manager because FloatTo sets its own ease and would hide the default.
    tweens.Defaults().DefaultEase = Ease::OutCubic;
    tweens.To<float>(
        nullptr, [&] { return other; }, [&](const float& v) { other = v; }, 1.0f, 1.0f);
    Run(1, 0.5);
    EXPECT_FLOAT_EQ(other, EvaluateEase(Ease::OutCubic, 0.5f));
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    FloatTo(10.0f, 1.0f).SetDelay(0.5f);
    Run(1, 0.25);
    EXPECT_FLOAT_EQ(value, 0.0f);
    value = 6.0f;  // changed during the delay: the tween starts from here
    // This frame uses up the delay exactly, so the start is read with no progress yet and the
    // value stays at 6. Half a second later it is 6 + (10 - 6) * 0.5; a start read at creation
    // would give 5.
    Run(1, 0.25);
    EXPECT_FLOAT_EQ(value, 6.0f);
    Run(1, 0.5);
    EXPECT_FLOAT_EQ(value, 8.0f);
    // A frame that overshoots the delay carries the rest into the tween.
    float other = 0.0f;
    tweens
        .To<float>(
            nullptr, [&] { return other; }, [&](const float& v) { other = v; }, 4.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetDelay(0.25f);
    // Of the 0.5 s, 0.25 go to the delay and 0.25 to the tween: 4 * 0.25.
    Run(1, 0.5);
    EXPECT_FLOAT_EQ(other, 1.0f);
}

TEST_F(TweenTest, ScaledTweensStopWithTimeScaleZeroUnscaledOnesDoNot) {
    Tween scaled = FloatTo(4.0f, 1.0f);
    float unscaledValue = 0.0f;
    tweens
        .To<float>(
            nullptr, [&] { return unscaledValue; }, [&](const float& v) { unscaledValue = v; }, 4.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetUnscaled();
    scene.GetTime().SetTimeScale(0.0f);
    Run(1, 0.5);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_FLOAT_EQ(unscaledValue, 2.0f);
    scene.GetTime().SetTimeScale(0.5f);
    // The scaled tween gets 0.5 * 0.5 = 0.25 s and reaches 1. The unscaled one gets the full 0.5 s
    // again and finishes its second.
    Run(1, 0.5);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_FLOAT_EQ(unscaledValue, 4.0f);
    EXPECT_TRUE(scaled.IsActive());
}

TEST_F(TweenTest, UnscaledByDefaultAppliesToNewTweens) {
    // The flag is set before FloatTo, as it applies to tweens made afterwards. The tween then
    // reaches 2 although the time scale is 0.
    tweens.Defaults().UnscaledByDefault = true;
    FloatTo(4.0f, 1.0f);
    scene.GetTime().SetTimeScale(0.0f);
    Run(1, 0.5);
    EXPECT_FLOAT_EQ(value, 2.0f);
}

// One row of the loop table. The rows that complete repeat their last value, so an extra frame
// checks that it holds after the end.
struct LoopCase {
    const char* Name;
    LoopType Type;
    int Loops;
    std::vector<float> Expected;  // the value after each 0.5 s frame of a 0 -> 4 tween of 1 s
    // Counts loop ends over the whole run, the final one included, so a row with two loops expects
    // 2.
    int StepCompletes;
    bool Completes;
};

class TweenLoops : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, FollowTheirTypeAndCount) {
    const LoopCase& c = GetParam();
    int steps = 0;
    int completions = 0;
    Tween tween =
        FloatTo(4.0f, 1.0f).SetLoops(c.Loops, c.Type).OnStepComplete([&] { ++steps; }).OnComplete([&] {
            ++completions;
        });
    // The length of Expected decides how many frames run, so the counts below belong to exactly
    // that many half seconds.
    for (size_t i = 0; i < c.Expected.size(); ++i) {
        Run(1, 0.5);
        EXPECT_FLOAT_EQ(value, c.Expected[i]) << "after frame " << i + 1;
    }
    EXPECT_EQ(steps, c.StepCompletes);
    EXPECT_EQ(completions, c.Completes ? 1 : 0);
    EXPECT_EQ(tween.IsDone(), c.Completes);
}

// A frame that lands on a loop boundary shows the start of the next loop, not the end of the last:
// Restart gives 0 at 1.0 s, but 4 at 2.0 s, where no loop follows. Incremental adds the distance
// per loop, so its second one runs from 4 to 8. Forever runs eight frames, or 4 s, and so counts
// four ends without completing. The lambda names the cases in the test output; such names must be
// unique and contain no spaces.
INSTANTIATE_TEST_SUITE_P(
    Table, TweenLoops,
    ::testing::Values(LoopCase{"Restart", LoopType::Restart, 2, {2, 0, 2, 4, 4}, 2, true},
                      LoopCase{"Yoyo", LoopType::Yoyo, 3, {2, 4, 2, 0, 2, 4, 4}, 3, true},
                      LoopCase{"Incremental", LoopType::Incremental, 2, {2, 4, 6, 8, 8}, 2, true},
                      LoopCase{"ZeroMeansOnce", LoopType::Restart, 0, {2, 4, 4}, 1, true},
                      LoopCase{"Forever", LoopType::Yoyo, -1, {2, 4, 2, 0, 2, 4, 2, 0}, 4, false}),
    [](const ::testing::TestParamInfo<LoopCase>& c) { return std::string(c.param.Name); });

TEST_F(TweenTest, LongFrameCrossesSeveralLoopsAndCountsEachEnd) {
    int steps = 0;
    FloatTo(4.0f, 1.0f).SetLoops(5, LoopType::Incremental).OnStepComplete([&] { ++steps; });
    // 2.5 s cross the ends at 1 and 2. Two finished loops add 2 * 4, and half of the third adds 2.
    Run(1, 2.5);
    EXPECT_EQ(steps, 2);
    EXPECT_FLOAT_EQ(value, 10.0f);
}

TEST_F(TweenTest, LoopsCanBeChangedWhileRunning) {
    int completions = 0;
    Tween tween = FloatTo(4.0f, 1.0f).SetLoops(-1, LoopType::Restart).OnComplete([&] { ++completions; });
    Run(5, 0.5);  // in the third loop
    EXPECT_FLOAT_EQ(value, 2.0f);
    // Two loops are already finished, so the new count leaves just the current one, which ends at
    // 3.0 s.
    tween.SetLoops(3);  // the running loop becomes the last one
    Run(1, 0.5);
    EXPECT_FLOAT_EQ(value, 4.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(tween.IsDone());
}

TEST_F(TweenTest, SpeedBasedDurationComesFromTheDistanceAtStart) {
    value = 2.0f;
    // With SetSpeedBased the second argument is a speed, not a length in seconds. The distance is
    // known only once the start is read, so Duration is checked after the first frame.
    Tween tween = FloatTo(10.0f, 4.0f).SetSpeedBased();  // 8 units at 4 per second: 2 s
    Run(1, 0.5);
    EXPECT_FLOAT_EQ(value, 4.0f);
    EXPECT_FLOAT_EQ(tween.Duration(), 2.0f);
    Run(3, 0.5);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_TRUE(tween.IsDone());
}

TEST_F(TweenTest, ZeroDurationCompletesOnTheFirstPass) {
    int completions = 0;
    FloatTo(3.0f, 0.0f).OnComplete([&] { ++completions; });
    // Even a tween of no length waits for the tween pass; making it runs nothing.
    EXPECT_EQ(completions, 0);
    Run(1, 0.25);
    EXPECT_FLOAT_EQ(value, 3.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, EndlessZeroDurationLoopEndsOnceAFrame) {
    int steps = 0;
    FloatTo(3.0f, 0.0f).SetLoops(-1).OnStepComplete([&] { ++steps; });
    // At zero length no loop uses up frame time, so the loop ends are limited to one per frame.
    // Otherwise a single frame would never finish.
    Run(3, 0.25);
    EXPECT_EQ(steps, 3);
}

TEST_F(TweenTest, PauseStopsTheClockAndPlayResumes) {
    Tween tween = FloatTo(4.0f, 1.0f);
    Run(1, 0.25);
    tween.Pause();
    // A paused tween is not playing but still active, so it can be resumed.
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_TRUE(tween.IsActive());
    Run(2, 0.25);
    EXPECT_FLOAT_EQ(value, 1.0f);
    tween.Play();
    // The paused half second is not made up: the value goes on from 1 to 2.
    Run(1, 0.25);
    EXPECT_FLOAT_EQ(value, 2.0f);
}

TEST_F(TweenTest, RestartRewindsToTheStartValueAndReplaysTheDelay) {
    Tween tween = FloatTo(4.0f, 1.0f).SetDelay(0.25f);
    Run(3, 0.25);
    EXPECT_FLOAT_EQ(value, 2.0f);
    // Paused first, to show that Restart also sets the tween playing again.
    tween.Pause();
    tween.Restart();
    EXPECT_FLOAT_EQ(value, 0.0f);  // the start value is back at once
    EXPECT_TRUE(tween.IsPlaying());
    Run(1, 0.25);
    EXPECT_FLOAT_EQ(value, 0.0f);  // the delay again
    Run(1, 0.25);
    EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST_F(TweenTest, CompleteJumpsToTheEndAndKillCompletingRunsCompleteThenKill) {
    // The odd loop count matters: a yoyo of three loops ends on a forward one at 4, while two
    // would end back at 0.
    Tween a = FloatTo(4.0f, 1.0f)
                  .SetLoops(3, LoopType::Yoyo)
                  .OnComplete([&] { events.push_back("a:complete"); })
                  .OnKill([&] { events.push_back("a:kill"); });
    a.Complete();
    EXPECT_FLOAT_EQ(value, 4.0f);  // the end of the third (forward) loop
    EXPECT_EQ(events, (std::vector<std::string>{"a:complete", "a:kill"}));

    events.clear();
    float other = 0.0f;
    Tween b = tweens
                  .To<float>(
                      nullptr, [&] { return other; }, [&](const float& v) { other = v; }, 5.0f, 1.0f)
                  .OnComplete([&] { events.push_back("b:complete"); })
                  .OnKill([&] { events.push_back("b:kill"); });
    // Killed before any frame has run, so the jump to 5 does not depend on the tween having
    // started.
    b.Kill(true);
    EXPECT_FLOAT_EQ(other, 5.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"b:complete", "b:kill"}));
}

TEST_F(TweenTest, KillWithoutCompletingLeavesTheValueAndSkipsCompletion) {
    Tween tween = FloatTo(4.0f, 1.0f).OnComplete([&] { events.push_back("complete"); }).OnKill([&] {
        events.push_back("kill");
    });
    Run(1, 0.5);
    tween.Kill();
    // The second call must not run the kill callback again; the log below holds a single entry.
    tween.Kill();  // harmless
    Run(2, 0.5);
    EXPECT_FLOAT_EQ(value, 2.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"kill"}));
    EXPECT_TRUE(tween.IsDone());
}

TEST_F(TweenTest, CallbackOrderAtTheEndIsUpdateStepCompleteCompleteKill) {
    FloatTo(4.0f, 0.5f)
        .OnUpdate([&] { events.push_back("update"); })
        .OnStepComplete([&] { events.push_back("step"); })
        .OnComplete([&] { events.push_back("complete"); })
        .OnKill([&] { events.push_back("kill"); });
    // Two frames cover the 0.5 s, so there are two updates. The second frame also ends the tween
    // and runs the other three callbacks after its update.
    Run(2, 0.25);
    EXPECT_EQ(events, (std::vector<std::string>{"update", "update", "step", "complete", "kill"}));
}

TEST_F(TweenTest, CallsOnADeadHandleDoNothing) {
    int completions = 0;
    Tween tween = FloatTo(4.0f, 0.25f).OnComplete([&] { ++completions; });
    Run(1, 0.25);
    ASSERT_TRUE(tween.IsDone());
    Run(1, 0.25);  // the tween is freed in this pass
    // The setters can still be chained on a handle whose tween is gone. The callback adds 10
    // rather than 1, so a wrongly accepted one would stand out in the count.
    tween.SetLoops(-1).SetDelay(1.0f).SetEase(Ease::OutBack).OnComplete([&] { completions += 10; });
    tween.Restart();
    tween.Complete();
    tween.Pause();
    tween.Kill(true);
    Run(4, 0.25);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(value, 4.0f);
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_EQ(tween.CompletedLoops(), 0);
    EXPECT_EQ(tweens.ActiveCount(), 0u);

    // A handle that never had a tween acts like one whose tween is gone: Kill does nothing and
    // IsDone is true.
    Tween empty;
    empty.Kill();
    EXPECT_TRUE(empty.IsDone());
}

TEST_F(TweenTest, ThrowingCallbackIsLoggedAndTheTweenGoesOn) {
    // The callback throws in both frames, yet the value still reaches 2: the exception is caught
    // and logged, and the tween is not ended by it.
    FloatTo(4.0f, 1.0f).OnUpdate([] { throw std::runtime_error("boom"); });
    Run(2, 0.25);
    EXPECT_FLOAT_EQ(value, 2.0f);
    EXPECT_TRUE(logs.Contains("boom"));
}

TEST_F(TweenTest, CallbackMayRestartItsOwnTween) {
    int completions = 0;
    Tween tween = FloatTo(4.0f, 0.5f);
    // The callback restarts the tween from within its own completion, which must keep it from
    // being ended afterwards. A play takes two frames, so three plays fit into the eight below.
    tween.OnComplete([&] {
        if (++completions < 3) {
            tween.Restart();
        }
    });
    Run(8, 0.25);
    EXPECT_EQ(completions, 3);
    EXPECT_TRUE(tween.IsDone());
}

// A component whose float is tweened with it as the target.
class Gauge : public Component {
public:
    // Tweened through the getter and setter built in the next test; the later test by target and
    // id uses the component only as a target and leaves this alone.
    float Level = 0.0f;
};

TEST_F(TweenTest, TweenDiesWithItsTargetAndIsFoundAndKilledByIt) {
    SceneObject& object = scene.CreateObject("gauge");
    Gauge& gauge = object.AddComponent<Gauge>();
    // Tweens::Getter and Tweens::Setter are given the gauge and a function that receives it as a
    // parameter, so these functions capture nothing themselves.
    auto tweenGauge = [&](float end) {
        return Tweens::To<float>(gauge, Tweens::Getter<float>(gauge, [](Gauge& g) { return g.Level; }),
                                 Tweens::Setter<float>(gauge, [](Gauge& g, const float& v) { g.Level = v; }),
                                 end, 1.0f)
            .SetEase(Ease::Linear);
    };
    Tween first = tweenGauge(4.0f).OnKill([&] { events.push_back("first:kill"); });
    Tween second = tweenGauge(8.0f).SetLoops(-1);
    Tween unrelated = FloatTo(4.0f, 1.0f);
    EXPECT_TRUE(tweens.IsTweening(gauge));
    // The lookup finds the two tweens aimed at the gauge and leaves out the one without a target.
    EXPECT_EQ(tweens.Find(gauge).size(), 2u);

    Run(1, 0.25);
    object.Destroy();
    EXPECT_TRUE(first.IsActive());  // destruction waits for the end of the frame
    Run(1, 0.25);                   // the object is deleted at the end of this frame
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(second.IsActive());
    // Even an endless tween ends with its target and then counts as done.
    EXPECT_TRUE(second.IsDone());
    // One more frame, so that the tween pass after the deletion has run before the kill log and
    // the active count are checked.
    Run(1, 0.25);
    EXPECT_EQ(events, (std::vector<std::string>{"first:kill"}));
    EXPECT_TRUE(unrelated.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 1u);
}

TEST_F(TweenTest, KillByTargetAndById) {
    SceneObject& object = scene.CreateObject("gauge");
    Gauge& gauge = object.AddComponent<Gauge>();
    int completions = 0;
    Tween a = FloatTo(4.0f, 1.0f).SetTarget(gauge).OnComplete([&] { ++completions; });
    Tween b = FloatTo(4.0f, 1.0f).SetTarget(gauge);
    Tween c = FloatTo(4.0f, 1.0f).SetId("pulse");
    // The return value counts tweens killed, not callbacks run: two have the gauge as target, but
    // only the first carries a completion callback. The tween with just an id is untouched.
    EXPECT_EQ(Tweens::Kill(gauge, true), 2);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    EXPECT_EQ(tweens.Find("pulse").size(), 1u);
    EXPECT_EQ(tweens.Kill("pulse"), 1);
    EXPECT_FALSE(c.IsActive());
    // Both tweens of the gauge are already dead, so nothing is left to count.
    EXPECT_EQ(tweens.Kill(gauge), 0);
}

TEST_F(TweenTest, DelayedCallRunsAfterItsSecondsAndVirtualHandsOutValues) {
    Tweens::DelayedCall(scene, 0.5f, [&] { events.push_back("called"); });
    std::vector<float> seen;
    Tweens::Virtual(scene, 1.0f, 3.0f, 1.0f, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear);
    Run(1, 0.25);
    EXPECT_TRUE(events.empty());
    Run(1, 0.25);
    EXPECT_EQ(events, (std::vector<std::string>{"called"}));
    // From 1 to 3 in one second gives 1 + 2 * 0.25 and 1 + 2 * 0.5. These floats are exact, so the
    // vectors can be compared directly. The start value 1 is not handed out on its own.
    EXPECT_EQ(seen, (std::vector<float>{1.5f, 2.0f}));
}

TEST_F(TweenTest, TweenMadeInACallbackFirstAdvancesNextFrame) {
    float other = 0.0f;
    FloatTo(1.0f, 0.25f).OnComplete([&] {
        tweens
            .To<float>(
                nullptr, [&] { return other; }, [&](const float& v) { other = v; }, 4.0f, 1.0f)
            .SetEase(Ease::Linear);
    });
    // The first tween ends in this frame and makes the second from its completion callback. The
    // new one must not share in the running pass, or other would already have moved.
    Run(1, 0.25);
    EXPECT_FLOAT_EQ(other, 0.0f);
    Run(1, 0.25);
    EXPECT_FLOAT_EQ(other, 1.0f);
}

// Awaits a tween and records when it resumes.
class Awaiter : public Component {
public:
    // Keeps its own copy of the handle but only a reference to the log, which must still exist
    // when the routine resumes.
    Awaiter(Tween tween, std::vector<std::string>& log) : m_tween(tween), m_log(log) {}
    void OnStarted() override { StartRoutine(Wait()); }

private:
    // The await gives no result, so the routine cannot tell completion from a kill by it. The
    // frame number recorded shows when it went on.
    Routine Wait() {
        co_await m_tween;
        m_log.push_back("resumed at frame " + std::to_string(GetScene().GetTime().FrameCount()));
    }
    Tween m_tween;
    std::vector<std::string>& m_log;
};

TEST_F(TweenTest, RoutineAwaitsCompletionAndAlsoResumesWhenTheTweenIsKilled) {
    Tween finishing = FloatTo(4.0f, 0.5f);
    float other = 0.0f;
    Tween killed = tweens.To<float>(
        nullptr, [&] { return other; }, [&](const float& v) { other = v; }, 1.0f, 10.0f);
    // A log of its own for the second awaiter, so that the two resumptions cannot be mixed up.
    std::vector<std::string> second;
    scene.CreateObject("a").AddComponent<Awaiter>(finishing, events);
    scene.CreateObject("b").AddComponent<Awaiter>(killed, second);
    Run(2, 0.25);  // frames 0 and 1; the tween completes in frame 1's tween pass
    EXPECT_TRUE(events.empty());
    Run(1, 0.25);
    EXPECT_EQ(events, (std::vector<std::string>{"resumed at frame 2"}));
    // Killed between frames 2 and 3, long before its 10 s are over; the waiting routine goes on in
    // the next frame instead of hanging.
    killed.Kill();
    Run(1, 0.25);
    EXPECT_EQ(second, (std::vector<std::string>{"resumed at frame 3"}));
}

// Moves itself and awaits the tween it has just made.
class SelfMover : public Component {
public:
    explicit SelfMover(std::vector<std::string>& log) : m_log(log) {}
    void OnStarted() override { StartRoutine(Move()); }

private:
    Routine Move() {
        // The tween exists only as a temporary handle in this expression, so the await has to keep
        // what it needs while the routine is suspended.
        co_await Tweens::LocalMove(GetTransform(), glm::vec3(1.0f, 0.0f, 0.0f), 0.5f);
        m_log.push_back("arrived at x " + std::to_string(GetTransform().LocalPosition().x));
        // Begins only after the move has been awaited, so the two run one after the other. SetEase
        // is chained before the await takes the handle.
        co_await Tweens::Scale(GetTransform(), glm::vec3(2.0f), 0.25f).SetEase(Ease::InQuad);
        m_log.push_back("scaled to " + std::to_string(GetTransform().LocalScale().x));
    }
    std::vector<std::string>& m_log;
};

TEST_F(TweenTest, RoutineAwaitsATweenMadeInTheAwaitExpression) {
    scene.CreateObject("mover").AddComponent<SelfMover>(events);
    // Two frames carry the 0.5 s move, and the routine resumes in the third, one frame after the
    // end. The scaling has begun by then but has not been logged.
    Run(3, 0.25);
    EXPECT_EQ(events, (std::vector<std::string>{"arrived at x 1.000000"}));
    Run(2, 0.25);
    EXPECT_EQ(events, (std::vector<std::string>{"arrived at x 1.000000", "scaled to 2.000000"}));
}

}  // namespace
}  // namespace engine::testing
