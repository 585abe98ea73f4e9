// The upgrade shop, the saucer-level purchase popup and the HUD price strip of the bundled content, over
// level 1 of the start scene with ladders and prices set per test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/di/SignalBus.h"
#include "engine/platform/AdPlacement.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/UI/UIController.h"
#include "game/Controllers/AdsController.h"
#include "game/Controllers/GameEvent.h"
#include "game/GameResources/GameResourcesController.h"
#include "game/Levels/LevelsController.h"
#include "game/States/StartSceneFixture.h"
#include "game/UI/LevelPanels.h"
#include "game/UI/Upgrades/TopUpgradeResourcesPanel.h"
#include "game/UI/Upgrades/UpgradeElement.h"
#include "game/UI/Upgrades/UpgradingAlienElement.h"
#include "game/UI/Upgrades/UpgradingAlienPanel.h"
#include "game/Upgrades/UpgradeConfig.h"
#include "game/Upgrades/UpgradeController.h"

namespace Quellar::Scripts::shelltests {
namespace {

using Costs = std::vector<CurrencyWithAmount>;

// Builds one parameter from two parallel lists: prices[i] and levels[i] describe step i. The loop
// runs over prices and reads levels without a check, so levels must be at least as long. Step 0 is
// the state the player starts in, which is why the ladders below give it an empty price.
UpgradeParameterContext Ladder(Parameter type, std::string name, std::vector<Costs> prices,
                               std::vector<std::int32_t> levels) {
    UpgradeParameterContext context;
    context.Type = type;
    context.Meta.Name = std::move(name);
    // The row fills the two places with the value now and the value after the next step.
    context.Meta.Description = "{0} > {1}";
    for (std::size_t i = 0; i < prices.size(); ++i) {
        UpgradeParameterDataContext step;
        // The values add up along the ladder: 10 at step 0, then 10 + 1 = 11 at step 1 and 12 at
        // step 2.
        step.AdditiveValue = i == 0 ? 10.0f : 1.0f;
        step.Price = prices[i];
        step.MinLevel = levels[i];
        context.DataContext.push_back(step);
    }
    return context;
}

/// Speed: two steps to buy, the first for money, wood and stone, the second for money at player level 3.
/// Capacity: one step for wheat. BeamSize: nothing to buy.
UpgradeParametersContext ShopLadders() {
    UpgradeParametersContext parameters;
    parameters.Parameters.push_back(
        Ladder(Parameter::Speed, "Speed",
               {{},
                {{CurrencyType::Money, 10}, {CurrencyType::Wood, 5}, {CurrencyType::Stone, 2}},
                {{CurrencyType::Money, 20}}},
               {0, 1, 3}));
    // Wheat is charged by this ladder alone, so a test can change what Capacity offers without
    // touching Speed.
    parameters.Parameters.push_back(
        Ladder(Parameter::Capacity, "Capacity", {{}, {{CurrencyType::Wheat, 4}}}, {0, 1}));
    // With just the starting step, this ladder is at its end from the beginning.
    parameters.Parameters.push_back(Ladder(Parameter::BeamSize, "Beam", {{}}, {0}));
    return parameters;
}

class UpgradePanels : public StartSceneFixture {
protected:
    // Starts the game and steps it until the main state is reached. The three pointers are taken
    // after that, because they come from the level's container, which the ASSERT requires to be
    // there.
    void SetUp() override {
        StartUp();
        Steps(70);
        ASSERT_TRUE(Flow().IsInState("MainState"));
        m_level = Service<LevelsController>().LevelContainer();
        ASSERT_NE(m_level, nullptr);
        m_upgrades = &m_level->Resolve<UpgradeController>();
        m_wallet = &Service<GameResourcesController>();
    }
    /// The shop's ladders instead of the saucer's.
    void UseShopLadders(std::int32_t playerLevel) {
        const UpgradeParametersContext parameters = ShopLadders();
        // The player data is loaded first, the level is then written into it, and the infos are
        // built last so that they are worked out with that level. The shop has to be opened after
        // this call to show the new ladders.
        m_upgrades->LoadPlayerData(parameters);
        m_upgrades->GetPlayerData().Level = playerLevel;
        m_upgrades->InitializeCurrentUpgradeInfos(parameters);
    }
    // Sets the amount outright and does not add to it, so a test can also lower what the player
    // holds.
    void Hold(CurrencyType type, std::int32_t amount) { m_wallet->GetResource(type).Set(amount); }
    std::int32_t Held(CurrencyType type) const { return m_wallet->GetResource(type).Amount(); }
    UpgradesPanel& ShowShop() {
        return Service<Corvane::UIController>().ShowPanel<UpgradesPanel>(false, nullptr, 0, m_level);
    }
    // Finds a part of a row by its path. A missing part throws with the path in the message, so a
    // renamed object in the content shows up as a readable failure and not as a null pointer.
    static engine::SceneObject& Part(UpgradeElement& row, const char* path) {
        engine::SceneObject* found = row.GetObject().Find(path);
        if (!found) {
            throw std::logic_error(std::string("no row part ") + path);
        }
        return *found;
    }
    static std::string TextOf(engine::SceneObject& object) {
        // The result is used without a check, so the object must carry a Text itself or have one
        // below it.
        return object.GetComponentInChildren<engine::Text>(true)->GetText();
    }
    static std::string CostText(UpgradeElement& row, const char* path) {
        // The path names the cost entry; the number stands on its child called Amount.
        return TextOf(*Part(row, path).Find("Amount"));
    }
    static void ClickBuy(UpgradeElement& row) {
        // Presses the row's real button, so the link from the button to the purchase is tested as
        // well. Some tests call Buy or Upgrade on the row to go past the button.
        Part(row, "Body/Upgrade").GetComponent<engine::Button>()->Click();
    }
    // The step the player stands on: 0 means nothing bought, 1 means the first purchase is made.
    std::int32_t Step(Parameter parameter) const {
        return m_upgrades->GetUpgradeParameterInfo(parameter).CurrentStep;
    }

