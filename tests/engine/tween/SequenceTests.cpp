// Sequences: placement of tweens and callbacks, lazy start values, nesting, loops and refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/tween/TweenFixture.h"

namespace engine::testing {
namespace {

// Builds sequences on a hand-stepped scene clock and compares the tweened floats, the reported
// durations and a log of callbacks with the expected timeline. Linear makes the tweens, and Record
// makes callbacks that add a name and the scene time to the fixture's events, so one string
// comparison checks both order and moment. A sequence has to be assembled before the first Run,
// because a started one refuses additions. Frame steps are multiples of 0.25 s, which floating
// point holds exactly, so the time stamps can be compared as text.
class SequenceTest : public TweenTest {
protected:
    // The float is captured by reference and read again by the getter, so it must outlive the
    // tween. The null target means that no scene object owns the tween, so a kill by target does
    // not reach it.
    Tween Linear(float& target, float end, float duration) {
        return tweens
            .To<float>(
                nullptr, [&target] { return target; }, [&target](const float& v) { target = v; }, end,
                duration)
            .SetEase(Ease::Linear);
    }
    // This is the time of the current frame, not the position in the sequence: a callback placed
    // at 1.0 that is crossed by a frame ending at 1.25 is stamped 1.250000. std::to_string writes
    // six decimals, hence the form of the expected strings.
    std::string Now() const { return std::to_string(scene.GetTime().TimeSinceStart()); }
    // The name is copied into the callback, as the argument may be a temporary, while the time is
    // read only when the callback runs.
    std::function<void()> Record(const std::string& name) {
        return [this, name] { events.push_back(name + "@" + Now()); };
    }

    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
};

TEST_F(SequenceTest, AppendJoinInsertIntervalAndCallbacksLandAtTheirTimes) {
    Sequence sequence = tweens.CreateSequence();
    sequence
        .Append(Linear(a, 4.0f, 1.0f))              // 0 .. 1
        .Join(Linear(b, 2.0f, 0.5f))                // 0 .. 0.5
        .AppendInterval(0.5f)                       // 1 .. 1.5
        .AppendCallback(Record("after-interval"))   // 1.5
        .Append(Linear(c, 1.0f, 0.5f))              // 1.5 .. 2
        .InsertCallback(0.25f, Record("inserted"))  // 0.25
        .OnComplete(Record("complete"));
    // The last tween starts at 1.5 and lasts 0.5. The joined tween shares the start of the one
    // before it and ends sooner, so it adds nothing.
    EXPECT_FLOAT_EQ(sequence.Duration(), 2.0f);

    struct Expect {
        float A, B, C;
    };
    // Row i holds the values after (i + 1) * 0.25 s. Row 5 is time 1.5, where c is just starting
    // and still 0; row 6 is 1.75, halfway through it.
    const Expect table[] = {{1, 1, 0}, {2, 2, 0}, {3, 2, 0},    {4, 2, 0},
                            {4, 2, 0}, {4, 2, 0}, {4, 2, 0.5f}, {4, 2, 1}};
    for (size_t i = 0; i < std::size(table); ++i) {
        Run(1, 0.25);
        EXPECT_FLOAT_EQ(a, table[i].A) << "frame " << i;
        EXPECT_FLOAT_EQ(b, table[i].B) << "frame " << i;
        EXPECT_FLOAT_EQ(c, table[i].C) << "frame " << i;
    }
    // Callbacks run by their place on the timeline, not in the order they were added: "inserted"
    // was added after "after-interval" but comes first.
    EXPECT_EQ(events, (std::vector<std::string>{"inserted@0.250000", "after-interval@1.500000",
                                                "complete@2.000000"}));
    EXPECT_TRUE(sequence.IsDone());
}

TEST_F(SequenceTest, LaterTweenReadsItsStartWhenThePlayheadReachesIt) {
    Sequence sequence = tweens.CreateSequence();
    // Both tweens drive the same float, so the second has to start from the 2 left by the first.
    // Had it read its start while the sequence was built, it would run from 0 and give 3 instead
    // of 4 at 0.75 s.
    sequence.Append(Linear(a, 2.0f, 0.5f)).Append(Linear(a, 6.0f, 0.5f));
    Run(3, 0.25);
    EXPECT_FLOAT_EQ(a, 4.0f);  // halfway from 2 to 6
    Run(1, 0.25);
    EXPECT_FLOAT_EQ(a, 6.0f);
}

TEST_F(SequenceTest, NestedTweensKeepTheirOwnLoopsDelaysAndCallbacks) {
    Sequence sequence = tweens.CreateSequence();
    sequence
        .Append(Linear(a, 4.0f, 0.5f)
                    .SetDelay(0.25f)
                    .SetLoops(2, LoopType::Yoyo)
                    .OnStepComplete(Record("step"))
                    .OnComplete(Record("nested-complete")))
        .Append(Linear(b, 1.0f, 0.25f));
    // A nested tween takes up its delay and all its loops: 0.25 + 2 * 0.5, then 0.25 for b. The
    // delay counts once, not once per loop.
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.5f);
    Run(2, 0.25);
    EXPECT_FLOAT_EQ(a, 2.0f);
    Run(2, 0.25);
    EXPECT_FLOAT_EQ(a, 2.0f);  // on the way back
    Run(2, 0.25);
    EXPECT_FLOAT_EQ(a, 0.0f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    // The loops end at 0.25 + 0.5 and 0.25 + 1.0. At the last end the step callback comes before
    // the completion callback.
    EXPECT_EQ(events,
              (std::vector<std::string>{"step@0.750000", "step@1.250000", "nested-complete@1.250000"}));
}

TEST_F(SequenceTest, RestartLoopsRewindAndRunCallbacksAgainYoyoRunsThemForwardOnly) {
    Sequence restart = tweens.CreateSequence();
    restart.AppendCallback(Record("r-start")).Append(Linear(a, 4.0f, 1.0f)).SetLoops(2, LoopType::Restart);
    Sequence yoyo = tweens.CreateSequence();
    yoyo.AppendCallback(Record("y-start")).Append(Linear(b, 4.0f, 1.0f)).SetLoops(2, LoopType::Yoyo);
    Run(1, 0.5);
    EXPECT_FLOAT_EQ(a, 2.0f);
    EXPECT_FLOAT_EQ(b, 2.0f);
    // The clock is now at 1.25, a quarter into the second loop: the restarting sequence gives 4 *
    // 0.25, the yoyo one 4 - 1.
    Run(1, 0.75);
    EXPECT_FLOAT_EQ(a, 1.0f);  // second loop, from the start again
    EXPECT_FLOAT_EQ(b, 3.0f);  // second loop, backwards
    Run(1, 1.0);
    EXPECT_FLOAT_EQ(a, 4.0f);
    EXPECT_FLOAT_EQ(b, 0.0f);
    // The callback at position 0 runs again when the restarting sequence begins its second loop.
    // The yoyo sequence passes that position backwards at its end and adds no entry.
    EXPECT_EQ(events, (std::vector<std::string>{"r-start@0.500000", "y-start@0.500000", "r-start@1.250000"}));
}

TEST_F(SequenceTest, NestedSequencePlaysInsideItsParentAndRewindsWithIt) {
    Sequence inner = tweens.CreateSequence();
    inner.Append(Linear(a, 2.0f, 0.5f)).Append(Linear(a, 0.0f, 0.5f)).AppendCallback(Record("inner-end"));
    Sequence outer = tweens.CreateSequence();
    outer.Append(inner).Append(Linear(b, 1.0f, 0.5f)).SetLoops(2);
    // Duration covers a single loop, although two are set: 1.0 for the inner sequence plus 0.5 for
    // b.
    EXPECT_FLOAT_EQ(outer.Duration(), 1.5f);
    Run(1, 0.25);
    EXPECT_FLOAT_EQ(a, 1.0f);
    Run(1, 0.5);
    EXPECT_FLOAT_EQ(a, 1.0f);
    Run(1, 0.5);
    EXPECT_FLOAT_EQ(b, 0.5f);
    Run(1, 0.5);  // 1.75: the second loop, b back at its start
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 0.0f);
    // This frame ends at 3.75, beyond the 3.0 s total, so it finishes the second loop in one step
    // and crosses the inner callback once more.
    Run(1, 2.0);
    EXPECT_FLOAT_EQ(a, 0.0f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"inner-end@1.250000", "inner-end@3.750000"}));
    EXPECT_TRUE(inner.IsDone());
}

