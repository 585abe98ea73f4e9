// Routine timing against a hand-driven clock, ownership and stopping.
#include "engine/routine/Routine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/routine/Task.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;

// Drives routines one hand-set frame at a time and compares a journal of strings with the order in
// which they should have resumed. The small coroutines write to the journal around their awaits; a
// test starts one on a component, advances the scene with Step or Run, then reads the journal.
// Starting runs the coroutine at once up to its first await, so entries made before that are there
// before a frame has passed.
class RoutineFixture : public ::testing::Test {
protected:
    // Declared before the scene, so it is destroyed after it and still captures while the scene
    // goes away.
    ScopedLogCapture m_log;
    Scene m_scene;
    Journal m_journal;
    // Makes the owner on first use; later calls return the same component. The pointer is not
    // cleared when the object is destroyed, so a test must not call this after that.
    Component& Owner() {
        if (m_owner == nullptr) {
            m_owner = &m_scene.CreateObject("Owner").AddComponent<Component>();
        }
        return *m_owner;
    }
    Component* m_owner = nullptr;
};

Routine Waits(Journal& j, double seconds, bool unscaled) {
    j.push_back("begin");
    if (unscaled) {
        co_await WaitSecondsUnscaled{seconds};
    } else {
        co_await WaitSeconds{seconds};
    }
    j.push_back("end");
}

