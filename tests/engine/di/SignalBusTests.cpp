// Tests of the signal bus: declaring, subscription order, the snapshot rule and undeclared signals.
#include "engine/di/SignalBus.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace signal_bus_test {
// This type sits in a named namespace because a test below searches the error text for
// "signal_bus_test::CoinsCollectedSignal". Renaming or moving it breaks that check.
struct CoinsCollectedSignal {
    int Amount = 0;
};
struct LevelStartedSignal {
    std::string Name;
};
}  // namespace signal_bus_test

namespace engine {
namespace {

using signal_bus_test::CoinsCollectedSignal;
using signal_bus_test::LevelStartedSignal;
using Log = std::vector<std::string>;

TEST(SignalBusTest, FireReachesSubscribersOfThatTypeInOrder) {
    SignalBus bus;
    bus.Declare<CoinsCollectedSignal>();
    bus.Declare<LevelStartedSignal>();
    Log log;
    // The returned Subscription is dropped here and the subscriber is still expected to run, so
    // destroying a token must not unsubscribe.
    bus.Subscribe<CoinsCollectedSignal>(
        [&log](const CoinsCollectedSignal& s) { log.push_back("A" + std::to_string(s.Amount)); });
    // Subscribed between the two coin handlers, so the expected A, B order also shows that the
    // other type's list stays separate.
    bus.Subscribe<LevelStartedSignal>([&log](const LevelStartedSignal& s) { log.push_back("L" + s.Name); });
    bus.Subscribe<CoinsCollectedSignal>(
        [&log](const CoinsCollectedSignal& s) { log.push_back("B" + std::to_string(s.Amount)); });

    bus.Fire(CoinsCollectedSignal{3});
    EXPECT_EQ(log, (Log{"A3", "B3"}));
    bus.Fire(LevelStartedSignal{"farm"});
    EXPECT_EQ(log, (Log{"A3", "B3", "Lfarm"}));
}

TEST(SignalBusTest, DeclaringTwiceKeepsTheSubscribers) {
    SignalBus bus;
    bus.Declare<CoinsCollectedSignal>();
    int calls = 0;
    bus.Subscribe<CoinsCollectedSignal>([&calls](const CoinsCollectedSignal&) { ++calls; });
    // This runs after the subscription on purpose: if declaring again started a fresh list, the
    // count below would be 0 instead of 1.
    bus.Declare<CoinsCollectedSignal>();
    bus.Fire(CoinsCollectedSignal{});
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(bus.IsDeclared<CoinsCollectedSignal>());
    EXPECT_FALSE(bus.IsDeclared<LevelStartedSignal>());
}

TEST(SignalBusTest, FiringADeclaredSignalWithNoSubscriberDoesNothing) {
    SignalBus bus;
    bus.Declare<CoinsCollectedSignal>();
    EXPECT_NO_THROW(bus.Fire(CoinsCollectedSignal{1}));
    EXPECT_EQ(bus.SubscriberCount<CoinsCollectedSignal>(), 0u);
}

TEST(SignalBusTest, UndeclaredSignalIsRefusedWithItsName) {
    // Action serves twice: as the trace label, and as the words expected after "cannot " in the
    // error message.
    struct Case {
        const char* Action;
        std::function<void(SignalBus&)> Run;
    };
    const Case cases[] = {
        {"fire", [](SignalBus& bus) { bus.Fire(CoinsCollectedSignal{}); }},
        {"subscribe to",
         [](SignalBus& bus) { bus.Subscribe<CoinsCollectedSignal>([](const CoinsCollectedSignal&) {}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Action);
        SignalBus bus;
        // Another signal is declared, so the refusal has to come from the missing type and not
        // from a bus with no declarations.
        bus.Declare<LevelStartedSignal>();
        try {
            c.Run(bus);
            ADD_FAILURE() << "no error";
        } catch (const std::logic_error& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("signal_bus_test::CoinsCollectedSignal"), std::string::npos) << message;
            EXPECT_NE(message.find(std::string("cannot ") + c.Action), std::string::npos) << message;
        }
        // Asking for the count of an undeclared signal gives 0 and does not throw, unlike firing
        // or subscribing. It also shows that the refused call left no subscriber behind.
        EXPECT_EQ(bus.SubscriberCount<CoinsCollectedSignal>(), 0u);
    }
}

TEST(SignalBusTest, ChangesDuringAFireTakeEffectFromTheNextFire) {
    SignalBus bus;
    bus.Declare<CoinsCollectedSignal>();
    Log log;
    // Declared before the first handler so that the handler can capture it by reference. It
    // receives the real token further down, before the first Fire.
    Subscription c;
    bool first = true;
    bus.Subscribe<CoinsCollectedSignal>([&](const CoinsCollectedSignal&) {
        log.push_back("A");
        // Without this guard the second fire would subscribe another D. The first fire walks the
        // list as it stood at its start, giving A, B, C; the second sees C gone and D added,
        // giving A, B, D.
        if (first) {
            c.Dispose();  // C has not run yet: it still runs this time.
            bus.Subscribe<CoinsCollectedSignal>([&log](const CoinsCollectedSignal&) { log.push_back("D"); });
        }
    });
    bus.Subscribe<CoinsCollectedSignal>([&log](const CoinsCollectedSignal&) { log.push_back("B"); });
    c = bus.Subscribe<CoinsCollectedSignal>([&log](const CoinsCollectedSignal&) { log.push_back("C"); });

    bus.Fire(CoinsCollectedSignal{});
    EXPECT_EQ(log, (Log{"A", "B", "C"}));
    first = false;
    log.clear();
    bus.Fire(CoinsCollectedSignal{});
    EXPECT_EQ(log, (Log{"A", "B", "D"}));
}

TEST(SignalBusTest, DisposedTokenUnsubscribesAndMayOutliveTheBus) {
    auto bus = std::make_unique<SignalBus>();
    bus->Declare<CoinsCollectedSignal>();
    int calls = 0;
    Subscription kept =
        bus->Subscribe<CoinsCollectedSignal>([&calls](const CoinsCollectedSignal&) { ++calls; });
    // Adding 100 makes a wrong call easy to tell apart: calls would be 101 instead of 1.
    Subscription token =
        bus->Subscribe<CoinsCollectedSignal>([&calls](const CoinsCollectedSignal&) { calls += 100; });
    token.Dispose();
    // A second Dispose on the same token must be harmless.
    token.Dispose();
    bus->Fire(CoinsCollectedSignal{});
    EXPECT_EQ(calls, 1);
    bus.reset();
    // The bus is already destroyed, so the token must cope with its bus being gone.
    kept.Dispose();
}

TEST(SignalBusTest, ExceptionFromASubscriberReachesTheFirer) {
    SignalBus bus;
    bus.Declare<CoinsCollectedSignal>();
    bus.Subscribe<CoinsCollectedSignal>(
        [](const CoinsCollectedSignal&) { throw std::runtime_error("boom"); });
    EXPECT_THROW(bus.Fire(CoinsCollectedSignal{}), std::runtime_error);
    // An empty handler is refused when subscribing, not later when a signal is fired. The signal
    // is declared, so the error concerns the handler alone.
    EXPECT_THROW(bus.Subscribe<CoinsCollectedSignal>(nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace engine
