// The saucer's parameter upgrades: ladders, prices, level gates, modifiers, subscriptions, the saved
// player record, debug commands and the analytics event.
#include "game/Upgrades/UpgradeController.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/PlatformServices.h"
#include "framework/Controllers/LogController.h"
#include "framework/Controllers/StateController.h"
#include "framework/Saves/GameSave.h"
#include "game/Controllers/LogEventController.h"
#include "game/Controllers/SignalController.h"
#include "game/GameResources/GameResourcesController.h"
#include "game/Utils/DebugSignal.h"

namespace Quellar::Scripts {
namespace {

using Costs = std::vector<CurrencyWithAmount>;

// Stands in for the analytics service and keeps the design events in the order they arrive.
// Progression events are dropped, so a test can compare the whole list with the upgrades it made.
class RecordingTracker final : public engine::IProgressionTracker {
public:
    void InitializeTracker() override {}
    // The id is only a view, so a string of its own is stored for the comparison at the end of the
    // test.
    void AddDesignEvent(std::string_view eventId) override { m_events.emplace_back(eventId); }
    void AddProgressionEvent(engine::ProgressionStatus, std::string_view, std::string_view,
                             std::string_view) override {}
    std::vector<std::string> m_events;
};

/// A component that stands for a saucer part holding a subscription.
class Listener : public engine::Component {};

// Builds one step for each value. Prices and levels may be shorter than the values: a step without
// a price is free and a step without a level has a gate of 0. Entries beyond the last value are
// ignored.
UpgradeParameterContext Ladder(Parameter type, std::string name, std::vector<float> values,
                               std::vector<Costs> prices = {}, std::vector<std::int32_t> levels = {}) {
    UpgradeParameterContext context;
    context.Type = type;
    context.Meta.Name = std::move(name);
    // The placeholders take the current and the next value, as in "From 8 to 8" at the top of the
    // ladder.
    context.Meta.Description = "From {0} to {1}";
    for (std::size_t i = 0; i < values.size(); ++i) {
        UpgradeParameterDataContext step;
        // Values are increments, not totals: 5, 1, 2 means 5, then 6, then 8. Index 0 is what the
        // saucer starts with, so the first price ever paid is the one at index 1.
        step.AdditiveValue = values[i];
        step.Price = i < prices.size() ? prices[i] : Costs{};
        step.MinLevel = i < levels.size() ? levels[i] : 0;
        context.DataContext.push_back(step);
    }
    return context;
}

/// Speed 5, 1, 2 (money 10 then 20), Capacity 10, 10 (money 5 and wood 3, player level 4).
UpgradeParametersContext SaucerParameters() {
    UpgradeParametersContext parameters;
    parameters.Parameters.push_back(Ladder(Parameter::Speed, "Speed", {5, 1, 2},
                                           {{}, {{CurrencyType::Money, 10}}, {{CurrencyType::Money, 20}}}));
    parameters.Parameters.push_back(Ladder(Parameter::Capacity, "Capacity", {10, 10},
                                           {{}, {{CurrencyType::Money, 5}, {CurrencyType::Wood, 3}}},
                                           {0, 4}));
    return parameters;
}

// Gives each test its own data folder, log capture, tracker and scene. Start may be called more
// than once in a test, which plays the part of a new level start over the same saved record.
class UpgradeFixture : public ::testing::Test {
protected:
    // The event controller's queue and ready flag are static and would leak from one test into the
    // next, so they are cleared both before and after.
    UpgradeFixture() { LogEventController::ResetForTests(); }
    ~UpgradeFixture() override {
        LogEventController::ResetForTests();
        std::error_code ignored;
        // The overload with an error code reports a failed removal through its argument, since an
        // exception must not leave a destructor.
        std::filesystem::remove_all(m_folder, ignored);
    }
    static std::filesystem::path MakeTemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quellar-upgrades-XXXXXX").string();
        // mkdtemp writes the real name over the X characters in place, so the pattern has to be a
        // writable string and holds the path of the new folder afterwards.
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("mkdtemp failed");
        }
        return pattern;
    }