    // These are set in SetUp and point to objects that the fixture does not own.
    engine::Container* m_level = nullptr;
    UpgradeController* m_upgrades = nullptr;
    GameResourcesController* m_wallet = nullptr;
};

TEST_F(UpgradePanels, TheShopShowsEachParameterWithItsNextPriceAndTheStripTheHoldingsOfEveryNeededCurrency) {
    // Level 1 is enough for the first step of Speed and of Capacity, so neither row is held back
    // by its level.
    UseShopLadders(1);
    Hold(CurrencyType::Money, 37);
    Hold(CurrencyType::Wood, 1);
    Hold(CurrencyType::Stone, 0);
    // The strip writes this amount in full as 1500, unlike the saucer popup, which shortens
    // amounts from 1000 up.
    Hold(CurrencyType::Wheat, 1500);
    UpgradesPanel& shop = ShowShop();
    const std::vector<UpgradeElement*> rows = shop.Rows();
    ASSERT_EQ(rows.size(), 3u);
    // The rows come in the order in which ShopLadders adds the parameters. The other tests rely on
    // this when they take row 0 for Speed and row 1 for Capacity.
    EXPECT_EQ(rows[0]->Type(), Parameter::Speed);
    EXPECT_EQ(rows[1]->Type(), Parameter::Capacity);
    EXPECT_EQ(rows[2]->Type(), Parameter::BeamSize);

    // Three currencies: the first on the main label, the other two on the optional ones.
    UpgradeElement& speed = *rows[0];
    EXPECT_EQ(TextOf(Part(speed, "Body/Name")), "Speed");
    EXPECT_EQ(TextOf(Part(speed, "Body/Level")), "Lv. 1");
    // Speed stands on step 0 with 10, and the next step adds 1.
    EXPECT_EQ(TextOf(Part(speed, "Body/Description")), "10 > 11");
    EXPECT_EQ(CostText(speed, "Body/Upgrade/MainCost"), "10");
    EXPECT_TRUE(Part(speed, "Body/Upgrade/OptionalCosts").ActiveSelf());
    EXPECT_EQ(CostText(speed, "Body/Upgrade/OptionalCosts/Cost0"), "5");
    EXPECT_EQ(CostText(speed, "Body/Upgrade/OptionalCosts/Cost1"), "2");
    EXPECT_TRUE(Part(speed, "Body/Upgrade/OptionalCosts/Cost1").ActiveSelf());
    // A single currency leaves the optional labels off.
    EXPECT_FALSE(Part(*rows[1], "Body/Upgrade/OptionalCosts").ActiveSelf());
    // Nothing left to buy: no description, no price, no button of either kind.
    EXPECT_EQ(TextOf(Part(*rows[2], "Body/Description")), "");
    EXPECT_FALSE(Part(*rows[2], "Body/Upgrade").ActiveSelf());
    EXPECT_FALSE(Part(*rows[2], "Body/Ad").ActiveSelf());

    // Each currency once, in the order first met, with what the player holds.
    EXPECT_EQ(shop.StripCurrencies(), (std::vector<CurrencyType>{CurrencyType::Money, CurrencyType::Wood,
                                                                 CurrencyType::Stone, CurrencyType::Wheat}));
    const std::vector<CostElement*> strip = shop.StripElements();
    // The strip has five elements for the four currencies. The spare one is switched off rather
    // than removed, so the size of this list is not the number of currencies on show.
    ASSERT_EQ(strip.size(), 5u);
    EXPECT_EQ(strip[0]->TextField()->GetText(), "37");
    EXPECT_EQ(strip[3]->TextField()->GetText(), "1500");
    EXPECT_FALSE(strip[4]->GetObject().ActiveSelf());
    EXPECT_TRUE(ErrorLines().empty()) << ::testing::PrintToString(ErrorLines());
}

struct OfferCase {
    // Printed with each failed check, so that the output tells which case it belongs to.
    const char* Name;
    std::int32_t PlayerLevel;
    std::int32_t Money;
    bool Upgrade;
    bool Ad;
    bool Marker;
};

// Goes through the states of the Capacity row first, then puts Speed in front of a step whose
// level the player has not reached.
TEST_F(UpgradePanels, ARowOffersTheUpgradeTheAdOrTheLevelItWaitsFor) {
    // Capacity's step needs player level 1 and 4 wheat; Speed's second step needs level 3.
    const OfferCase cases[] = {
        {"affordable", 1, 50, true, false, false},
        {"short of money", 1, 0, false, true, false},
    };
    for (const OfferCase& c : cases) {
        // Each turn loads the ladders anew, so no step carries over from the case before.
        UseShopLadders(c.PlayerLevel);
        Hold(CurrencyType::Wheat, c.Money);
        UpgradesPanel& shop = ShowShop();
        UpgradeElement& capacity = *shop.Rows()[1];
        // The upgrade button and the ad button take turns: with the price covered the first is
        // shown and can be pressed, otherwise the ad stands in for it.
        EXPECT_EQ(Part(capacity, "Body/Upgrade").ActiveSelf(), c.Upgrade) << c.Name;
        EXPECT_EQ(Part(capacity, "Body/Upgrade").GetComponent<engine::Button>()->IsInteractable(), c.Upgrade)
            << c.Name;
        EXPECT_EQ(Part(capacity, "Body/Ad").ActiveSelf(), c.Ad) << c.Name;
        EXPECT_EQ(Part(capacity, "Body/LevelMarker").ActiveSelf(), c.Marker) << c.Name;
        // The shop is hidden and the scene stepped, so the next case opens it afresh with its own
        // ladders and amounts.
        Service<Corvane::UIController>().HidePanel<UpgradesPanel>(false);
        Steps(2);
    }
    // Below the next step's level: the marker names the level, the buttons stay as they were.
    UseShopLadders(1);
    // The step is written straight into the player data, so no purchase is needed to get there.
    // The infos have to be built again afterwards to follow it. The next step is then step 2,
    // which asks for level 3 while the player is at level 1.
    m_upgrades->GetPlayerData().UpgradesData.Data[Parameter::Speed].CurrentStep = 1;
    m_upgrades->InitializeCurrentUpgradeInfos(ShopLadders());
    // 100 covers the price of 20, so the level is the one thing the player lacks.
    Hold(CurrencyType::Money, 100);
    UpgradeElement& speed = *ShowShop().Rows()[0];
    EXPECT_TRUE(Part(speed, "Body/LevelMarker").ActiveSelf());
    EXPECT_EQ(TextOf(Part(speed, "Body/LevelMarker")), "Needs\nlevel 3");
    EXPECT_TRUE(Part(speed, "Body/Upgrade").ActiveSelf());
}

TEST_F(UpgradePanels, OnePaymentBuysOneStepHoweverOftenTheButtonIsPressed) {
    // Player level 5 is above every level the ladder asks for, so only the wallet and the ladder's
    // end can stop a purchase here.
    UseShopLadders(5);
    Hold(CurrencyType::Money, 100);
    Hold(CurrencyType::Wood, 100);
    Hold(CurrencyType::Stone, 100);
    UpgradeElement& speed = *ShowShop().Rows()[0];
    int raised = 0;
    auto counting = speed.OnUpgradeEvent().Subscribe([&raised] { ++raised; });
    // Two clicks in one frame: one step, one payment.
    ClickBuy(speed);
    ClickBuy(speed);
    // One payment takes 10 money and 5 wood from 100 each. Had the second click counted, step 2
    // would have cost another 20 and left 70 money in the same frame.
    EXPECT_EQ(Step(Parameter::Speed), 1);
    EXPECT_EQ(Held(CurrencyType::Money), 90);
    EXPECT_EQ(Held(CurrencyType::Wood), 95);
    EXPECT_EQ(raised, 1);
    // A click in a later frame is a purchase of its own.
    Steps(1);
    ClickBuy(speed);
    EXPECT_EQ(Step(Parameter::Speed), 2);
    // 90 - 20 = 70: the second step charges money alone.
    EXPECT_EQ(Held(CurrencyType::Money), 70);
    // At the ladder's end nothing more is taken.
    Steps(1);
    // Buy is called on the row itself, so the refusal at the end of the ladder does not depend on
    // the state of the button.
    speed.Buy();
    EXPECT_EQ(Step(Parameter::Speed), 2);
    EXPECT_EQ(Held(CurrencyType::Money), 70);
    EXPECT_EQ(raised, 2);
}

TEST_F(UpgradePanels, AButtonLeftUpAtTheLevelGateBuysNothing) {
    UseShopLadders(1);
    Hold(CurrencyType::Money, 100);
    Hold(CurrencyType::Wood, 100);
    Hold(CurrencyType::Stone, 100);
    UpgradeElement& speed = *ShowShop().Rows()[0];
    // The first step is open at level 1 and costs 10 money, which leaves 90.
    ClickBuy(speed);
    ASSERT_EQ(Step(Parameter::Speed), 1);
    // The next step waits for level 3; the button stays as it was, but a press takes nothing.
    EXPECT_TRUE(Part(speed, "Body/LevelMarker").ActiveSelf());
    // The scene moves on a frame, so the next press is not refused merely for falling into the
    // same frame as the first.
    Steps(1);
    // The button is made pressable by force. The click then has to be turned down by the purchase
    // itself, and a disabled button cannot hide a missing level check.
    Part(speed, "Body/Upgrade").GetComponent<engine::Button>()->SetInteractable(true);
    ClickBuy(speed);
    EXPECT_EQ(Step(Parameter::Speed), 1);
    // 90 would have covered the price of 20, so it is the level that stopped the purchase.
    EXPECT_EQ(Held(CurrencyType::Money), 90);
}

TEST_F(UpgradePanels, TheAdRewardGrantsAStepFreeButStopsAtTheLevelGateAndTheLadderEnd) {
    UseShopLadders(1);
    // The first step costs 10 money, so an empty wallet brings up the ad button.
    Hold(CurrencyType::Money, 0);
    UpgradesPanel& shop = ShowShop();
    UpgradeElement& speed = *shop.Rows()[0];
    ASSERT_TRUE(Part(speed, "Body/Ad").ActiveSelf());
    int raised = 0;
    auto counting = speed.OnUpgradeEvent().Subscribe([&raised] { ++raised; });
    // This is the call that grants the reward: it takes the step without charging for it. It is
    // made directly here, so no ad has to run.
    speed.Upgrade();
    EXPECT_EQ(Step(Parameter::Speed), 1);
    EXPECT_EQ(Held(CurrencyType::Money), 0);
    EXPECT_EQ(raised, 1);
    // Step 2 needs player level 3: a second reward (the ad button is still up) grants nothing.
    EXPECT_TRUE(Part(speed, "Body/Ad").ActiveSelf());
    speed.Upgrade();
    EXPECT_EQ(Step(Parameter::Speed), 1);
    // Capacity's only step, then the ladder's end.
    UpgradeElement& capacity = *shop.Rows()[1];
    // The first call takes the step. The second finds nothing left and must not move past the end.
    capacity.Upgrade();
    capacity.Upgrade();
    EXPECT_EQ(Step(Parameter::Capacity), 1);
    EXPECT_FALSE(Part(capacity, "Body/Ad").ActiveSelf());
    // The counter listens to Speed alone, so it also shows that the refused second reward raised
    // no event.
    EXPECT_EQ(raised, 1);
    // The strip follows the steps taken: Capacity's wheat is no longer needed.
    EXPECT_EQ(shop.StripCurrencies(), (std::vector<CurrencyType>{CurrencyType::Money}));
}

TEST_F(UpgradePanels, TheAdButtonShowsARewardedAdWhoseRewardTakesTheStep) {
    auto& object = m_scene->CreateObject("Ads");
    auto& placement = object.AddComponent<engine::LocalAdPlacement>();
    // The times are chosen for stepping by hand: the ad loads at once, and its countdown ends
    // after Advance has passed one second.
    placement.SetFormat(engine::AdFormat::Rewarded).SetLoadSeconds(0.0f).SetCountdownSeconds(1.0f);
    auto& ads = object.AddComponent<AdsController>();
    ads.SetPlacements(&placement, nullptr).SetBehaviour(AdsController::Behaviour::AlwaysAvailable);
    // The controller is bound to the level's container before the shop opens, so it is in place
    // when the rows are made.
    m_level->BindInstance(ads);
    m_level->InjectComponent(ads);
    placement.Load();
    // The placement is moved on by hand, so the ad is loaded before the button is pressed.
    placement.Advance(0.1f);
    UseShopLadders(1);
    Hold(CurrencyType::Wheat, 0);
    UpgradeElement& capacity = *ShowShop().Rows()[1];
    ASSERT_TRUE(Part(capacity, "Body/Ad").ActiveSelf());
    Part(capacity, "Body/Ad").GetComponent<engine::Button>()->Click();
    EXPECT_TRUE(placement.IsShowing());
    // Starting the ad grants nothing. The step is taken when the countdown has run out, in the
    // Advance below.
    EXPECT_EQ(Step(Parameter::Capacity), 0);
    placement.Advance(1.0f);
    EXPECT_EQ(Step(Parameter::Capacity), 1);
    // The price of 4 wheat was not charged: the wallet was empty and stays at 0.
    EXPECT_EQ(Held(CurrencyType::Wheat), 0);
    EXPECT_FALSE(Part(capacity, "Body/Ad").ActiveSelf());
}

TEST_F(UpgradePanels, AnAmountChangeRefreshesTheRowsAndTheStrip) {
    UseShopLadders(1);
    Hold(CurrencyType::Wheat, 0);
    UpgradesPanel& shop = ShowShop();
    UpgradeElement& capacity = *shop.Rows()[1];
    ASSERT_TRUE(Part(capacity, "Body/Ad").ActiveSelf());
    // The amount changes while the shop is open, and the scene is not stepped before the checks.
    // Row and strip must therefore follow the change itself and not a later frame.
    Hold(CurrencyType::Wheat, 9);
    EXPECT_TRUE(Part(capacity, "Body/Upgrade").ActiveSelf());
    EXPECT_FALSE(Part(capacity, "Body/Ad").ActiveSelf());
    // Wheat is the fourth currency met in the ladders, after money, wood and stone.
    EXPECT_EQ(shop.StripElements()[3]->TextField()->GetText(), "9");
}

TEST_F(UpgradePanels, ClosingTheShopSendsUpgradesClosed) {
    std::vector<GameEvent> events;
    // The listener records each event sent from here on, so comparing the whole list below also
    // proves that opening the shop sends nothing and that closing it sends the event once.
    auto subscription = Service<engine::SignalBus>().Subscribe<GameEventSignal>(
        [&events](const GameEventSignal& signal) { events.push_back(signal.Context.ID); });
    UpgradesPanel& shop = ShowShop();
    // This test keeps the saucer's own ladders, so the number of rows is compared with the
    // parameters of the content.
    EXPECT_EQ(shop.Rows().size(), m_upgrades->ParameterInfos().size());
    shop.GetObject().Find("Window/Close")->GetComponent<engine::Button>()->Click();
    // The panel closes over several frames. It is gone from the controller after forty.
    Steps(40);
    EXPECT_EQ(events, (std::vector<GameEvent>{GameEvent::UpgradesClosed}));
    EXPECT_EQ(Service<Corvane::UIController>().GetPanel<UpgradesPanel>(), nullptr);
    EXPECT_TRUE(ErrorLines().empty()) << ::testing::PrintToString(ErrorLines());
}

TEST(UpgradingAlienLine, ShowsTheHeldAmountInThousandsAboveNineHundredNinetyNineWithHalvesToEven) {
    // The held amount is divided by a thousand and a half goes to the even number: 1.5 and 2.5
    // both give 2, while 3.5 gives 4. The needed amount is written in full.
    EXPECT_EQ(UpgradingAlienElement::FormatLine(1500, 2000), "2k/2000");
    EXPECT_EQ(UpgradingAlienElement::FormatLine(2500, 2000), "2k/2000");
    EXPECT_EQ(UpgradingAlienElement::FormatLine(3500, 2000), "4k/2000");
    EXPECT_EQ(UpgradingAlienElement::FormatLine(999, 2000), "999/2000");
    // 1000 is the first amount to be shortened; 999 above is still written out.
    EXPECT_EQ(UpgradingAlienElement::FormatLine(1000, 150), "1k/150");
    EXPECT_EQ(UpgradingAlienElement::FormatLine(0, 150), "0/150");
}

// Adds the saucer popup to the fixture. The price must be set before the popup is shown, since the
// popup makes its lines from the price.
class AlienPanel : public UpgradePanels {
protected:
    /// The next saucer level's price.
    void PriceNextLevel(Costs price) {
        // The reference leads into the config of the level, so the new price is written in place.
        // Entry 1 is the level that follows the player's first one.
        auto& levels = m_level->Resolve<UpgradeConfig>().Context().Data();
        ASSERT_GT(levels.size(), 1u);
        levels[1].CostList = std::move(price);
    }
    UpgradingAlienPanel& ShowAlien() {
        return Service<Corvane::UIController>().ShowPanel<UpgradingAlienPanel>(false, nullptr, 0, m_level);
    }
    // The colour tells whether a line is covered: white while it is short, green once enough is
    // held.
    static glm::vec4 ColorOf(UpgradingAlienElement& line) {
        return line.GetObject().GetComponentInChildren<engine::Text>()->Color();
    }
};

TEST_F(AlienPanel, EachLineShowsHeldOverNeededAndTheButtonWakesWhenAllAreCovered) {
    PriceNextLevel({{CurrencyType::Money, 2000}, {CurrencyType::Wood, 5}});
    Hold(CurrencyType::Money, 1500);
    Hold(CurrencyType::Wood, 9);
    UpgradingAlienPanel& panel = ShowAlien();
    const std::vector<UpgradingAlienElement*> lines = panel.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->Text(), "2k/2000");
    EXPECT_EQ(ColorOf(*lines[0]), glm::vec4(1, 1, 1, 1));
    EXPECT_EQ(lines[1]->Text(), "9/5");
    EXPECT_EQ(ColorOf(*lines[1]), glm::vec4(0, 1, 0, 1));
    // Wood is covered but money is not, and one short line is enough to keep the button asleep.
    EXPECT_FALSE(panel.UpgradeButton()->IsInteractable());
    int updates = 0;
    auto counting = lines[0]->OnResourcesUpdatedEvent().Subscribe([&updates] { ++updates; });
    Hold(CurrencyType::Money, 2500);
    // 2500 is shortened to 2k as well, so the text is the same as for 1500. Colour and button go
    // by the real amounts and not by the rounded text.
    EXPECT_EQ(lines[0]->Text(), "2k/2000");
    EXPECT_EQ(ColorOf(*lines[0]), glm::vec4(0, 1, 0, 1));
    // One change of the money raises the line's event once.
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(panel.UpgradeButton()->IsInteractable());
    EXPECT_TRUE(ErrorLines().empty()) << ::testing::PrintToString(ErrorLines());
}

TEST_F(AlienPanel, OnePaymentBuysOneLevelAndAShortWalletPaysNothing) {
    PriceNextLevel({{CurrencyType::Money, 100}, {CurrencyType::Wood, 5}});
    Hold(CurrencyType::Money, 500);
    // One piece of wood short of the 5 needed.
    Hold(CurrencyType::Wood, 4);
    UpgradingAlienPanel& panel = ShowAlien();
    int raised = 0;
    auto counting = panel.OnUpgradeEvent().Subscribe([&raised] { ++raised; });
    // Money is there, wood is not: nothing is taken, not even the money.
    EXPECT_FALSE(panel.Upgrade());
    EXPECT_EQ(Held(CurrencyType::Money), 500);
    EXPECT_EQ(raised, 0);
    Hold(CurrencyType::Wood, 50);
    // A double tap: one payment, one event; the panel takes no more.
    panel.UpgradeButton()->Click();
    // The button is woken again by force, so the second click has to be refused by the panel. The
    // direct call after it checks the same rule without the button.
    panel.UpgradeButton()->SetInteractable(true);
    panel.UpgradeButton()->Click();
    EXPECT_FALSE(panel.Upgrade());
    // 500 - 100 = 400 money and 50 - 5 = 45 wood: the price was taken once.
    EXPECT_EQ(Held(CurrencyType::Money), 400);
    EXPECT_EQ(Held(CurrencyType::Wood), 45);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(panel.IsPaid());
    EXPECT_FALSE(panel.UpgradeButton()->IsInteractable());
}

TEST_F(AlienPanel, TheHudStripShowsTheFixedPriceAndTurnsEachLineOnceItIsHeld) {
    Hold(CurrencyType::Money, 0);
    Hold(CurrencyType::Wood, 0);
    // The strip is given its price through this record, so the price does not depend on the level
    // the player has reached.
    UpgradePlayerData data;
    data.CostList = {{CurrencyType::Money, 150}, {CurrencyType::Wood, 5}};
    auto& strip =
        Service<Corvane::UIController>().ShowPanel<TopUpgradeResourcesPanel>(false, nullptr, 0, m_level);
    // The panel is shown first and filled afterwards; Initialize makes one line for each cost.
    strip.Initialize(*m_level, data);
    std::vector<TopUpgradeResourceElement*> lines = strip.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->RemainText()->GetText(), "150");
    EXPECT_EQ(lines[1]->RemainText()->GetText(), "5");
    // The plain colour is read while nothing is held and compared later, so the test does not
    // depend on the colours set in the content.
    const glm::vec4 plain = lines[0]->RemainText()->Color();
    Hold(CurrencyType::Money, 150);
    const glm::vec4 complete = lines[0]->RemainText()->Color();
    EXPECT_NE(complete, plain);
    // Money alone has reached its price, so the wood line keeps the plain colour.
    EXPECT_EQ(lines[1]->RemainText()->Color(), plain);
    // Spending it again does not turn it back.
    Hold(CurrencyType::Money, 10);
    // A line that has been completed stays so, even though 10 is below the price of 150.
    EXPECT_EQ(lines[0]->RemainText()->Color(), complete);
    // A new price replaces the lines.
    data.CostList = {{CurrencyType::Stone, 7}};
    strip.Initialize(*m_level, data);
    // A step passes before the lines are read again. The earlier pointers belong to the replaced
    // lines and must not be used, so the list is fetched anew.
    Steps(1);
    lines = strip.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->Type(), CurrencyType::Stone);
    EXPECT_TRUE(ErrorLines().empty()) << ::testing::PrintToString(ErrorLines());
}

}  // namespace
}  // namespace Quellar::Scripts::shelltests
