// Tests of subscription tokens, their hand-over to an owner, and groups of them.
#include "engine/reactive/Subscription.h"

#include "engine/reactive/CompositeSubscription.h"
#include "engine/reactive/Event.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

// Checks that a disposer runs at most once, whichever way it is reached: through the token, a
// moved token, a taken disposer, a copy of one, or a group. The tests pass in lambdas that bump a
// counter or append to a log, then compare the tally after repeated calls. Event tests add a
// second listener that must survive, so removing too much fails as surely as removing too little.
// Groups take tokens over through Add and empty themselves on Dispose.
TEST(SubscriptionTest, DisposeRunsItsDisposerOnce) {
    int disposals = 0;
    Subscription token([&disposals] { ++disposals; });
    EXPECT_TRUE(token.IsHeld());
    token.Dispose();
    token.Dispose();
    EXPECT_EQ(disposals, 1);
    EXPECT_FALSE(token.IsHeld());
}

TEST(SubscriptionTest, MovingHandsTheSubscriptionOverWithoutDisposing) {
    int disposals = 0;
    Subscription first([&disposals] { ++disposals; });
    Subscription second = std::move(first);
    // The moved-from token must have let go of the disposer, or this call would raise the count to
    // 1.
    first.Dispose();
    EXPECT_EQ(disposals, 0);

    // Assigning over a held token drops the old subscription; it is not disposed.
    int otherDisposals = 0;
    Subscription third([&otherDisposals] { ++otherDisposals; });
    third = std::move(second);
    EXPECT_EQ(otherDisposals, 0);
    // The disposer created for the first token has now passed through two moves, and this is the
    // call that finally runs it.
    third.Dispose();
    EXPECT_EQ(disposals, 1);
}

TEST(SubscriptionTest, TakenDisposerRemovesTheListenerOnceAndEmptiesTheToken) {
    Event<> event;
    int calls = 0;
    event.Subscribe([&calls] { ++calls; });
    // The listener to be removed adds 100 and the one that stays adds 1, so the final total tells
    // which of them was called.
    Subscription token = event.Subscribe([&calls] { calls += 100; });

    std::function<void()> disposer = token.TakeDisposer();
    std::function<void()> copy = disposer;
    EXPECT_FALSE(token.IsHeld());
    token.Dispose();  // Empty now: must not remove anything.
    EXPECT_EQ(event.ListenerCount(), 2u);

    copy();
    // Both copies stand for one subscription. The first call removes the listener and the second
    // must find nothing left to do, so the count goes from 2 to 1 and not to 0.
    disposer();
    event.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(event.ListenerCount(), 1u);
}

TEST(SubscriptionTest, TakenDisposerOfAnArbitraryFunctionRunsItOnce) {
    int disposals = 0;
    Subscription token([&disposals] { ++disposals; });
    std::function<void()> disposer = token.TakeDisposer();
    std::function<void()> copy = disposer;
    disposer();
    copy();
    EXPECT_EQ(disposals, 1);
    // An empty token hands over a disposer that does nothing.
    token.TakeDisposer()();
    EXPECT_EQ(disposals, 1);
}

TEST(CompositeSubscriptionTest, DisposesAllInOrderAndOnlyOnce) {
    std::vector<std::string> log;
    CompositeSubscription group;
    for (const char* name : {"A", "B", "C"}) {
        // The name is captured by value because the loop variable changes, and the literals it
        // points to outlive the group.
        group.Add(Subscription([&log, name] { log.push_back(name); }));
    }
    EXPECT_EQ(group.Size(), 3u);
    group.Dispose();
    group.Dispose();
    EXPECT_EQ(log, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_TRUE(group.IsDisposed());
    EXPECT_EQ(group.Size(), 0u);

    // Added after the group was disposed: disposed at once.
    group.Add(Subscription([&log] { log.push_back("late"); }));
    EXPECT_EQ(log.back(), "late");
    EXPECT_EQ(group.Size(), 0u);
}

TEST(CompositeSubscriptionTest, RemovesEventListeners) {
    Event<> event;
    int calls = 0;
    CompositeSubscription group;
    group.Add(event.Subscribe([&calls] { ++calls; })).Add(event.Subscribe([&calls] { ++calls; }));
    // This token is discarded at once and its listener still fires below, since destroying a token
    // does not unsubscribe.
    event.Subscribe([&calls] { calls += 100; });
    group.Dispose();
    event.Invoke();
    EXPECT_EQ(calls, 100);
}

TEST(CompositeSubscriptionTest, ThrowingDisposerDoesNotKeepTheOthersSubscribed) {
    std::vector<std::string> log;
    CompositeSubscription group;
    // The throwing disposer goes in first, so "B" reaches the log only if the group carries on
    // after the exception and rethrows at the end.
    group.Add(Subscription([] { throw std::runtime_error("first"); }));
    group.Add(Subscription([&log] { log.push_back("B"); }));
    EXPECT_THROW(group.Dispose(), std::runtime_error);
    EXPECT_EQ(log, std::vector<std::string>{"B"});
    // The failed pass has still emptied the group, so the throwing disposer is not run again.
    EXPECT_NO_THROW(group.Dispose());
}

}  // namespace
}  // namespace engine