    /// The services of one level start: logger, states, signals, wallet, upgrades; the record loaded and
    /// the informations built from `parameters`.
    UpgradeController& Start(const UpgradeParametersContext& parameters = SaucerParameters()) {
        auto& object = m_scene.CreateObject("Services");
        auto container = std::make_unique<engine::Container>();
        container->BindInstance(object.AddComponent<Corvane::LogController>());
        container->BindInstance(object.AddComponent<Corvane::StateController>());
        container->BindInstance(object.AddComponent<SignalController>());
        auto& wallet = object.AddComponent<GameResourcesController>();
        // The wallet starts empty instead of from a save, so the amounts in the tests are exactly
        // what they added.
        wallet.SetLoadFromSave(false);
        container->BindInstance(wallet);
        auto& upgrades = object.AddComponent<UpgradeController>();
        container->BindInstance(upgrades);
        // Every service is bound before the container starts, and the bus is resolved only after
        // that.
        container->Start();
        m_wallet = &wallet;
        m_bus = &container->Resolve<engine::SignalBus>();
        // The fixture keeps the container alive for the rest of the test; m_bus points into it.
        m_containers.push_back(std::move(container));
        // The record comes first because the informations take their current step from it. It gets
        // the parameters as well, so that one missing from an older record can be added at step 0.
        upgrades.LoadPlayerData(parameters);
        upgrades.InitializeCurrentUpgradeInfos(parameters);
        return upgrades;
    }
    std::int32_t Money() const { return m_wallet->GetResource(CurrencyType::Money).Amount(); }
    // Reads the record from the disk each time, so a check sees what was really written and not
    // the controller's memory. Empty when nothing has been saved.
    static std::optional<PlayerData> Saved() { return Corvane::GameSave::Load<PlayerData>(); }
    Listener& MakeListener() { return m_scene.CreateObject("Part").AddComponent<Listener>(); }

    // The order of the members matters: the folder exists before the scope that uses it, the
    // tracker before the services that hold its address, and they go away in reverse.
    std::filesystem::path m_folder = MakeTemporaryFolder();
    engine::ScopedDataFolder m_dataFolder{m_folder};
    engine::ScopedLogCapture m_log;
    RecordingTracker m_tracker;
    engine::ScopedPlatformServices m_services{{.Tracker = &m_tracker}};
    engine::Scene m_scene;
    // Declared after the scene so that the containers are destroyed first, while the components
    // bound in them still exist.
    std::vector<std::unique_ptr<engine::Container>> m_containers;
    // Borrowed pointers, null until Start and replaced by each further Start.
    GameResourcesController* m_wallet = nullptr;
    engine::SignalBus* m_bus = nullptr;
};

TEST(UpgradeLadder, TotalsSumTheStepsUpToTheLevelAndStopAtTheEnd) {
    const UpgradeParameterContext speed = Ladder(Parameter::Speed, "Speed", {5, 1, 2});
    struct Case {
        std::int32_t Level;
        float Total;
    };
    // Level 1 gives 5 + 1 = 6 and level 2 gives 8. Below 0 nothing is summed, and past the end the
    // total stays 8; INT32_MAX would catch an overflow in a sum that counts to level + 1.
    for (const Case& c : {Case{-1, 0}, Case{0, 5}, Case{1, 6}, Case{2, 8}, Case{3, 8}, Case{INT32_MAX, 8}}) {
        EXPECT_FLOAT_EQ(TotalValueFor(speed, c.Level), c.Total) << c.Level;
    }
    // The least value is step 0 alone, the greatest is the whole ladder, and a ladder without
    // steps gives 0.
    EXPECT_FLOAT_EQ(UpgradeController::MinPossibleValue(speed), 5);
    EXPECT_FLOAT_EQ(UpgradeController::MaxPossibleValue(speed), 8);
    EXPECT_FLOAT_EQ(UpgradeController::MaxPossibleValue(Ladder(Parameter::HP, "HP", {})), 0);
}

