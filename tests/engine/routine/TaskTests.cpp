// Tasks: results, errors, unobserved errors, joining, delays and awaiting from routines.
#include "engine/routine/Task.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/routine/MainThreadQueue.h"
#include "engine/routine/Routine.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;

// Follows tasks from their start to a result, an error or a cancellation, first on their own and
// then together with a scene. A source completes its task by hand and resumes the waiting
// coroutine within the same call, so the early tests need no clock. Delays and work posted from
// another thread get through only when the scene is stepped.
Task<int> AddLater(Task<int> a, Task<int> b, Journal& j) {
    j.push_back("before");
    const int x = co_await a;
    j.push_back("got a");
    const int y = co_await b;
    co_return x + y;
}

TEST(Tasks, RunEagerlyUntilTheFirstAwaitAndResumeWhenTheSourceCompletes) {
    Journal journal;
    TaskCompletionSource<int> a;
    TaskCompletionSource<int> b;
    Task<int> sum = AddLater(a.GetTask(), b.GetTask(), journal);
    EXPECT_EQ(journal, Journal{"before"});
    EXPECT_FALSE(sum.IsDone());
    a.SetResult(2);
    EXPECT_EQ(journal, (Journal{"before", "got a"}));
    EXPECT_TRUE(b.SetResult(40));
    EXPECT_FALSE(b.SetResult(1));  // a finished source ignores a second completion
    ASSERT_TRUE(sum.IsDone());
    EXPECT_EQ(sum.Result(), 42);
}

Task<void> Throws() {
    // Awaiting a finished task makes this a coroutine, so the throw below is stored in the
    // returned task and does not leave the call itself.
    co_await Task<void>::Completed();
    throw std::runtime_error("boom");
}

Task<std::string> Catches() {
    try {
        co_await Throws();
    } catch (const std::exception& e) {
        co_return std::string("caught ") + e.what();
    }
    co_return "nothing";
}

TEST(Tasks, ErrorsReachTheAwaiterAndAnErrorNobodyAwaitsIsLoggedOnce) {
    ScopedLogCapture log;
    EXPECT_EQ(Catches().Result(), "caught boom");
    EXPECT_FALSE(log.Contains("Unobserved"));

    { Task<void> dropped = Throws(); }
    EXPECT_TRUE(log.Contains("Unobserved task exception: boom"));

    // Reading the result counts as seeing the error, so the number of log lines must be the same
    // after the task is gone.
    const size_t lines = log.Lines().size();
    {
        Task<void> read = Throws();
        EXPECT_THROW(read.Result(), std::runtime_error);
    }
    EXPECT_EQ(log.Lines().size(), lines);
}

TEST(Tasks, ADroppedSourceCancelsItsTaskWithoutAnUnobservedReport) {
    ScopedLogCapture log;
    // Lives outside the block so that it can be checked after the source's destructor has canceled
    // it.
    Task<int> task;
    {
        TaskCompletionSource<int> source;
        task = source.GetTask();
    }
    ASSERT_TRUE(task.IsDone());
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_THROW(task.Result(), TaskCanceled);
    { Task<int> unobserved = TaskCompletionSource<int>().GetTask(); }
    EXPECT_FALSE(log.Contains("Unobserved"));
}

TEST(Tasks, WhenAllWaitsForEveryTaskAndFailsWithTheFirstErrorInListOrder) {
    ScopedLogCapture log;
    TaskCompletionSource<int> a;
    TaskCompletionSource<int> b;
    TaskCompletionSource<int> c;
    Task<std::vector<int>> all = WhenAllResults<int>({a.GetTask(), b.GetTask(), c.GetTask()});
    // Completed in the order c, a, b, yet the results come back in list order: 1, 2, 3.
    c.SetResult(3);
    a.SetResult(1);
    EXPECT_FALSE(all.IsDone());
    b.SetResult(2);
    ASSERT_TRUE(all.IsDone());
    EXPECT_EQ(all.Result(), (std::vector<int>{1, 2, 3}));

    TaskCompletionSource<void> x;
    TaskCompletionSource<void> y;
    TaskCompletionSource<void> z;
    Task<void> failing = WhenAll<void>({x.GetTask(), y.GetTask(), z.GetTask()});
    // The third task fails first in time, but the second stands earlier in the list, so "second"
    // is the error reported. Even with two errors known, the joined task stays open until x
    // completes.
    z.SetError(std::make_exception_ptr(std::runtime_error("third")));
    y.SetError(std::make_exception_ptr(std::runtime_error("second")));
    EXPECT_FALSE(failing.IsDone());  // still waits for the first
    x.SetResult();
    ASSERT_TRUE(failing.IsFaulted());
    try {
        failing.Result();
        FAIL() << "expected an error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "second");
    }
    // With an empty list there is nothing to wait for, so the joined task is done from the start.
    EXPECT_TRUE(WhenAll<int>({}).IsDone());
}

Routine AwaitsTask(Journal& j, Task<int> task) {
    const int value = co_await std::move(task);
    j.push_back("value " + std::to_string(value));
}

TEST(Tasks, DelayFollowsSceneTimeAndRoutinesAwaitTasks) {
    ScopedLogCapture log;
    Scene scene;
    Journal journal;
    Task<void> delay = Delay(scene, 0.25);
    // Two frames give 0.2 s, short of 0.25 s; the third brings it to 0.3 s and ends the delay.
    scene.Run(2, 0.1);
    EXPECT_FALSE(delay.IsDone());
    scene.Step(0.1);
    EXPECT_TRUE(delay.IsDone());

    TaskCompletionSource<int> source;
    scene.CreateObject("Owner").AddComponent<Component>().StartRoutine(AwaitsTask(journal, source.GetTask()));
    // A frame with the source still open shows that the routine stays suspended and does not go on
    // without a value.
    scene.Step(0.1);
    EXPECT_TRUE(journal.empty());
    source.SetResult(7);
    scene.Step(0.1);
    EXPECT_EQ(journal, Journal{"value 7"});
}

TEST(Tasks, APendingDelayIsCanceledWhenTheSceneGoesAway) {
    ScopedLogCapture log;
    Task<void> delay;
    {
        Scene scene;
        // The task is kept outside the block, so it outlives the scene, which goes away with
        // nearly all of the 10 s still to run.
        delay = Delay(scene, 10.0);
    }
    EXPECT_TRUE(delay.IsCanceled());
}

TEST(Tasks, CompletionsFromAnotherThreadArriveThroughTheMainThreadQueue) {
    ScopedLogCapture log;
    Scene scene;
    TaskCompletionSource<int> source;
    Task<int> task = source.GetTask();
    // The worker only posts; SetResult runs later, inside the scene's Step. Joining first puts the
    // post in the queue before the check, so finding the task unfinished does not depend on
    // timing. The source is captured by reference and has to live until the queue has run.
    std::thread worker([&source] { MainThreadQueue::Shared().Post([&source] { source.SetResult(5); }); });
    worker.join();
    EXPECT_FALSE(task.IsDone());
    scene.Step(0.016);
    ASSERT_TRUE(task.IsDone());
    EXPECT_EQ(task.Result(), 5);
}

}  // namespace
}  // namespace engine
