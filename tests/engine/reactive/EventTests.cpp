// Tests of the multicast event: order, snapshot rule, token lifetimes and errors.
#include "engine/reactive/Event.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

using Log = std::vector<std::string>;

TEST(EventTest, ListenersRunInSubscriptionOrderWithTheSameArguments) {
    Event<int, const std::string&> event;
    Log log;
    for (const char* name : {"A", "B", "C"}) {
        event.Subscribe([&log, name](int number, const std::string& text) {
            log.push_back(std::string(name) + ":" + std::to_string(number) + text);
        });
    }
    event.Invoke(7, "x");
    EXPECT_EQ(log, (Log{"A:7x", "B:7x", "C:7x"}));
}

// Each listener takes its string by value and moves it away. If Invoke passed its own argument on
// as movable, the first listener would empty it and the second would log a different text.
TEST(EventTest, ValueArgumentsAreNotMovedIntoTheFirstListener) {
    Event<std::string> event;
    Log log;
    for (int i = 0; i < 2; ++i) {
        event.Subscribe([&log](std::string text) { log.push_back(std::move(text)); });
    }
    event.Invoke("long enough to live on the heap, not in the small buffer");
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], log[1]);
}

// Listeners A, B, C; during the first notification `actor` does `action` to `target`.
struct ChangeDuringNotificationCase {
    // Names the test case in gtest, so it may hold only letters, digits and underscores.
    const char* Description;
    std::string Actor;
    enum { Add, Remove } Action;
    std::string Target;
    // Expected log of the notification during which the change is made, followed by that of the
    // next one.
    Log FirstInvoke;
    Log SecondInvoke;
};

// gtest finds this overload by argument-dependent lookup and prints the description in place of
// the raw bytes of the struct.
void PrintTo(const ChangeDuringNotificationCase& c, std::ostream* out) {
    *out << c.Description;
}

class EventChangeDuringNotificationTest : public testing::TestWithParam<ChangeDuringNotificationCase> {
protected:
    // Adds a listener that logs its name and, if it is the actor, carries out the case's change
    // from inside the notification. The token is kept under the name so that any listener can
    // remove any other, or itself.
    void Subscribe(const std::string& name) {
        m_tokens[name] = m_event.Subscribe([this, name] {
            m_log.push_back(name);
            const ChangeDuringNotificationCase& c = GetParam();
            // Limits the change to the first notification. Without m_first, an Add case would
            // subscribe another D during the second one.
            if (m_first && name == c.Actor) {
                if (c.Action == ChangeDuringNotificationCase::Add) {
                    Subscribe(c.Target);
                } else {
                    m_tokens[c.Target].Dispose();
                }
            }
        });
    }

    Event<> m_event;
    std::map<std::string, Subscription> m_tokens;
    Log m_log;
    bool m_first = true;
};

TEST_P(EventChangeDuringNotificationTest, TakesEffectFromTheNextNotification) {
    for (const char* name : {"A", "B", "C"}) {
        Subscribe(name);
    }
    m_event.Invoke();
    // When A removes C, for example, the first log is still A, B, C, because the running
    // notification keeps the listeners it started with. Only the second log shrinks to A, B.
    EXPECT_EQ(m_log, GetParam().FirstInvoke);
    m_first = false;
    m_log.clear();
    m_event.Invoke();
    EXPECT_EQ(m_log, GetParam().SecondInvoke);
}

using Change = ChangeDuringNotificationCase;
INSTANTIATE_TEST_SUITE_P(
    Cases, EventChangeDuringNotificationTest,
    testing::Values(
        Change{"AddedListenerWaitsForTheNextNotification",
               "A",
               Change::Add,
               "D",
               {"A", "B", "C"},
               {"A", "B", "C", "D"}},
        Change{"AddedByTheLastListener", "C", Change::Add, "D", {"A", "B", "C"}, {"A", "B", "C", "D"}},
        Change{
            "RemovedLaterListenerStillRunsThisTime", "A", Change::Remove, "C", {"A", "B", "C"}, {"A", "B"}},
        Change{"ListenerRemovingItself", "B", Change::Remove, "B", {"A", "B", "C"}, {"A", "C"}},
        Change{"RemovedEarlierListener", "C", Change::Remove, "A", {"A", "B", "C"}, {"B", "C"}}),
    [](const testing::TestParamInfo<Change>& param) { return std::string(param.param.Description); });