TEST_F(UpgradeFixture, EachStepGivesItsValuesAndPastTheTopTheTotalStays) {
    UpgradeController& upgrades = Start();
    struct Case {
        std::int32_t Step;
        float Current, Next, Increment;
        bool Full;
    };
    // Step 3 is past the ladder's end, as the free steps of saucer level-ups may reach.
    const Case cases[] = {{0, 5, 6, 1, false}, {1, 6, 8, 2, false}, {2, 8, 8, 0, true}, {3, 8, 8, 0, true}};
    // Each row is checked before the upgrade at the end of the loop moves on. In row 1 the value
    // is 5 + 1 = 6, the next is 8 and the increment 2; at the top the next value equals the
    // current one.
    for (const Case& c : cases) {
        const CurrentUpgradeInfo& info = upgrades.GetUpgradeParameterInfo(Parameter::Speed);
        EXPECT_EQ(info.CurrentStep, c.Step);
        EXPECT_FLOAT_EQ(info.CurrentValue, c.Current) << c.Step;
        EXPECT_FLOAT_EQ(info.NextValue, c.Next) << c.Step;
        EXPECT_FLOAT_EQ(info.Increment, c.Increment) << c.Step;
        EXPECT_EQ(upgrades.IsFullUpgraded(Parameter::Speed), c.Full) << c.Step;
        if (c.Full) {
            // With plenty of money, the refusal can only come from the full ladder and not from
            // the price.
            m_wallet->GetResource(CurrencyType::Money).Add(1000);
            EXPECT_FALSE(upgrades.CanUpgradeParameter(Parameter::Speed));
            std::int32_t level = 0;
            // The level gate belongs to the next step, and at the top there is none to look up, so
            // the call throws instead of answering false.
            EXPECT_THROW(upgrades.IsLevelApproach(Parameter::Speed, level), std::out_of_range);
        }
        // A forced upgrade checks neither price nor top: the step goes on from 2 to 3 while the
        // total stays 8.
        upgrades.ForceUpgradeParameter(Parameter::Speed);
    }
    EXPECT_EQ(upgrades.GetUpgradeParameterInfo(Parameter::Speed).FormattedDescription(), "From 8 to 8");
}

TEST_F(UpgradeFixture, BuyingPaysTheNextStepsPriceAndWithoutEnoughSpendsNothing) {
    UpgradeController& upgrades = Start();
    // 25 covers the first step's 10 and leaves 15, which is short of the second step's 20.
    m_wallet->GetResource(CurrencyType::Money).Add(25);
    ASSERT_TRUE(upgrades.CanUpgradeParameter(Parameter::Speed));
    EXPECT_EQ(upgrades.UpgradeParameter(Parameter::Speed).CurrentStep, 1);
    EXPECT_EQ(Money(), 15);
    ASSERT_TRUE(Saved().has_value());
    // Buying writes the record at once, without a separate save.
    EXPECT_EQ(Saved()->UpgradesData.Data.at(Parameter::Speed).CurrentStep, 1);

    // The second step costs 20: refused, nothing spent, nothing changed or sent.
    EXPECT_FALSE(upgrades.CanUpgradeParameter(Parameter::Speed));
    // A refused purchase does not throw; it returns the information as it stands.
    const CurrentUpgradeInfo refused = upgrades.UpgradeParameter(Parameter::Speed);
    EXPECT_EQ(refused.CurrentStep, 1);
    EXPECT_FLOAT_EQ(refused.CurrentValue, 6);
    EXPECT_EQ(Money(), 15);
    EXPECT_EQ(Saved()->UpgradesData.Data.at(Parameter::Speed).CurrentStep, 1);
    // The tracker is not ready yet, so the event of the one successful purchase is still waiting
    // in the queue.
    EXPECT_EQ(LogEventController::QueuedTrackerActions(), 1u);
}