TEST_F(SequenceTest, CompleteRunsEveryRemainingCallbackAndEndsEveryTween) {
    Sequence sequence = tweens.CreateSequence();
    sequence.Append(Linear(a, 4.0f, 1.0f).OnComplete(Record("a-complete")))
        .AppendCallback(Record("middle"))
        .Append(Linear(b, 2.0f, 1.0f))
        .OnKill(Record("kill"));
    Run(1, 0.25);
    // The callbacks run inside this call, without another frame, so all three stamps stay at 0.25.
    // The kill callback belongs to the sequence and comes last.
    sequence.Complete();
    EXPECT_FLOAT_EQ(a, 4.0f);
    EXPECT_FLOAT_EQ(b, 2.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"a-complete@0.250000", "middle@0.250000", "kill@0.250000"}));
}

TEST_F(SequenceTest, RestartRewindsTheTweensAndRunsTheFirstCallbackAgainAfterTheDelay) {
    Sequence sequence = tweens.CreateSequence();
    sequence.AppendCallback(Record("start")).Append(Linear(a, 4.0f, 1.0f)).SetDelay(0.25f);
    Run(3, 0.25);
    EXPECT_FLOAT_EQ(a, 2.0f);
    // Restart puts the start value back at once but runs no callback; "start" has to wait until
    // the delay has passed again.
    sequence.Restart();
    EXPECT_FLOAT_EQ(a, 0.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"start@0.250000"}));
    Run(1, 0.25);  // the delay again; it ends with this frame, where the callback runs
    EXPECT_FLOAT_EQ(a, 0.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"start@0.250000", "start@1.000000"}));
    Run(1, 0.25);
    EXPECT_FLOAT_EQ(a, 1.0f);
}

