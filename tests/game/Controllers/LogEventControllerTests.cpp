// The analytics gateway: actions wait in request order until their channel is ready, and a failing one stops
// no other.
#include "game/Controllers/LogEventController.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace Quellar::Scripts {
namespace {

// Drives the gateway's static queues from outside: a test wraps actions for a channel, flips that
// channel's ready flag and compares the order in which the recorded labels arrive in m_calls. The
// gateway's state is static and so outlives a test, which is why the fixture resets it on both
// sides. The first test runs one sequence over a table of both channels; the others call the
// channels directly to check independence, throwing actions and requests made during a drain.
class GatewayFixture : public ::testing::Test {
protected:
    GatewayFixture() { LogEventController::ResetForTests(); }
    ~GatewayFixture() override { LogEventController::ResetForTests(); }

    // The label is copied into the action but the fixture is held by pointer, so an action must
    // not run after its fixture is gone.
    LogEventController::Action Record(std::string what) {
        return [this, what] { m_calls.push_back(what); };
    }

    std::vector<std::string> m_calls;
    engine::ScopedLogCapture m_log;
};

// Calls through a function pointer cannot use default arguments, so the loop over this table
// passes an empty second action explicitly.
struct Channel {
    const char* name;
    void (*wrap)(LogEventController::Action, LogEventController::Action);
    void (*setReady)(bool);
    bool (*isReady)();
    std::size_t (*queued)();
};
const Channel kChannels[] = {
    {"tracker", LogEventController::WrapTracker, LogEventController::SetTrackerInitialized,
     LogEventController::IsTrackerInitialized, LogEventController::QueuedTrackerActions},
    {"event logger", LogEventController::WrapEventLogger, LogEventController::SetEventLoggerInitialized,
     LogEventController::IsEventLoggerInitialized, LogEventController::QueuedEventLoggerActions},
};

TEST_F(GatewayFixture, RequestsBeforeReadyRunInRequestOrderOnceItIsThenAtOnce) {
    for (const Channel& channel : kChannels) {
        SCOPED_TRACE(channel.name);
        // The fixture is built once for the whole test, so the second channel needs its own clean
        // start here.
        LogEventController::ResetForTests();
        m_calls.clear();
        EXPECT_FALSE(channel.isReady());
        channel.wrap(Record("first"), Record("first failed"));
        channel.wrap(Record("second"), {});
        // A request made too early runs its second action at once while the first waits. The
        // second request has no such action, so there is one call but two queued.
        EXPECT_EQ(m_calls, (std::vector<std::string>{"first failed"}));
        EXPECT_EQ(channel.queued(), 2u);

        channel.setReady(true);
        EXPECT_EQ(m_calls, (std::vector<std::string>{"first failed", "first", "second"}));
        EXPECT_EQ(channel.queued(), 0u);

        channel.wrap(Record("third"), Record("never"));
        channel.wrap({}, Record("never"));  // no action given: nothing to run
        channel.setReady(true);             // no change: nothing runs again
        EXPECT_EQ(m_calls, (std::vector<std::string>{"first failed", "first", "second", "third"}));

        // Off and on again runs only what was queued meanwhile.
        channel.setReady(false);
        channel.wrap(Record("fourth"), {});
        channel.setReady(true);
        EXPECT_EQ(m_calls.back(), "fourth");
        // Four calls from before plus "fourth" make five; rerunning the older actions would give
        // more.
        EXPECT_EQ(m_calls.size(), 5u);
    }
}

TEST_F(GatewayFixture, TheChannelsWaitForTheirOwnServiceOnly) {
    LogEventController::WrapTracker(Record("design"));
    LogEventController::WrapEventLogger(Record("logged"));
    LogEventController::SetEventLoggerInitialized(true);
    EXPECT_EQ(m_calls, (std::vector<std::string>{"logged"}));
    EXPECT_EQ(LogEventController::QueuedTrackerActions(), 1u);
}

TEST_F(GatewayFixture, AnActionThatThrowsIsLoggedAndTheOthersStillRun) {
    LogEventController::WrapTracker(Record("before"));
    LogEventController::WrapTracker([] { throw std::runtime_error("no tracker today"); });
    // An int is not a std::exception and carries no text, hence the "unknown exception" line
    // expected below.
    LogEventController::WrapTracker([] { throw 5; });
    LogEventController::WrapTracker(Record("after"));
    LogEventController::SetTrackerInitialized(true);
    EXPECT_EQ(m_calls, (std::vector<std::string>{"before", "after"}));
    EXPECT_TRUE(m_log.Contains("no tracker today"));
    EXPECT_TRUE(m_log.Contains("unknown exception"));

    // The channel is ready now, so this throws inside the call itself; the exception must not
    // reach the caller.
    LogEventController::WrapTracker([] { throw std::runtime_error("and again"); });
    EXPECT_TRUE(m_log.Contains("and again"));
}

TEST_F(GatewayFixture, AQueuedActionThatAsksAgainRunsAtOnceInsideTheDrain) {
    LogEventController::WrapTracker([this] {
        m_calls.push_back("outer");
        LogEventController::WrapTracker(Record("inner"));
    });
    LogEventController::WrapTracker(Record("next"));
    LogEventController::SetTrackerInitialized(true);
    // The channel must already count as ready while it drains. If the flag changed only
    // afterwards, "inner" would queue behind "next".
    EXPECT_EQ(m_calls, (std::vector<std::string>{"outer", "inner", "next"}));
}

TEST_F(GatewayFixture, DesignEventsChainTheirEnumNamesAndValue) {
    EXPECT_EQ(LogEventController::ChainDesignEvent(LogEventController::DesignEventType::Player,
                                                   LogEventController::Category::Level, "5"),
              "Player:Level:5");
}

}  // namespace
}  // namespace Quellar::Scripts