TEST_F(UpgradeFixture, ATwoCurrencyPriceShortOfOneCurrencySpendsNeither) {
    // Player level 4 so that only the price decides.
    PlayerData record;
    record.Level = 4;
    // The record has to be on the disk before Start, which loads it.
    Corvane::GameSave::Save(record);
    UpgradeController& upgrades = Start();
    // The price is 5 money and 3 wood. The money is enough and the wood one short, so all
    // currencies must be checked before any is taken.
    m_wallet->Add({{CurrencyType::Money, 5}, {CurrencyType::Wood, 2}});
    EXPECT_FALSE(upgrades.CanUpgradeParameter(Parameter::Capacity));
    EXPECT_EQ(upgrades.UpgradeParameter(Parameter::Capacity).CurrentStep, 0);
    EXPECT_EQ(Money(), 5);
    EXPECT_EQ(m_wallet->GetResource(CurrencyType::Wood).Amount(), 2);
    m_wallet->Add({{CurrencyType::Wood, 1}});
    EXPECT_TRUE(upgrades.CanUpgradeParameter(Parameter::Capacity));
    EXPECT_EQ(upgrades.UpgradeParameter(Parameter::Capacity).CurrentStep, 1);
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(m_wallet->GetResource(CurrencyType::Wood).Amount(), 0);
}

TEST_F(UpgradeFixture, AStepAboveThePlayersLevelCannotBeBoughtEvenWithMoney) {
    PlayerData record;
    record.Level = 3;
    Corvane::GameSave::Save(record);
    UpgradeController& upgrades = Start();
    m_wallet->Add({{CurrencyType::Money, 100}, {CurrencyType::Wood, 100}});
    std::int32_t level = 0;
    EXPECT_FALSE(upgrades.IsLevelApproach(Parameter::Capacity, level));
    // The required level is written to the argument even when the answer is no.
    EXPECT_EQ(level, 4);
    EXPECT_FALSE(upgrades.CanUpgradeParameter(Parameter::Capacity));
    EXPECT_TRUE(upgrades.CanUpgradeAny());  // Speed has no level gate
}

TEST_F(UpgradeFixture, SubscribersGetTheCurrentValueAtOnceThenChangesUntilTheirOwnerIsDestroyed) {
    UpgradeController& upgrades = Start();
    Listener& speedPart = MakeListener();
    Listener& wholePart = MakeListener();
    std::vector<float> speeds;
    std::vector<Parameter> all;
    // The callback runs inside Subscribe with the current value, so a part needs no separate first
    // read.
    upgrades.Subscribe(
        Parameter::Speed, [&](const CurrentUpgradeInfo& info) { speeds.push_back(info.CurrentValue); },
        speedPart);
    // Without a parameter the subscriber hears about all of them, starting with one call for each
    // in the configured order.
    upgrades.Subscribe([&](const CurrentUpgradeInfo& info) { all.push_back(info.Context.Type); }, wholePart);
    EXPECT_EQ(speeds, (std::vector<float>{5}));
    EXPECT_EQ(all, (std::vector<Parameter>{Parameter::Speed, Parameter::Capacity}));

    upgrades.ForceUpgradeParameter(Parameter::Capacity);  // filtered out for the speed part
    upgrades.ForceUpgradeParameter(Parameter::Speed);
    EXPECT_EQ(speeds, (std::vector<float>{5, 6}));
    // Two calls on subscribing and one for each of the two upgrades make four; the next upgrade
    // makes five.
    EXPECT_EQ(all.size(), 4u);

    // The owner passed to Subscribe bounds the subscription: once it is gone, its callback, which
    // captures references, is not called again.
    speedPart.GetObject().Destroy();
    m_scene.Step(0.016);
    upgrades.ForceUpgradeParameter(Parameter::Speed);
    EXPECT_EQ(speeds, (std::vector<float>{5, 6}));
    EXPECT_EQ(all.size(), 5u);
    wholePart.GetObject().Destroy();
    m_scene.Step(0.016);
    EXPECT_EQ(upgrades.OnParameterUpgrade().ListenerCount(), 0u);

    Listener& late = MakeListener();
    // The unknown parameter is refused without leaving a listener behind, as the count of 0
    // afterwards shows.
    EXPECT_THROW(upgrades.Subscribe(
                     Parameter::HP, [](const CurrentUpgradeInfo&) {}, late),
                 std::out_of_range);
    EXPECT_EQ(upgrades.OnParameterUpgrade().ListenerCount(), 0u);
}

