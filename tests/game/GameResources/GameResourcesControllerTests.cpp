// The wallet: event order, spending, task signals, game events, autosave and the saved record.
#include "game/GameResources/GameResourcesController.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/DataFolder.h"
#include "framework/Controllers/LogController.h"
#include "framework/Controllers/StateController.h"
#include "framework/Saves/GameSave.h"
#include "game/Tasks/TaskObjectiveContext.h"
#include "game/Utils/DebugSignal.h"

namespace Quellar::Scripts {
namespace {

using Costs = std::vector<CurrencyWithAmount>;

// Gives each test a private data folder, one scene and as many wallets as it starts, and collects
// what their signal buses send. Tasks, events and the tests' own marks share m_order, so one
// comparison proves the order across different sources. The member order matters: the folder
// exists before the data folder is pointed at it, and the listeners are destroyed before the
// containers and the scene they hear from.
class WalletFixture : public ::testing::Test {
protected:
    ~WalletFixture() override {
        // The overload taking an error code reports a failed removal without throwing, since an
        // exception leaving a destructor would end the whole test run.
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    static std::filesystem::path MakeTemporaryFolder() {
        // mkdtemp overwrites the six trailing X characters in place and creates the folder, so the
        // pattern has to be a writable string and the finished path is read from that same string.
        std::string pattern = (std::filesystem::temp_directory_path() / "quellar-wallet-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("mkdtemp failed");
        }
        return pattern;
    }

    /// A wallet in a container of its own, after the signal controller (unless `withSignals` is off),
    /// as the scene installer lists them; it records what it fires.
    GameResourcesController& StartWallet(bool withSignals = true, bool loadFromSave = true) {
        // A second call adds another object and container beside the first, so an earlier wallet
        // stays alive when a test starts the next one to read its save.
        auto& object = m_scene.CreateObject("Services");
        auto container = std::make_unique<engine::Container>();
        container->BindInstance(object.AddComponent<Corvane::LogController>());
        container->BindInstance(object.AddComponent<Corvane::StateController>());
        if (withSignals) {
            container->BindInstance(object.AddComponent<SignalController>());
        }
        auto& wallet = object.AddComponent<GameResourcesController>();
        // The choice is made before the container starts, because tests read the loaded amounts as
        // soon as this function returns.
        wallet.SetLoadFromSave(loadFromSave);
        container->BindInstance(wallet);
        container->Start();
        if (withSignals) {
            // m_bus follows the latest wallet started with signals. Without them there is nothing
            // to resolve, and it keeps its former value, null at first.
            m_bus = &container->Resolve<engine::SignalBus>();
            m_listeners.push_back(m_bus->Subscribe<TaskEventSignal>([this](const TaskEventSignal& signal) {
                m_tasks.push_back(signal.Context);
                m_order.push_back("task");
            }));
            m_listeners.push_back(m_bus->Subscribe<GameEventSignal>([this](const GameEventSignal& signal) {
                m_events.push_back(signal.Context.ID);
                m_order.push_back("event");
            }));
        }
        m_containers.push_back(std::move(container));
        return wallet;
    }
    static bool SaveExists() {
        return std::filesystem::exists(Corvane::GameSave::GetFilePath<CurrenciesData>());
    }
    static std::int32_t SavedAmount(const std::string& name) {
        // Reads the record from disk and not from the wallet, so it shows what a restart would
        // find. No readable save or a missing name gives -1, which keeps "not written" apart from
        // a saved 0.
        std::optional<CurrenciesData> saved = Corvane::GameSave::Load<CurrenciesData>();
        if (!saved || !saved->Currencies.contains(name)) {
            return -1;
        }
        return saved->Currencies.at(name);
    }

    std::filesystem::path m_folder = MakeTemporaryFolder();
    engine::ScopedDataFolder m_dataFolder{m_folder};
    engine::ScopedLogCapture m_log;
    engine::Scene m_scene;
    std::vector<std::unique_ptr<engine::Container>> m_containers;
    engine::SignalBus* m_bus = nullptr;
    std::vector<engine::Subscription> m_listeners;
    std::vector<TaskObjectiveContext> m_tasks;
    std::vector<GameEvent> m_events;
    std::vector<std::string> m_order;
};

TEST_F(WalletFixture, EveryCurrencyStartsAtZeroAndTheListsFollowTheEnum) {
    GameResourcesController& wallet = StartWallet();
    EXPECT_EQ(wallet.Currencies().size(), 13u);
    for (Corvane::IntGameResource* resource : wallet.Currencies()) {
        EXPECT_EQ(resource->Amount(), 0);
    }
    // One fewer than the wallet holds: Reserved, number 0, has a resource but is left out of this
    // list, which therefore begins with Money, number 1.
    const std::vector<CurrencyType> types = GameResourcesController::GetCurrencies();
    ASSERT_EQ(types.size(), 12u);
    EXPECT_EQ(types.front(), CurrencyType::Money);
    EXPECT_EQ(types.back(), CurrencyType::Bomb);
    EXPECT_EQ(wallet.GetTypeOf(wallet.GetResource(CurrencyType::Wheat)), CurrencyType::Wheat);
    Corvane::IntGameResource stranger;
    EXPECT_FALSE(wallet.GetTypeOf(stranger).has_value());
    EXPECT_EQ(wallet.GetResourceByEntityID(3), &wallet.GetResource(CurrencyType::DNA));
    // Ids outside the enum answer nothing instead of reading past the table.
    for (int id : {-1, 13, 1000}) {
        EXPECT_EQ(wallet.GetResourceByEntityID(id), nullptr) << id;
    }
    // 13 is the first number past the enum's 0 to 12. This lookup returns a reference and cannot
    // answer null as the one by entity id does, so it throws.
    EXPECT_THROW(wallet.GetResource(static_cast<CurrencyType>(13)), std::out_of_range);
    // Starting a wallet and reading from it writes no file; a save needs a change or a request.
    EXPECT_FALSE(SaveExists());
}

TEST_F(WalletFixture, SpendingMoneyChangesFirstThenSavesTellsAndSignalsThenSendsMoneySpend) {
    GameResourcesController& wallet = StartWallet();
    Corvane::IntGameResource& money = wallet.GetResource(CurrencyType::Money);
    money.Add(100);
    ASSERT_EQ(m_tasks.size(), 1u);
    EXPECT_TRUE(m_events.empty());  // adding money sends no game event

    std::vector<std::int32_t> seenByChange;
    auto changed = wallet.OnAmountChanged().Subscribe([&](const GameResourcesController::Args& args) {
        seenByChange.push_back(args.Resource.Amount());
        EXPECT_EQ(SavedAmount("Money"), 70);  // written before the listeners hear of it
        m_order.push_back("changed");
    });
    auto gets =
        money.SubscribeAmountGets([&](const GameResourcesController::Args&) { m_order.push_back("gets"); });
    // The opening Add has already left a task mark, so the records are emptied to hold the spend
    // alone.
    m_order.clear();
    m_tasks.clear();
    ASSERT_TRUE(wallet.TrySpend({{CurrencyType::Money, 30}}));

    EXPECT_EQ(money.Amount(), 70);
    EXPECT_EQ(seenByChange, std::vector<std::int32_t>{70});
    ASSERT_EQ(m_tasks.size(), 1u);
    EXPECT_EQ(m_tasks[0].Type, ObjectiveType::Collect);
    EXPECT_EQ(m_tasks[0].EntityGroup, EntityGroup::Currency);
    EXPECT_EQ(m_tasks[0].EntityID, 1);
    // The signal carries the signed change, 70 - 100 = -30, so a task that collects money can tell
    // a loss from a gain.
    EXPECT_FLOAT_EQ(m_tasks[0].Amount, -30.0f);
    EXPECT_EQ(m_tasks[0].ProgressSettings.ProgressFormat, ProgressSettings::Default().ProgressFormat);
    EXPECT_EQ(m_events, std::vector<GameEvent>{GameEvent::MoneySpend});
    // The change handler is a change listener, so it runs before the take's own listeners.
    EXPECT_EQ(m_order, (std::vector<std::string>{"changed", "task", "event", "gets"}));
}

TEST_F(WalletFixture, ASetFiresTheDifferenceAndNoMoneySpend) {
    GameResourcesController& wallet = StartWallet();
    wallet.GetResource(CurrencyType::Money).Add(50);
    m_tasks.clear();
    // Going from 50 to 20 gives the same -30 as spending 30 would, yet no MoneySpend follows: the
    // event belongs to a take, not to a falling amount.
    wallet.GetResource(CurrencyType::Money).Set(20);
    ASSERT_EQ(m_tasks.size(), 1u);
    EXPECT_FLOAT_EQ(m_tasks[0].Amount, -30.0f);
    EXPECT_TRUE(m_events.empty());
}

TEST_F(WalletFixture, EveryChangeOfEveryCurrencyFiresOneTaskSignalWithItsChange) {
    GameResourcesController& wallet = StartWallet();
    wallet.Add({{CurrencyType::Wood, 5}, {CurrencyType::Wheat, 7}, {CurrencyType::Wood, -2}});
    wallet.GetResource(CurrencyType::Reserved).Add(0);
    // Three entries plus the zero add make four signals: the two Wood entries are not merged into
    // one of 3, and a change of 0 is still announced.
    ASSERT_EQ(m_tasks.size(), 4u);
    EXPECT_EQ(m_tasks[0].EntityID, static_cast<int>(CurrencyType::Wood));
    EXPECT_FLOAT_EQ(m_tasks[0].Amount, 5.0f);
    EXPECT_EQ(m_tasks[1].EntityID, static_cast<int>(CurrencyType::Wheat));
    EXPECT_FLOAT_EQ(m_tasks[2].Amount, -2.0f);  // a negative add is allowed and lowers the amount
    EXPECT_EQ(m_tasks[3].EntityID, 0);
    EXPECT_FLOAT_EQ(m_tasks[3].Amount, 0.0f);
    EXPECT_EQ(wallet.GetResource(CurrencyType::Wood).Amount(), 3);
}

// One row of the spending table; the expected answer holds for both the question and the spend, so
// the two cannot drift apart.
struct SpendCase {
    const char* name;
    Costs costs;
    bool enough;
};

TEST_F(WalletFixture, IsEnoughAndTrySpendTestTheSumPerCurrencyAndRefuseNegativeCosts) {
    GameResourcesController& wallet = StartWallet();
    wallet.Add({{CurrencyType::Money, 100}, {CurrencyType::Stone, 10}});
    // The wallet holds 100 Money and 10 Stone in each row. 60 + 40 just fits, while 60 + 41 = 101
    // fails although either part alone would pass, so testing entry by entry is not enough.
    const std::vector<SpendCase> cases = {
        {"empty list", {}, true},
        {"exactly all", {{CurrencyType::Money, 100}, {CurrencyType::Stone, 10}}, true},
        {"one short", {{CurrencyType::Stone, 11}}, false},
        {"a currency listed twice within the amount",
         {{CurrencyType::Money, 60}, {CurrencyType::Money, 40}},
         true},
        {"a currency listed twice beyond the amount",
         {{CurrencyType::Money, 60}, {CurrencyType::Money, 41}},
         false},
        {"a negative cost", {{CurrencyType::Money, -50}}, false},
        {"a negative cost beside a good one", {{CurrencyType::Stone, 5}, {CurrencyType::Money, -50}}, false},
        {"a currency outside the enum", {{static_cast<CurrencyType>(40), 1}}, false},
    };
    for (const SpendCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(wallet.IsEnough(c.costs), c.enough);
        m_tasks.clear();
        m_events.clear();
        EXPECT_EQ(wallet.TrySpend(c.costs), c.enough);
        if (c.enough) {
            // A successful spend signals once per entry, so the row with Money listed twice
            // expects two signals and the empty list none.
            EXPECT_EQ(m_tasks.size(), c.costs.size());
            wallet.Add(c.costs);  // put it back for the next case
        } else {
            EXPECT_TRUE(m_tasks.empty());  // a refused spend changes nothing
            EXPECT_TRUE(m_events.empty());
        }
        EXPECT_EQ(wallet.GetResource(CurrencyType::Money).Amount(), 100);
        // In the row with Stone 5 beside Money -50, Stone must still be 10: the whole list is
        // judged before anything is taken, so a bad later entry leaves no half-finished spend.
        EXPECT_EQ(wallet.GetResource(CurrencyType::Stone).Amount(), 10);
    }
}

TEST_F(WalletFixture, TheSavedAmountsComeBackInTheNextWalletAndLoadingCanBeTurnedOff) {
    {
        // The inner scope ends only the reference. The first wallet lives on in the scene, and the
        // second gets its amounts from the file, where Money is 120 - 20 = 100.
        GameResourcesController& first = StartWallet();
        first.Add({{CurrencyType::Money, 120}, {CurrencyType::Gear, 3}});
        ASSERT_TRUE(first.TrySpend({{CurrencyType::Money, 20}}));
    }
    GameResourcesController& second = StartWallet();
    EXPECT_EQ(second.GetResource(CurrencyType::Money).Amount(), 100);
    EXPECT_EQ(second.GetResource(CurrencyType::Gear).Amount(), 3);
    EXPECT_EQ(second.GetResource(CurrencyType::Bomb).Amount(), 0);
    // The loaded resources are new ones and carry the wallet's listeners.
    m_tasks.clear();
    second.GetResource(CurrencyType::Gear).Add(1);
    EXPECT_EQ(m_tasks.size(), 1u);

    // The file still holds 100 Money at this point, so a zero here proves that loading was skipped
    // and not that the save was empty.
    GameResourcesController& fresh = StartWallet(true, false);
    EXPECT_EQ(fresh.GetResource(CurrencyType::Money).Amount(), 0);
}

TEST_F(WalletFixture, AnUnknownSavedCurrencyIsDroppedWithALineAndTheRestLoads) {
    // No wallet has saved yet, so the folder is created by hand. The unnamed stream closes at the
    // end of its statement, which leaves the file complete before the wallet reads it.
    std::filesystem::create_directories(Corvane::GameSave::GetDirectory());
    std::ofstream(Corvane::GameSave::GetFilePath<CurrenciesData>())
        << R"({"$type": "Quellar::Scripts::CurrenciesData", "Currencies": {"Money": 42, "Diamond": 9, "Wood": 4}})";
    GameResourcesController& wallet = StartWallet();
    EXPECT_EQ(wallet.GetResource(CurrencyType::Money).Amount(), 42);
    EXPECT_EQ(wallet.GetResource(CurrencyType::Wood).Amount(), 4);
    EXPECT_TRUE(m_log.Contains("unknown currency 'Diamond'"));
    EXPECT_EQ(wallet.Currencies().size(), 13u);
}

TEST_F(WalletFixture, ABrokenSaveStartsEveryCurrencyAtZero) {
    std::filesystem::create_directories(Corvane::GameSave::GetDirectory());
    std::ofstream(Corvane::GameSave::GetFilePath<CurrenciesData>()) << "{not json";
    GameResourcesController& wallet = StartWallet();
    EXPECT_EQ(wallet.GetResource(CurrencyType::Money).Amount(), 0);
    EXPECT_TRUE(m_log.Contains("Save parse error"));
}

TEST_F(WalletFixture, AHeldBackCurrencySavesNothingUntilAnotherChangeSavesAllAmounts) {
    GameResourcesController& wallet = StartWallet();
    // This switch works per currency, unlike SetAutoSave with a capital S, which turns saving on
    // change on or off for the whole wallet.
    wallet.SetAutosave(CurrencyType::XP, false);
    for (int i = 0; i < 50; ++i) {
        wallet.GetResource(CurrencyType::XP).Add(1);
    }
    EXPECT_FALSE(SaveExists());
    EXPECT_EQ(m_tasks.size(), 50u);  // held back from saving, not from signalling
    // The record is written as a whole, so saving because of Corn also brings the 50 XP to disk
    // that had been waiting in memory.
    wallet.GetResource(CurrencyType::Corn).Add(2);
    EXPECT_EQ(SavedAmount("XP"), 50);
    EXPECT_EQ(SavedAmount("Corn"), 2);

    wallet.SetAutosave(CurrencyType::XP, true);
    wallet.GetResource(CurrencyType::XP).Add(1);
    EXPECT_EQ(SavedAmount("XP"), 51);
}

TEST_F(WalletFixture, AutosaveOffWritesOnlyOnSaveAndTurningItOnWritesAtOnce) {
    GameResourcesController& wallet = StartWallet();
    wallet.SetAutoSave(false);
    wallet.GetResource(CurrencyType::Steel).Add(8);
    EXPECT_FALSE(SaveExists());
    wallet.Save();
    EXPECT_EQ(SavedAmount("Steel"), 8);
    // Memory now holds 9 and the file 8; this gap lets the next step show that switching autosave
    // on writes without waiting for another change.
    wallet.GetResource(CurrencyType::Steel).Add(1);
    EXPECT_EQ(SavedAmount("Steel"), 8);
    wallet.SetAutoSave(true);
    EXPECT_TRUE(wallet.AutoSave());
    EXPECT_EQ(SavedAmount("Steel"), 9);
}

TEST_F(WalletFixture, DebugCommandsAddToEveryCurrencyOrResetThemAndOthersAreIgnored) {
    GameResourcesController& wallet = StartWallet();
    m_bus->Fire(DebugSignal{Command::AddResources});
    for (Corvane::IntGameResource* resource : wallet.Currencies()) {
        EXPECT_EQ(resource->Amount(), 10000);  // Reserved too
    }
    EXPECT_EQ(m_tasks.size(), 13u);
    // A command the wallet does not handle has to leave the amounts at 10000, so the zeros checked
    // afterwards can only come from the reset.
    m_bus->Fire(DebugSignal{Command::NextLevel});
    EXPECT_EQ(wallet.GetResource(CurrencyType::Money).Amount(), 10000);
    m_bus->Fire(DebugSignal{Command::ResetResources});
    for (Corvane::IntGameResource* resource : wallet.Currencies()) {
        EXPECT_EQ(resource->Amount(), 0);
    }
    EXPECT_EQ(SavedAmount("Bomb"), 0);

    // A destroyed wallet hears no more commands.
    wallet.GetObject().Destroy();
    // The subscriber count is read after one scene step, by which time the destroyed wallet must
    // have dropped its debug subscription.
    m_scene.Step(0.016);
    EXPECT_EQ(m_bus->SubscriberCount<DebugSignal>(), 0u);
}

TEST_F(WalletFixture, WithoutSignalsTheWalletStillCountsAndSaves) {
    GameResourcesController& wallet = StartWallet(false);
    wallet.SetLogAmount(true);
    // The extra parentheses keep the comma expression one macro argument. Its left side adds 5,
    // and the right side spends them and supplies the tested result.
    ASSERT_TRUE((wallet.Add({{CurrencyType::Money, 5}}), wallet.TrySpend({{CurrencyType::Money, 5}})));
    EXPECT_EQ(SavedAmount("Money"), 0);
    EXPECT_TRUE(m_log.Contains("[Money] Amount: 0"));
}

}  // namespace
}  // namespace Quellar::Scripts
