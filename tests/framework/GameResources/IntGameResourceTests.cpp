// Counted resources: amounts, event order, the tested take and listeners changed mid-notification.
#include "framework/GameResources/IntGameResource.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace Corvane {
namespace {

/// Subscribes to all four events in the order given and writes down every call.
class Recorder {
public:
    // Changed is subscribed last, so when it is recorded first, as the tests expect, that order
    // comes from the resource and not from the order of subscription. The listeners capture this,
    // so the recorder must stay in place while it is subscribed.
    explicit Recorder(IGameResource<int32_t>& resource) {
        m_tokens.push_back(resource.SubscribeAmountAdded(Listener("Added")));
        m_tokens.push_back(resource.SubscribeAmountGets(Listener("Gets")));
        m_tokens.push_back(resource.SubscribeAmountSets(Listener("Sets")));
        m_tokens.push_back(resource.SubscribeAmountChanged(Listener("Changed")));
    }
    // Hands over the lines so far and leaves the list empty for the next check.
    std::vector<std::string> Take() { return std::exchange(m_lines, {}); }

private:
    // Builds a line such as "Added 5->8 now=8". The part after now= is read from the resource
    // during the call, which shows that the amount has already changed when listeners run; a
    // failed transaction would add " failed".
    IGameResource<int32_t>::ResourceEvent Listener(std::string name) {
        return [this, name](const GameResourceEventArgs<int32_t>& args) {
            m_lines.push_back(name + " " + std::to_string(args.PreActionAmount) + "->" +
                              std::to_string(args.PostActionAmount) +
                              " now=" + std::to_string(args.Resource.Amount()) +
                              (args.SuccessTransaction ? "" : " failed"));
        };
    }