TEST_F(UpgradeFixture, ModifiersScaleWhatSubscribersGetButNeverTheStoredValue) {
    UpgradeController& upgrades = Start();
    Listener& part = MakeListener();
    std::vector<float> speeds;
    upgrades.Subscribe(
        Parameter::Speed, [&](const CurrentUpgradeInfo& info) { speeds.push_back(info.CurrentValue); }, part);
    // Increments add to the modifier, which starts at 1, and each change is sent at once: 5 x 1.5
    // = 7.5. The upgrade then sends 6 x 1.5 = 9, and the decrement brings the modifier back to 1
    // and sends 6.
    upgrades.ModifyIncrement(Parameter::Speed, 0.5f);
    upgrades.ForceUpgradeParameter(Parameter::Speed);  // bought while boosted
    upgrades.ModifyDecrement(Parameter::Speed, 0.5f);
    EXPECT_EQ(speeds, (std::vector<float>{5, 7.5f, 9, 6}));
    EXPECT_FLOAT_EQ(upgrades.GetUpgradeParameterInfo(Parameter::Speed).CurrentValue, 6);

    // The modifier becomes 2, then 2 + 0.5 = 2.5, so subscribers get 6 x 2.5 = 15.
    upgrades.Modify(Parameter::Speed, 2.0f);
    upgrades.ModifyIncrement(Parameter::Speed, 0.5f);
    EXPECT_FLOAT_EQ(speeds.back(), 15);
    // The value is sent as given, without the modifier, and changes neither the stored value nor
    // the modifier.
    upgrades.SetParameter(Parameter::Speed, 42);
    EXPECT_FLOAT_EQ(speeds.back(), 42);
    EXPECT_FLOAT_EQ(upgrades.GetUpgradeParameterInfo(Parameter::Speed).CurrentValue, 6);
    EXPECT_FLOAT_EQ(upgrades.GetModifier(Parameter::Speed), 2.5f);

    // A new saucer starts from modifiers of 1.
    upgrades.InitializeCurrentUpgradeInfos(SaucerParameters());
    EXPECT_FLOAT_EQ(upgrades.GetModifier(Parameter::Speed), 1.0f);
}

TEST_F(UpgradeFixture, StepsSurviveAReloadAndAnOlderRecordGainsNewParameters) {
    {
        UpgradeParametersContext older;
        // The older configuration knows only Speed, so its record has no entry for Capacity.
        older.Parameters.push_back(SaucerParameters().Parameters[0]);
        UpgradeController& first = Start(older);
        // A fresh record is not written until something saves it.
        EXPECT_FALSE(Saved().has_value());
        first.ForceUpgradeParameter(Parameter::Speed);
        first.ForceUpgradeParameter(Parameter::Speed);
        // The first controller is gone before the second starts, so the steps can only come from
        // the saved record.
        first.GetObject().Destroy();
        m_scene.Step(0.016);
    }
    UpgradeController& second = Start();
    EXPECT_EQ(second.GetUpgradeParameterInfo(Parameter::Speed).CurrentStep, 2);
    EXPECT_FLOAT_EQ(second.GetUpgradeParameterInfo(Parameter::Speed).CurrentValue, 8);
    EXPECT_EQ(second.GetUpgradeParameterInfo(Parameter::Capacity).CurrentStep, 0);
    // A record that nobody has levelled up has player level 1 and upgrade level 0.
    EXPECT_EQ(second.GetPlayerData().Level, 1);
    EXPECT_EQ(second.GetPlayerData().UpgradeLevel, 0);
}

