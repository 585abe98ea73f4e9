// Routines that stop themselves or their owner at awkward moments, and waits across clocks.
#include "engine/routine/Routine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;

Routine WaitsOn(Journal& journal, std::function<bool()> condition) {
    co_await WaitUntil{std::move(condition)};
    journal.push_back("resumed");
}

TEST(RoutineLifetime, AConditionThatDeactivatesItsOwnerEndsTheRoutineWithoutResumingIt) {
    ScopedLogCapture log;
    Scene scene;
    Journal journal;
    auto& owner = scene.CreateObject("Owner").AddComponent<Component>();
    // The condition stops its own routine (through the owner) while it is being evaluated.
    owner.StartRoutine(WaitsOn(journal, [&owner] {
        owner.GetObject().SetActive(false);
        return true;
    }));
    scene.Run(3, 0.02);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(scene.Routines().RunningCount(), 0u);
    EXPECT_TRUE(log.Lines().empty());
}

/// Stops the routine it lives in when the routine's frame is destroyed.
struct StopsOnExit {
    RoutineHandle* Handle;
    ~StopsOnExit() { Handle->Stop(); }
};

Routine GuardedWaitThatThrows(RoutineHandle& handle, Journal& journal) {
    StopsOnExit guard{&handle};
    co_await WaitUntil{[]() -> bool { throw std::runtime_error("bad condition"); }};
    journal.push_back("resumed");
}

TEST(RoutineLifetime, ARoutineEndedByAThrowingConditionMayStopItselfFromALocalsDestructor) {
    ScopedLogCapture log;
    Scene scene;
    Journal journal;
    auto& owner = scene.CreateObject("Owner").AddComponent<Component>();
    RoutineHandle handle;
    handle = owner.StartRoutine(GuardedWaitThatThrows(handle, journal));
    scene.Run(2, 0.02);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(scene.Routines().RunningCount(), 0u);
    EXPECT_TRUE(log.Contains("bad condition"));
}

Routine FixedThenWait(Journal& journal, double seconds) {
    co_await NextFixedStep{};
    journal.push_back("fixed");
    co_await WaitSeconds{seconds};
    journal.push_back("waited");
}

TEST(RoutineLifetime, AWaitStartedInsideAFixedStepCountsFromTheFrameClockAfterAStall) {
    ScopedLogCapture log;
    Scene scene;
    Journal journal;
    auto& owner = scene.CreateObject("Owner").AddComponent<Component>();
    // A long stall: most of it is dropped from the fixed steps, so the fixed clock falls behind.
    scene.Step(10.0);
    owner.StartRoutine(FixedThenWait(journal, 1.0));
    scene.Step(0.02);
    ASSERT_EQ(journal, Journal{"fixed"});
    int frames = 0;
    while (journal.size() < 2 && frames < 200) {
        scene.Step(0.02);
        ++frames;
    }
    // One second of 0.02 s frames, give or take the frame the wait was set in.
    EXPECT_GE(frames, 49);
    EXPECT_LE(frames, 51);
}

TEST(RoutineLifetime, ANotANumberWaitEndsInTheNextFrameInsteadOfNever) {
    ScopedLogCapture log;
    Scene scene;
    Journal journal;
    auto& owner = scene.CreateObject("Owner").AddComponent<Component>();
    owner.StartRoutine(FixedThenWait(journal, std::numeric_limits<double>::quiet_NaN()));
    scene.Run(3, 0.02);
    EXPECT_EQ(journal, (Journal{"fixed", "waited"}));
}

}  // namespace
}  // namespace engine
