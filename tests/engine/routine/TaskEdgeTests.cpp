// Tasks awaited more than once, and completions whose callbacks throw.
#include "engine/routine/Task.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace engine {
namespace {

// Checks what several takers of one task receive and what a throwing completion callback does to
// the others. The small coroutines run at once until they await an unfinished source, so they are
// already waiting when the test completes or drops it. That call then resumes them before it
// returns, which is why results are read straight afterwards, with no scene or frame in between.
Task<std::string> Echo(Task<std::string> source) {
    co_return co_await source;
}

TEST(TaskEdges, EveryAwaiterAndEveryReaderGetsTheSameValue) {
    TaskCompletionSource<std::string> source;
    Task<std::string> task = source.GetTask();
    Task<std::string> first = Echo(task);
    Task<std::string> second = Echo(task);
    Task<std::vector<std::string>> all = WhenAllResults(std::vector<Task<std::string>>{task, task});
    // A result moved out to the first taker would leave the later ones with a different string,
    // and the comparisons below would fail.
    source.SetResult(std::string("a value too long for the small-string buffer"));
    const std::string expected = "a value too long for the small-string buffer";
    EXPECT_EQ(first.Result(), expected);
    EXPECT_EQ(second.Result(), expected);
    EXPECT_EQ(task.Result(), expected);
    ASSERT_TRUE(all.IsDone());
    EXPECT_EQ(all.Result(), (std::vector<std::string>{expected, expected}));
}

Task<int> Unwraps(Task<std::unique_ptr<int>> source) {
    // A unique_ptr cannot be copied, so the await has to move the value out of the task.
    std::unique_ptr<int> value = co_await source;
    co_return *value;
}

TEST(TaskEdges, AMoveOnlyResultIsHandedToItsAwaiter) {
    TaskCompletionSource<std::unique_ptr<int>> source;
    Task<int> unwrapped = Unwraps(source.GetTask());
    source.SetResult(std::make_unique<int>(7));
    EXPECT_EQ(unwrapped.Result(), 7);
}

Task<void> AwaitsAndCounts(Task<void> source, int& resumed) {
    co_await source;
    ++resumed;
}

TEST(TaskEdges, ACompletionCallbackThatThrowsIsLoggedAndTheOtherAwaitersStillResume) {
    ScopedLogCapture log;
    int resumed = 0;
    // Declared outside the block, so both tasks outlive the source whose destructor cancels them.
    Task<void> before;
    Task<void> after;
    {
        TaskCompletionSource<void> source;
        before = AwaitsAndCounts(source.GetTask(), resumed);
        // Registered between the two awaiters, so whichever end the callbacks are run from, one
        // awaiter comes after the throw.
        source.GetTask().OnCompleted([] { throw std::runtime_error("callback failed"); });
        after = AwaitsAndCounts(source.GetTask(), resumed);
        // Dropped unfinished: the cancellation runs the callbacks from the destructor.
    }
    EXPECT_EQ(resumed, 0);  // both awaiters were canceled, and both were resumed to see it
    EXPECT_TRUE(before.IsCanceled());
    EXPECT_TRUE(after.IsCanceled());
    EXPECT_TRUE(log.Contains("callback failed"));

    TaskCompletionSource<void> completed;
    Task<void> waiting = AwaitsAndCounts(completed.GetTask(), resumed);
    // Throws an int, which a handler for std::exception alone would let through.
    completed.GetTask().OnCompleted([] { throw 3; });
    Task<void> waitingToo = AwaitsAndCounts(completed.GetTask(), resumed);
    EXPECT_TRUE(completed.SetResult());
    EXPECT_EQ(resumed, 2);
}

}  // namespace
}  // namespace engine