TEST_F(RoutineFixture, FirstStepIsSynchronousAndWaitSecondsFollowsScaledOrUnscaledTime) {
    struct Case {
        const char* Name;
        double TimeScale;
        bool Unscaled;
        int FramesUntilEnd;  // frames of 0.1 s until the routine ends
    };
    const Case cases[] = {
        {"scaled at 1", 1.0, false, 5},
        {"scaled at 0.5 takes twice as long", 0.5, false, 10},
        {"unscaled ignores the time scale", 0.5, true, 5},
        {"unscaled runs while paused", 0.0, true, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Scene scene;
        Journal journal;
        scene.GetTime().SetTimeScale(static_cast<float>(c.TimeScale));
        auto& owner = scene.CreateObject("Owner").AddComponent<Component>();
        scene.Run(3, 0.1);  // the wait counts from when it starts, not from the scene's start
        // Just under 0.5 s, so five frames of 0.1 s reach it even if rounding leaves their sum
        // slightly short. At a scale of 0.5 each frame adds 0.05 s and the tenth gets there.
        owner.StartRoutine(Waits(journal, 0.5 - 1e-9, c.Unscaled));
        EXPECT_EQ(journal, Journal{"begin"});
        int frames = 0;
        // The cap turns a wait that never ends into a wrong count instead of a hang.
        while (journal.size() < 2 && frames < 100) {
            scene.Step(0.1);
            ++frames;
        }
        EXPECT_EQ(frames, c.FramesUntilEnd);
    }
}

Routine Steps(Journal& j) {
    j.push_back("start");
    co_await NextFrame{};
    j.push_back("frame");
    co_await NextFixedStep{};
    j.push_back("fixed");
    co_await EndOfFrame{};
    j.push_back("end-of-frame");
}

TEST_F(RoutineFixture, NextFrameNextFixedStepAndEndOfFrameResumeWhereTheLoopSays) {
    Owner().StartRoutine(Steps(m_journal));
    m_scene.Step(0.01);  // no fixed step is due yet
    EXPECT_EQ(m_journal, (Journal{"start", "frame"}));
    m_scene.Step(0.01);  // 0.02 s reached: one fixed step, then the end of this frame
    EXPECT_EQ(m_journal, (Journal{"start", "frame", "fixed", "end-of-frame"}));
}

// The flag is held by reference inside the condition, so the caller's variable has to outlive the
// wait.
Routine UntilFlag(Journal& j, const bool& flag) {
    co_await WaitUntil{[&flag] { return flag; }};
    j.push_back("flag");
}

Routine Parent(Journal& j, const bool& flag) {
    j.push_back("parent");
    co_await UntilFlag(j, flag);
    j.push_back("parent-after-child");
}

TEST_F(RoutineFixture, WaitUntilAndNestedRoutines) {
    bool flag = false;
    Owner().StartRoutine(Parent(m_journal, flag));
    m_scene.Run(3, 0.016);
    EXPECT_EQ(m_journal, Journal{"parent"});
    flag = true;
    m_scene.Step(0.016);
    // One Step carries the child's end through to the parent: no extra frame passes between the
    // last two entries.
    EXPECT_EQ(m_journal, (Journal{"parent", "flag", "parent-after-child"}));
}

// Ticks once when started and once in each frame it is resumed, so the journal's size tells
// whether it is still running.
Routine Forever(Journal& j) {
    for (;;) {
        j.push_back("tick");
        co_await NextFrame{};
    }
}

TEST_F(RoutineFixture, DeactivatingStopsRoutinesDisablingDoesNotAndDestroyingStops) {
    Owner().StartRoutine(Forever(m_journal));
    m_scene.Step(0.016);
    EXPECT_EQ(m_journal.size(), 2u);

    Owner().SetEnabled(false);
    m_scene.Step(0.016);
    EXPECT_EQ(m_journal.size(), 3u);  // disabling leaves it running

    Owner().GetObject().SetActive(false);
    m_scene.Step(0.016);
    EXPECT_EQ(m_journal.size(), 3u);

    Owner().GetObject().SetActive(true);
    m_scene.Step(0.016);
    EXPECT_EQ(m_journal.size(), 3u);  // reactivating does not revive a stopped routine

    RoutineHandle again = Owner().StartRoutine(Forever(m_journal));
    // The journal was not cleared: three old ticks plus the new routine's first, made inside
    // StartRoutine.
    EXPECT_EQ(m_journal.size(), 4u);
    Owner().GetObject().Destroy();
    m_scene.Step(0.016);  // the routine still ticks in the frame the destroy was asked in
    m_scene.Step(0.016);
    EXPECT_EQ(m_journal.size(), 5u);
    EXPECT_FALSE(again.IsRunning());
}

Routine StopsItself(Journal& j, RoutineHandle& self) {
    // The caller's handle is still empty while StartRoutine runs. This wait lets the assignment to
    // it finish, so Stop() below acts on this routine.
    co_await NextFrame{};
    j.push_back("a");
    self.Stop();
    j.push_back("b");  // runs: the stop takes effect at the next suspension
    co_await NextFrame{};
    j.push_back("never");
}

TEST_F(RoutineFixture, AHandleStopsARoutineEvenFromInsideAndStoppingAgainIsHarmless) {
    RoutineHandle handle = Owner().StartRoutine(Forever(m_journal));
    handle.Stop();
    handle.Stop();
    EXPECT_FALSE(handle.IsRunning());
    m_scene.Step(0.016);
    EXPECT_EQ(m_journal, Journal{"tick"});

    m_journal.clear();
    RoutineHandle self;
    self = Owner().StartRoutine(StopsItself(m_journal, self));
    m_scene.Step(0.016);
    EXPECT_EQ(m_journal, (Journal{"a", "b"}));
    EXPECT_FALSE(self.IsRunning());
}

TEST_F(RoutineFixture, StartingOnAnInactiveObjectFailsWithALogLine) {
    Owner().GetObject().SetActive(false);
    RoutineHandle handle = Owner().StartRoutine(Forever(m_journal));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(m_journal.empty());
    // An assertion, not an expectation, because the next lines index the first entry.
    ASSERT_EQ(m_log.Lines().size(), 1u);
    EXPECT_EQ(m_log.Lines()[0].Channel, LogChannel::Error);
    EXPECT_EQ(m_log.Lines()[0].Text,
              "[engine::Component] Cannot start a routine: object 'Owner' is not active");
    m_scene.Step(0.016);
    EXPECT_TRUE(m_journal.empty());  // nothing was queued to run later either
}

}  // namespace
}  // namespace engine