// A token must identify its listener by more than a position. Once A is gone B comes first, so a
// second a.Dispose() that went by position would remove B.
TEST(EventTest, DisposingTwiceRemovesOnlyItsOwnListener) {
    Event<> event;
    Log log;
    Subscription a = event.Subscribe([&log] { log.push_back("A"); });
    Subscription b = event.Subscribe([&log] { log.push_back("B"); });
    event.Subscribe([&log] { log.push_back("C"); });
    a.Dispose();
    a.Dispose();
    b.Dispose();
    b.Dispose();
    event.Invoke();
    EXPECT_EQ(log, Log{"C"});
    EXPECT_EQ(event.ListenerCount(), 1u);
}

TEST(EventTest, DroppingTheTokenKeepsTheListener) {
    Event<> event;
    int calls = 0;
    {
        // Going out of scope does not unsubscribe. Only Dispose does, so a caller may ignore the
        // returned token when the listener should stay.
        Subscription token = event.Subscribe([&calls] { ++calls; });
    }
    event.Invoke();
    EXPECT_EQ(calls, 1);
}

TEST(EventTest, TokenOutlivingTheEventDisposesHarmlessly) {
    auto event = std::make_unique<Event<>>();
    Subscription token = event->Subscribe([] {});
    // From here on the token has no event to reach, and Dispose must notice that instead of
    // touching freed memory.
    event.reset();
    token.Dispose();
    token.Dispose();
    EXPECT_FALSE(token.IsHeld());
}

TEST(EventTest, ListenerMayDestroyTheEventItIsCalledFrom) {
    auto event = std::make_unique<Event<>>();
    Log log;
    // B reads its number through this shared pointer, so a capture destroyed too early would show
    // up in the log.
    auto witness = std::make_shared<int>(5);
    event->Subscribe([&] {
        log.push_back("A");
        // Destroys the event while its own Invoke is still running. Invoke must therefore not
        // depend on the event object after calling a listener.
        event.reset();
    });
    // B's capture must stay alive for the rest of the notification that is already running.
    event->Subscribe([&log, witness] { log.push_back("B" + std::to_string(*witness)); });
    event->Invoke();
    EXPECT_EQ(log, (Log{"A", "B5"}));
    EXPECT_EQ(event, nullptr);
}

TEST(EventTest, ExceptionFromAListenerReachesTheCallerAndStopsTheNotification) {
    Event<> event;
    Log log;
    bool fail = true;
    event.Subscribe([&log] { log.push_back("A"); });
    event.Subscribe([&] {
        log.push_back("B");
        if (fail) {
            throw std::runtime_error("boom");
        }
    });
    event.Subscribe([&log] { log.push_back("C"); });
    // B logs before it throws, so the log ends with B, and C is not reached.
    EXPECT_THROW(event.Invoke(), std::runtime_error);
    EXPECT_EQ(log, (Log{"A", "B"}));
    // The event is unharmed: the next notification reaches everyone again.
    fail = false;
    log.clear();
    event.Invoke();
    EXPECT_EQ(log, (Log{"A", "B", "C"}));
}

TEST(EventTest, EmptyListenerIsRefused) {
    Event<int> event;
    // An empty function is turned away when subscribing, not at the next Invoke, and leaves no
    // entry behind.
    EXPECT_THROW(event.Subscribe(nullptr), std::invalid_argument);
    EXPECT_EQ(event.ListenerCount(), 0u);
}

TEST(EventTest, TokensFollowTheEventWhenItIsMoved) {
    Event<> first;
    int calls = 0;
    Subscription token = first.Subscribe([&calls] { ++calls; });
    // The token was issued by first, yet it must now remove the listener from second. It therefore
    // cannot rely on the address of the event that issued it.
    Event<> second = std::move(first);
    second.Invoke();
    token.Dispose();
    second.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(second.ListenerCount(), 0u);
}

}  // namespace
}  // namespace engine