TEST_F(UpgradeFixture, ABrokenRecordGivesAFreshOneAndTwiceConfiguredParametersAreRefused) {
    // Nothing has been saved in the new temporary folder yet, so the directory is made before the
    // broken file is written into it.
    std::filesystem::create_directories(Corvane::GameSave::GetDirectory());
    { std::ofstream(Corvane::GameSave::GetFilePath<PlayerData>()) << "{ not json"; }
    UpgradeController& upgrades = Start();
    EXPECT_EQ(upgrades.GetUpgradeParameterInfo(Parameter::Speed).CurrentStep, 0);
    EXPECT_THROW(upgrades.GetUpgradeParameterInfo(Parameter::HP), std::out_of_range);
    // HP is not among the configured parameters, so reading and upgrading it both throw.
    EXPECT_THROW(upgrades.ForceUpgradeParameter(Parameter::HP), std::out_of_range);

    UpgradeParametersContext twice = SaucerParameters();
    twice.Parameters.push_back(Ladder(Parameter::Speed, "Speed", {1}));
    // The duplicate is found before the old informations are replaced, so a refused configuration
    // leaves the two earlier ones usable.
    EXPECT_THROW(upgrades.InitializeCurrentUpgradeInfos(twice), std::invalid_argument);
    EXPECT_EQ(upgrades.ParameterInfos().size(), 2u);  // the informations before stay
}

TEST_F(UpgradeFixture, AnalyticsCarryTheStepReachedWhenTheUpgradeWasAskedFor) {
    UpgradeController& upgrades = Start();
    upgrades.ForceUpgradeParameter(Parameter::Speed);
    upgrades.ForceUpgradeParameter(Parameter::Speed);
    upgrades.ForceUpgradeParameter(Parameter::Capacity);
    // Events wait in the queue until the tracker is ready.
    EXPECT_TRUE(m_tracker.m_events.empty());
    // The tracker becomes ready after all three: each event still names its own step.
    LogEventController::SetTrackerInitialized(true);
    // The queue is sent in the order of the upgrades. Speed is already at 2 by then, so the 1 in
    // its first event shows that the step was fixed when the upgrade was made.
    EXPECT_EQ(m_tracker.m_events,
              (std::vector<std::string>{"Upgrade:Parameter:Speed:1", "Upgrade:Parameter:Speed:2",
                                        "Upgrade:Parameter:Capacity:1"}));
}

TEST_F(UpgradeFixture, DebugCommandsRaiseEveryParameterToTheTopAndResetThemAll) {
    UpgradeController& upgrades = Start();
    Listener& part = MakeListener();
    std::vector<float> speeds;
    upgrades.Subscribe(
        Parameter::Speed, [&](const CurrentUpgradeInfo& info) { speeds.push_back(info.CurrentValue); }, part);
    // The command ignores price and level: the wallet is empty and Capacity needs player level 4,
    // yet both ladders reach their top.
    m_bus->Fire(DebugSignal{Command::UpgradeAll});
    EXPECT_TRUE(upgrades.IsFullUpgraded(Parameter::Speed));
    EXPECT_TRUE(upgrades.IsFullUpgraded(Parameter::Capacity));
    EXPECT_EQ(upgrades.GetUpgradeParameterInfo(Parameter::Speed).CurrentStep, 2);
    EXPECT_EQ(Saved()->UpgradesData.Data.at(Parameter::Capacity).CurrentStep, 1);
    EXPECT_EQ(Money(), 0);

    m_bus->Fire(DebugSignal{Command::ResetUpgrades});
    // Each step is announced by itself: 5 on subscribing, then 6 and 8, and 5 again after the
    // reset.
    EXPECT_EQ(speeds, (std::vector<float>{5, 6, 8, 5}));
    EXPECT_EQ(upgrades.GetUpgradeParameterInfo(Parameter::Capacity).CurrentStep, 0);
    EXPECT_EQ(Saved()->UpgradesData.Data.at(Parameter::Speed).CurrentStep, 0);

    // A destroyed controller hears no more commands.
    upgrades.GetObject().Destroy();
    m_scene.Step(0.016);
    // The record was saved at step 0 by the reset, so a controller still listening would show up
    // as a higher saved step.
    m_bus->Fire(DebugSignal{Command::UpgradeAll});
    EXPECT_EQ(Saved()->UpgradesData.Data.at(Parameter::Speed).CurrentStep, 0);
}

}  // namespace
}  // namespace Quellar::Scripts
