// Reward particles flying to the HUD counters: when the currency is credited, what the counter shows on
// the way, and that the counter is always let go.
#include "game/UI/Resources/ResourceParticlesPanel.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ObjectTemplate.h"
#include "framework/UI/UIController.h"
#include "game/GameResources/GameResourcesController.h"
#include "game/States/StartSceneFixture.h"
#include "game/UI/Resources/ResourcesPanel.h"

namespace Quellar::Scripts::shelltests {
namespace {

// Sends rewards through the particles panel in the bundled start scene and compares the wallet
// amount, the value the counter shows and the number of holds on that counter. ShowRow opens the
// HUD row a reward can fly to, and tests that skip it take the path without a counter. With a row
// open the wallet is credited at emission and the display catches up; without one the wallet
// itself grows share by share as particles land. OnArrival samples state at each landing, and
// StepUntil runs frames until the effect reports its end.
class ParticlesFixture : public StartSceneFixture {
protected:
    void SetUp() override {
        StartUp();
        Steps(70);  // through the loading screen
    }
    Corvane::UIController& Panels() const { return Service<Corvane::UIController>(); }
    Corvane::IntGameResource& Money() const {
        return Service<GameResourcesController>().GetResource(CurrencyType::Money);
    }
    /// The bundled counter row as the open HUD panel, with `money` shown and settled.
    ResourcesPanel& ShowRow(int money) {
        // The amount is set before the row opens and 30 frames follow, so any scroll towards it is
        // over before a test reads the counter.
        Money().Set(money);
        ResourcesPanel& row = Panels().ShowPanel<ResourcesPanel>(
            m_assets->Load<engine::ObjectTemplate>("ui/resources/resources_row"));
        Steps(30);
        return row;
    }
    // One panel serves one reward: the overlap test calls this twice and gets two independent
    // holds on the counter.
    ResourceParticlesPanel& Particles() { return Panels().ShowPanel<ResourceParticlesPanel>(); }
    ValueScroller& Counter(ResourcesPanel& row) const {
        UIResourceContext context;
        // The row must have a money element. EXPECT is used because gtest's fatal assertions work
        // only in functions that return void.
        EXPECT_TRUE(row.TryGetResource(CurrencyType::Money, context));
        return *context.Scroller.Get();
    }
    /// Steps until `done` (at most five seconds).
    bool StepUntil(const std::function<bool()>& done) {
        // The condition is checked before each step, so nothing advances if it already holds. It
        // is evaluated once more for the result, so it should have no side effects.
        for (int i = 0; i < 300 && !done(); ++i) {
            Steps(1);
        }
        return done();
    }
    /// Calls `record` at every arrival, after the panel has taken it.
    static void OnArrival(ResourceParticlesPanel& panel, std::function<void()> record) {
        // AddTo ties the subscription to the panel, so the caller keeps no handle. The callbacks
        // capture test locals by reference, so the flight has to end inside the test body.
        panel.ParticleHost()->Attractor()->ArrivedEvent().Subscribe(std::move(record)).AddTo(panel);
    }
};

TEST_F(ParticlesFixture, WithACounterTheWholeRewardIsCreditedAtOnceAndTheCounterStepsThenSettlesOnIt) {
    ResourcesPanel& row = ShowRow(10);
    ValueScroller& counter = Counter(row);
    ResourceParticlesPanel& panel = Particles();
    std::vector<float> shown;
    // The target is sampled, not CurrentValue, so the result does not depend on how far the
    // counter has scrolled when a particle lands.
    OnArrival(panel, [&] { shown.push_back(counter.ImmediateTarget()); });
    int allAttracted = 0;
    auto subscription = panel.OnAllAttracted().Subscribe([&] { ++allAttracted; });

    // Shares use integer division: 7 / 3 gives 2 per particle, so from 10 the counter goes to 12
    // and 14, and the third arrival brings the remaining 3 to reach 17.
    panel.AutoEmit(CurrencyType::Money, 7, 3);
    EXPECT_EQ(Money().Amount(), 17) << "credited as the particles start";
    EXPECT_TRUE(panel.IsHoldingCounter());
    // The destination is the counter's icon.
    UIResourceContext context;
    row.TryGetResource(CurrencyType::Money, context);
    // Compared before any frame runs, so AutoEmit has to place the attractor itself.
    EXPECT_EQ(panel.AttractorRect()->GetTransform().Position(), context.Target->Position());
    Steps(5);
    EXPECT_FLOAT_EQ(counter.CurrentValue(), 10.0f) << "held until the particles arrive";

    ASSERT_TRUE(StepUntil([&] { return allAttracted > 0; }));
    // One share per arrival; the last one lets the counter go, so it then aims at the credited total.
    EXPECT_EQ(shown, (std::vector<float>{12.0f, 14.0f, 17.0f}));
    EXPECT_EQ(counter.ManualScrollers(), 0);
    EXPECT_EQ(Money().Amount(), 17);
    Steps(30);
    EXPECT_FLOAT_EQ(counter.CurrentValue(), 17.0f) << "the release scrolls to the credited total";
    // Read after the extra frames, so a second notification sent while the panel closes would be
    // counted too.
    EXPECT_EQ(allAttracted, 1);
    EXPECT_EQ(Panels().GetPanel<ResourceParticlesPanel>(), nullptr) << "the panel closed";
}

// Credited has one entry per particle, and its last entry equals Total.
struct ShareCase {
    int Total;
    int Count;
    std::vector<int> Credited;  // the amount after each arrival
};

// Each case is a test of its own, so SetUp starts the scene anew for it.
class CounterlessShares : public ParticlesFixture, public ::testing::WithParamInterface<ShareCase> {};

TEST_P(CounterlessShares, WithoutACounterEachArrivalCreditsAShareAndTheLastTheRemainder) {
    const ShareCase& c = GetParam();
    Money().Set(0);
    ResourceParticlesPanel& panel = Particles();  // no HUD row is open
    std::vector<int> credited;
    OnArrival(panel, [&] { credited.push_back(Money().Amount()); });
    panel.AutoEmit(CurrencyType::Money, c.Total, c.Count);
    // Without a counter nothing is credited at emission; the panel owes the whole reward until
    // particles land.
    EXPECT_EQ(Money().Amount(), 0);
    EXPECT_FALSE(panel.IsHoldingCounter());
    ASSERT_TRUE(StepUntil([&] { return Panels().GetPanel<ResourceParticlesPanel>() == nullptr; }));
    EXPECT_EQ(credited, c.Credited);
    EXPECT_EQ(Money().Amount(), c.Total);
}

// 2 over 5 particles gives a share of 0, so four arrivals credit nothing and the fifth credits 2.
// 9 over 3 leaves no remainder, and a single particle is both first and last.
INSTANTIATE_TEST_SUITE_P(Rewards, CounterlessShares,
                         ::testing::Values(ShareCase{7, 3, {2, 4, 7}}, ShareCase{2, 5, {0, 0, 0, 0, 2}},
                                           ShareCase{9, 3, {3, 6, 9}}, ShareCase{1, 1, {1}}));

TEST_F(ParticlesFixture, NoParticlesCreditsTheWholeRewardAtOnceAndLetsTheCounterGo) {
    for (const bool withCounter : {true, false}) {
        SCOPED_TRACE(withCounter);
        ResourcesPanel* row = withCounter ? &ShowRow(10) : nullptr;
        if (!withCounter) {
            Money().Set(10);
        }
        ResourceParticlesPanel& panel = Particles();
        int allAttracted = 0;
        auto subscription = panel.OnAllAttracted().Subscribe([&] { ++allAttracted; });
        // With no particles there is no arrival to finish the effect, so the credit, the
        // notification and the release all happen inside this call. The subscription therefore has
        // to exist before it.
        panel.AutoEmit(CurrencyType::Money, 6, 0);
        EXPECT_EQ(allAttracted, 1);
        EXPECT_EQ(Money().Amount(), 16);
        EXPECT_FALSE(panel.IsHoldingCounter());
        Steps(30);
        EXPECT_EQ(Panels().GetPanel<ResourceParticlesPanel>(), nullptr);
        if (row) {
            ValueScroller& counter = Counter(*row);
            EXPECT_EQ(counter.ManualScrollers(), 0);
            EXPECT_FLOAT_EQ(counter.CurrentValue(), 16.0f);
            Money().Add(4);  // the counter goes on showing changes
            Steps(30);
            EXPECT_FLOAT_EQ(counter.CurrentValue(), 20.0f);
            // Both passes share one scene; without this the second pass would find a counter to
            // fly to.
            Panels().HidePanel<ResourcesPanel>(false);
            Steps(1);
        }
    }
}

TEST_F(ParticlesFixture, TwoOverlappingRewardsLetTheCounterGoOnlyAfterBoth) {
    ResourcesPanel& row = ShowRow(0);
    ValueScroller& counter = Counter(row);
    ResourceParticlesPanel& first = Particles();
    first.AutoEmit(CurrencyType::Money, 4, 2);
    Steps(3);
    ResourceParticlesPanel& second = Particles();
    second.AutoEmit(CurrencyType::Money, 30, 10);
    // Both rewards are in the wallet already, 0 + 4 + 30, while each panel keeps its own hold on
    // the counter.
    EXPECT_EQ(Money().Amount(), 34);
    EXPECT_EQ(counter.ManualScrollers(), 2);

    bool firstDone = false;
    bool secondDone = false;
    // The two holds counted above show that the first reward is still flying, so subscribing this
    // late misses no end.
    auto a = first.OnAllAttracted().Subscribe([&] { firstDone = true; });
    auto b = second.OnAllAttracted().Subscribe([&] { secondDone = true; });
    ASSERT_TRUE(StepUntil([&] { return firstDone; }));
    // If both end in the same frame there is no state in between to check.
    if (!secondDone) {
        EXPECT_EQ(counter.ManualScrollers(), 1);
        Steps(30);
        EXPECT_LT(counter.CurrentValue(), 34.0f) << "still held by the second reward";
    }
    ASSERT_TRUE(StepUntil([&] { return secondDone; }));
    EXPECT_EQ(counter.ManualScrollers(), 0);
    Steps(30);
    EXPECT_FLOAT_EQ(counter.CurrentValue(), 34.0f);
}

TEST_F(ParticlesFixture, APanelRemovedMidFlightLetsTheCounterGoAndLosesNoReward) {
    ResourcesPanel& row = ShowRow(5);
    ValueScroller& counter = Counter(row);
    Particles().AutoEmit(CurrencyType::Money, 10, 5);
    Steps(2);
    Panels().HidePanels<ResourceParticlesPanel>(false);
    Steps(2);
    // The reward was credited at emission, so removing the panel has to release the counter and
    // nothing more: 5 + 10 = 15.
    EXPECT_EQ(counter.ManualScrollers(), 0);
    Steps(30);
    EXPECT_FLOAT_EQ(counter.CurrentValue(), 15.0f);

    Panels().HidePanel<ResourcesPanel>(false);
    Steps(1);
    // This half starts from a wallet of 15 with no row open. The panel still owes shares of the 7
    // when it is removed and pays them on the way out, which makes 22.
    Particles().AutoEmit(CurrencyType::Money, 7, 3);
    Steps(2);
    Panels().HidePanels<ResourceParticlesPanel>(false);
    Steps(2);
    EXPECT_EQ(Money().Amount(), 22) << "what had not arrived is credited as the panel goes";
}

TEST_F(ParticlesFixture, TheEmissionEndsWithItsLastParticleAndEveryParticleArrives) {
    ResourceParticlesPanel& panel = Particles();
    panel.SetPositions(glm::vec3(30.0f, 40.0f, 0.0f));
    EXPECT_EQ(panel.AttractorRect()->GetTransform().Position(), glm::vec3(30.0f, 40.0f, 0.0f));
    int lastEmit = 0;
    int arrivals = 0;
    auto last = panel.OnLastParticleEmit().Subscribe([&] { ++lastEmit; });
    panel.EmitParticles(
        CurrencyType::DNA, 0, 12, [&] { ++arrivals; }, 0.0f);
    // The panel closes by itself once its particles are done, so its absence marks the moment when
    // both counts are final.
    ASSERT_TRUE(StepUntil([&] { return Panels().GetPanel<ResourceParticlesPanel>() == nullptr; }));
    EXPECT_EQ(lastEmit, 1);
    EXPECT_EQ(arrivals, 12);
}

}  // namespace
}  // namespace Quellar::Scripts::shelltests