    std::vector<engine::Subscription> m_tokens;
    std::vector<std::string> m_lines;
};

// Each case gets a fresh resource and recorder, and comparing the whole list of lines checks the
// order of the events as well as that no other event fired.
TEST(IntGameResourceTest, EachOperationChangesTheAmountThenFiresTheChangeEventThenItsOwn) {
    struct Case {
        const char* Name;
        int32_t Start;
        std::function<bool(IntGameResource&)> Operation;  // false when it reports a failed take
        int32_t Amount;
        std::vector<std::string> Lines;
    };
    const std::vector<Case> cases = {
        {"add",
         5,
         [](IntGameResource& r) {
             r.Add(3);
             return true;
         },
         8,
         {"Changed 5->8 now=8", "Added 5->8 now=8"}},
        {"add zero",
         5,
         [](IntGameResource& r) {
             // Zero is not filtered out: listeners hear of 5->5 too.
             r.Add(0);
             return true;
         },
         5,
         {"Changed 5->5 now=5", "Added 5->5 now=5"}},
        {"add negative",
         5,
         [](IntGameResource& r) {
             r.Add(-7);
             return true;
         },
         -2,
         {"Changed 5->-2 now=-2", "Added 5->-2 now=-2"}},
        {"get more than held",
         5,
         [](IntGameResource& r) {
             // Get does not look at what is held: 5 - 8 leaves -3. TryGet is the call that
             // refuses.
             r.Get(8);
             return true;
         },
         -3,
         {"Changed 5->-3 now=-3", "Gets 5->-3 now=-3"}},
        {"set",
         5,
         [](IntGameResource& r) {
             r.Set(42);
             return true;
         },
         42,
         {"Changed 5->42 now=42", "Sets 5->42 now=42"}},
        {"try get all",
         5,
         [](IntGameResource& r) { return r.TryGet(5); },
         0,
         {"Changed 5->0 now=0", "Gets 5->0 now=0"}},
        {"try get one more", 5, [](IntGameResource& r) { return !r.TryGet(6); }, 5, {}},
        {"add past the top",
         std::numeric_limits<int32_t>::max() - 1,
         [](IntGameResource& r) {
             // 2147483646 + 5 does not fit in 32 bits, so the amount stops at the maximum, and the
             // event carries the amount reached, not the amount asked for.
             r.Add(5);
             return true;
         },
         std::numeric_limits<int32_t>::max(),
         {"Changed 2147483646->2147483647 now=2147483647", "Added 2147483646->2147483647 now=2147483647"}},
        {"get past the bottom",
         std::numeric_limits<int32_t>::min() + 1,
         [](IntGameResource& r) {
             // The same at the other end: -2147483647 - 5 stops at -2147483648.
             r.Get(5);
             return true;
         },
         std::numeric_limits<int32_t>::min(),
         {"Changed -2147483647->-2147483648 now=-2147483648",
          "Gets -2147483647->-2147483648 now=-2147483648"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        IntGameResource resource(c.Start);
        Recorder recorder(resource);
        // Operations without a result return true; the refused take returns !TryGet(6), so true
        // stands for a correct refusal there, with the amount left at 5 and no events.
        EXPECT_TRUE(c.Operation(resource));
        EXPECT_EQ(resource.Amount(), c.Amount);
        EXPECT_EQ(recorder.Take(), c.Lines);
    }
}

TEST(IntGameResourceTest, CreationHoldsTheAmountSilentlyAndTheArgumentsKeepTheirOrder) {
    IntGameResource empty;
    EXPECT_EQ(empty.Amount(), 0);
    IntGameResource resource(12);
    Recorder recorder(resource);
    EXPECT_EQ(resource.Amount(), 12);
    // The limit is inclusive: holding 12 is enough for 12.
    EXPECT_TRUE(resource.HasEnough(12));
    EXPECT_FALSE(resource.HasEnough(13));
    EXPECT_TRUE(recorder.Take().empty());

    const GameResourceEventArgs<int32_t> current(resource);
    EXPECT_EQ(&current.Resource, &resource);
    EXPECT_EQ(current.PreActionAmount, 12);
    EXPECT_EQ(current.PostActionAmount, 12);
    EXPECT_TRUE(current.SuccessTransaction);
    // Post comes before pre.
    const GameResourceEventArgs<int32_t> made(resource, 20, 10, false);
    EXPECT_EQ(made.PostActionAmount, 20);
    EXPECT_EQ(made.PreActionAmount, 10);
    EXPECT_FALSE(made.SuccessTransaction);
}

TEST(IntGameResourceTest, ListenersAddedOrRemovedDuringANotificationCountFromTheNext) {
    IntGameResource resource;
    std::vector<std::string> lines;
    engine::Subscription late;
    engine::Subscription second;
    engine::Subscription first = resource.SubscribeAmountAdded([&](const auto&) {
        lines.push_back("first");
        // Without this test each further notification would subscribe one more late listener.
        if (!late.IsHeld()) {
            late = resource.SubscribeAmountAdded([&](const auto&) { lines.push_back("late"); });
        }
        // The second listener is still called in the running notification, and the new one is not:
        // the first Add records first and second, the next one first and late.
        resource.UnsubscribeAmountAdded(second);
    });
    // The first listener captures this token by reference, so it sees the value assigned here
    // although it was subscribed earlier.
    second = resource.SubscribeAmountAdded([&](const auto&) { lines.push_back("second"); });

    resource.Add(1);
    EXPECT_EQ(lines, (std::vector<std::string>{"first", "second"}));
    lines.clear();
    resource.Add(1);
    EXPECT_EQ(lines, (std::vector<std::string>{"first", "late"}));

    lines.clear();
    resource.UnsubscribeAmountAdded(first);
    resource.UnsubscribeAmountAdded(first);  // harmless twice
    // Disposing the token ends the subscription just as the unsubscribe call does.
    late.Dispose();
    resource.Add(1);
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(resource.Amount(), 3);
}

/// A resource that keeps the base's silent `Set` and tested take.
class QuietResource : public BaseGameResource<int32_t> {
public:
    using BaseGameResource::BaseGameResource;
    void Add(int32_t value) override { m_amount += value; }
    void Get(int32_t value) override {
        m_amount -= value;
        ++Gets;
    }
    bool HasEnough(int32_t value) const override { return m_amount >= value; }
    // No events here: every subscribe call returns an empty token and every unsubscribe call does
    // nothing.
    engine::Subscription SubscribeAmountAdded(ResourceEvent) override { return {}; }
    void UnsubscribeAmountAdded(engine::Subscription&) override {}
    engine::Subscription SubscribeAmountSets(ResourceEvent) override { return {}; }
    void UnsubscribeAmountSets(engine::Subscription&) override {}
    engine::Subscription SubscribeAmountGets(ResourceEvent) override { return {}; }
    void UnsubscribeAmountGets(engine::Subscription&) override {}
    engine::Subscription SubscribeAmountChanged(ResourceEvent) override { return {}; }
    void UnsubscribeAmountChanged(engine::Subscription&) override {}

    // Counts calls of Get, which shows whether the base's TryGet took through the override.
    int Gets = 0;
};

TEST(BaseGameResourceTest, TryGetTakesThroughGetOnlyWhenThereIsEnough) {
    QuietResource resource(4);
    // 5 out of 4 is refused before Get runs; 4 out of 4 goes through it once and leaves 0.
    EXPECT_FALSE(resource.TryGet(5));
    EXPECT_EQ(resource.Gets, 0);
    EXPECT_TRUE(resource.TryGet(4));
    EXPECT_EQ(resource.Gets, 1);
    EXPECT_EQ(resource.Amount(), 0);
    resource.Set(9);
    EXPECT_EQ(resource.Amount(), 9);
}

}  // namespace
}  // namespace Corvane
