// Tests of reactive properties, their read-only views, and streams.
#include "engine/reactive/Property.h"

#include "engine/reactive/ReadOnlyProperty.h"
#include "engine/reactive/Stream.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

// Covers properties, which hold a value and report changes to it, their read-only views, and
// streams, which pass values on without keeping them. Subscribing to a property calls the listener
// at once with the current value, so the expected lists here begin with the initial one. Later
// calls come from SetValue, which skips equal values, or from the forced variant, which does not.
// Several tests change, destroy or throw from inside a listener to pin down what the others still
// see.
TEST(PropertyTest, SubscriberGetsTheCurrentValueThenEachChange) {
    Property<int> coins(5);
    std::vector<int> seen;
    coins.Subscribe([&seen](const int& value) { seen.push_back(value); });
    EXPECT_EQ(seen, std::vector<int>{5});

    coins.SetValue(8);
    coins.SetValue(8);  // Equal: not a change.
    coins.SetValue(3);
    EXPECT_EQ(seen, (std::vector<int>{5, 8, 3}));
    EXPECT_EQ(coins.Value(), 3);
}

TEST(PropertyTest, ForceNotifyNotifiesEvenAnEqualValue) {
    Property<std::string> title("Farm");
    std::vector<std::string> seen;
    title.Subscribe([&seen](const std::string& value) { seen.push_back(value); });
    // The value equals the current one, so SetValue would stay silent here. The forced call
    // accounts for the second "Farm" in the list.
    title.SetValueAndForceNotify("Farm");
    title.SetValueAndForceNotify("Town");
    EXPECT_EQ(seen, (std::vector<std::string>{"Farm", "Farm", "Town"}));
}

TEST(PropertyTest, DefaultValueAndDisposedSubscriber) {
    Property<int> level;
    // A property made without a value starts from the type's zero value, not an indeterminate one.
    EXPECT_EQ(level.Value(), 0);
    std::vector<int> seen;
    Subscription token = level.Subscribe([&seen](const int& value) { seen.push_back(value); });
    token.Dispose();
    level.SetValue(2);
    EXPECT_EQ(seen, std::vector<int>{0});
    EXPECT_EQ(level.ListenerCount(), 0u);
}

TEST(PropertyTest, SubscribersRunInOrderAndAChangeMadeByOneReachesEveryoneLast) {
    // A clamps the value; B must end up having seen the value the property really holds.
    Property<int> fuel(1);
    std::vector<std::string> log;
    fuel.Subscribe([&](const int& value) {
        log.push_back("A" + std::to_string(value));
        if (value > 10) {
            fuel.SetValue(10);
        }
    });
    fuel.Subscribe([&](const int& value) { log.push_back("B" + std::to_string(value)); });
    // Drops the A1 and B1 entries that subscribing produced.
    log.clear();

    fuel.SetValue(15);
    EXPECT_EQ(fuel.Value(), 10);
    // Setting 15 calls A, which sets 10 before B has run. That nested change notifies A and B with
    // 10, and then the outer notification goes on to B. It passes the value held now, not 15,
    // hence the second B10.
    EXPECT_EQ(log, (std::vector<std::string>{"A15", "A10", "B10", "B10"}));
}

TEST(PropertyTest, ThrowingInitialCallSubscribesNothing) {
    Property<int> coins(1);
    // The listener throws in the call made during Subscribe itself. The exception reaches the
    // subscriber, and the listener must not remain registered.
    EXPECT_THROW(coins.Subscribe([](const int&) { throw std::runtime_error("bad"); }), std::runtime_error);
    EXPECT_EQ(coins.ListenerCount(), 0u);
    EXPECT_THROW(coins.Subscribe(nullptr), std::invalid_argument);
}

TEST(PropertyTest, ExceptionFromASubscriberReachesTheSetterWithTheValueStored) {
    Property<int> coins(1);
    coins.Subscribe([](const int& value) {
        if (value == 2) {
            throw std::runtime_error("bad");
        }
    });
    EXPECT_THROW(coins.SetValue(2), std::runtime_error);
    // The value is stored before listeners are called and is not rolled back when one of them
    // throws.
    EXPECT_EQ(coins.Value(), 2);
}

TEST(PropertyTest, SubscriberMayDestroyTheProperty) {
    auto coins = std::make_unique<Property<std::string>>("a");
    std::vector<std::string> seen;
    coins->Subscribe([&](const std::string& value) {
        // The first call, with "a", passes by harmlessly. Setting "b" then destroys the property
        // in the middle of its own notification, and the second listener must still receive an
        // intact "b".
        if (value == "b") {
            coins.reset();
        }
    });
    coins->Subscribe([&seen](const std::string& value) { seen.push_back(value); });
    coins->SetValue("b");
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(coins, nullptr);
}

TEST(ReadOnlyPropertyTest, ViewReadsAndSubscribesToItsProperty) {
    Property<int> coins(4);
    ReadOnlyProperty<int> view = coins;
    std::vector<int> seen;
    Subscription token = view.Subscribe([&seen](const int& value) { seen.push_back(value); });
    coins.SetValue(6);
    EXPECT_EQ(view.Value(), 6);
    EXPECT_EQ(seen, (std::vector<int>{4, 6}));
    // The view keeps no listeners of its own. Subscribing through it adds to the property's list,
    // and both report the same count.
    EXPECT_EQ(coins.ListenerCount(), 1u);
    token.Dispose();
    EXPECT_EQ(view.ListenerCount(), 0u);
}

TEST(ReadOnlyPropertyTest, ViewOutlivingItsPropertyKeepsTheLastValue) {
    // Optional because the view has to be declared outside the block, before there is a property
    // to make it from.
    std::optional<ReadOnlyProperty<std::string>> view;
    Subscription token;
    {
        Property<std::string> name("saucer");
        view = name.AsReadOnly();
        token = view->Subscribe([](const std::string&) {});
        name.SetValue("rocket");
    }
    // The property is gone, but the view still shares its state, including the change made after
    // the view was taken. New subscribers also get this last value at once.
    EXPECT_EQ(view->Value(), "rocket");
    std::vector<std::string> seen;
    view->Subscribe([&seen](const std::string& value) { seen.push_back(value); });
    EXPECT_EQ(seen, std::vector<std::string>{"rocket"});
    // Disposing must stay harmless after the property's end.
    token.Dispose();
}

TEST(StreamTest, OnNextReachesCurrentSubscribersInOrderAndNoneLater) {
    Stream<float> frames;
    std::vector<std::string> log;
    frames.OnNext(0.5f);  // Nobody listens yet; a stream keeps no value.
    frames.Subscribe([&log](const float& dt) { log.push_back("A" + std::to_string(dt)); });
    Subscription b = frames.Subscribe([&log](const float& dt) { log.push_back("B" + std::to_string(dt)); });
    // Unlike a property, a stream does not call a new subscriber with an earlier value.
    EXPECT_TRUE(log.empty());
    frames.OnNext(0.25f);
    b.Dispose();
    frames.OnNext(1.0f);
    // std::to_string prints a float with six decimals, so 0.25 appears as 0.250000.
    EXPECT_EQ(log, (std::vector<std::string>{"A0.250000", "B0.250000", "A1.000000"}));
}

}  // namespace
}  // namespace engine