TEST_F(SequenceTest, CallbacksOnlySequenceRunsThemOnTheFirstPass) {
    Sequence sequence = tweens.CreateSequence();
    sequence.AppendCallback(Record("one")).AppendCallback(Record("two"));
    Run(1, 0.25);
    // With no tweens the sequence has zero length, so both callbacks are due in the first frame
    // and run in the order they were added.
    EXPECT_EQ(events, (std::vector<std::string>{"one@0.250000", "two@0.250000"}));
    EXPECT_TRUE(sequence.IsDone());
}

TEST_F(SequenceTest, KillFromACallbackStopsTheRestOfThePass) {
    Sequence sequence = tweens.CreateSequence();
    // Both callbacks sit at position 0 and are due in the same pass, so the kill has to take
    // effect between them. The second frame shows that the skipped one is not made up later.
    sequence.AppendCallback([&] { sequence.Kill(); }).AppendCallback(Record("never"));
    Run(2, 0.25);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(sequence.IsDone());
}

TEST_F(SequenceTest, NestedTweenOfADeletedTargetStopsWhileTheSequenceGoesOn) {
    SceneObject& object = scene.CreateObject("holder");
    Transform& transform = object.GetTransform();
    Sequence sequence = tweens.CreateSequence();
    Tween move = Tweens::LocalMove(transform, glm::vec3(4.0f), 1.0f).OnKill(Record("move-kill"));
    sequence.Append(move).Join(Linear(a, 4.0f, 1.0f)).OnComplete(Record("complete"));
    Run(1, 0.25);
    object.Destroy();
    Run(1, 0.25);  // deleted at the end of this frame
    // The handle is inactive as soon as the object is gone, while the kill callback follows in the
    // next frame's tween pass, hence its stamp of 0.75.
    EXPECT_FALSE(move.IsActive());
    Run(2, 0.25);
    EXPECT_FLOAT_EQ(a, 4.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"move-kill@0.750000", "complete@1.000000"}));
}

TEST_F(SequenceTest, KillingATargetSilencesItsNestedTweensOnly) {
    SceneObject& object = scene.CreateObject("holder");
    Transform& transform = object.GetTransform();
    Sequence sequence = tweens.CreateSequence();
    sequence.Append(Tweens::LocalMove(transform, glm::vec3(4.0f), 1.0f).SetEase(Ease::Linear))
        .Join(Linear(a, 4.0f, 1.0f));
    Run(1, 0.5);
    EXPECT_EQ(Tweens::Kill(transform), 0);  // no root tween of its own
    Run(1, 0.25);
    // The move stays where it was at 0.5 s, though the kill returned 0; still running, it would
    // have reached 3 by now.
    EXPECT_FLOAT_EQ(transform.LocalPosition().x, 2.0f);
    EXPECT_FLOAT_EQ(a, 3.0f);
    EXPECT_TRUE(sequence.IsActive());
}

TEST_F(SequenceTest, RefusalsAreLoggedAndChangeNothing) {
    Sequence sequence = tweens.CreateSequence();
    Tween running = Linear(a, 1.0f, 1.0f);
    Tween nested = Linear(b, 1.0f, 1.0f);
    sequence.Append(nested);
    Run(1, 0.25);  // `running` and the sequence have started

    // A fresh sequence that has not started, so the refusals below come from what is being
    // appended. Its duration of 0 at the end shows that none of it was taken in.
    Sequence other = tweens.CreateSequence();
    other.Append(running);
    EXPECT_TRUE(logs.Contains("already started"));
    other.Append(nested);
    EXPECT_TRUE(logs.Contains("already in a sequence"));
    other.Append(other);
    EXPECT_TRUE(logs.Contains("cannot hold itself"));
    EXPECT_FLOAT_EQ(other.Duration(), 0.0f);

    sequence.AppendInterval(5.0f);
    EXPECT_TRUE(logs.Contains("built before it starts"));
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.0f);

    // The nested tween is steered by its sequence: neither the kill nor the new loop count takes
    // hold, and b still reaches 1 when the sequence ends at 1.0 s.
    nested.Kill();
    nested.SetLoops(3);
    EXPECT_TRUE(logs.Contains("belongs to a sequence"));
    Run(3, 0.25);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_TRUE(sequence.IsDone());

    Sequence endless = tweens.CreateSequence();
    // An endless child would leave the sequence without an end, so it is cut to a single play and
    // adds 1 s.
    endless.Append(Linear(c, 1.0f, 1.0f).SetLoops(-1));
    EXPECT_TRUE(logs.Contains("plays once"));
    EXPECT_FLOAT_EQ(endless.Duration(), 1.0f);
}

}  // namespace
}  // namespace engine::testing
