// The HUD's experience bar and saucer level, the expedition list and the level-complete panel, in the
// bundled start scene with level 1 loaded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/FieldReader.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/UI/UIController.h"
#include "game/GameResources/GameResourcesController.h"
#include "game/Levels/LevelInstaller.h"
#include "game/Levels/LevelsConfig.h"
#include "game/Levels/LevelsController.h"
#include "game/Player/PlayerController.h"
#include "game/Player/PlayerLevelController.h"
#include "game/States/StartSceneFixture.h"
#include "game/Tasks/TaskObjectiveContext.h"
#include "game/UI/Hud/MainStatePanel.h"
#include "game/UI/LevelPanels.h"
#include "game/UI/Progress/LevelBar.h"
#include "game/UI/Progress/LevelListener.h"
#include "game/UI/Tasks/BaseTaskElement.h"
#include "game/UI/WinPanel.h"
#include "game/Upgrades/UpgradeController.h"

namespace Quellar::Scripts::shelltests {
namespace {

// Plays the bundled start scene into level 1 and checks the progress widgets against the live
// controllers. A test changes the wallet, the upgrades or the saved level data, lets frames pass
// with Steps where the result is scrolled or loaded, and then reads the widget's text and fill.
// Panels are reached through the UI controller, which gives null once a panel is closed, so
// pointers into a closed panel must be fetched again. The win panel's parameterized tests build on
// the same fixture.
class ProgressFixture : public StartSceneFixture {
protected:
    void SetUp() override {
        StartUp();
        Steps(70);  // through the loading screen into level 1
        // A failed ASSERT in SetUp keeps the test body from running, so the tests may rely on a
        // loaded level.
        ASSERT_TRUE(Flow().IsInState("MainState"));
        ASSERT_NE(Levels().CurrentLevelInstaller(), nullptr);
    }
    // An error line logged at any point fails the test, even when all its own checks pass.
    void TearDown() override { EXPECT_EQ(ErrorLines(), std::vector<std::string>{}); }

    LevelsController& Levels() const { return Service<LevelsController>(); }
    Corvane::UIController& Ui() const { return Service<Corvane::UIController>(); }
    GameResourcesController& Wallet() const { return Service<GameResourcesController>(); }
    // Resolved anew on each call from the current level's container, so it needs a loaded level. A
    // reference kept across a level change would belong to the earlier one.
    UpgradeController& Upgrades() const { return Levels().LevelContainer()->Resolve<UpgradeController>(); }
    PlayerLevelController& PilotLevel() const { return *Upgrades().Player()->PlayerLevelController(); }
    template <class T>
    T* InHud() const {
        MainStatePanel* hud = Ui().GetPanel<MainStatePanel>();
        // Null means either that the HUD is not up or that it holds no such component, so callers
        // assert before use.
        return hud ? hud->GetObject().GetComponentInChildren<T>(true) : nullptr;
    }
    static void Click(engine::SceneObject& root, const std::string& path) {
        engine::SceneObject* object = root.Find(path);
        // ASSERT leaves only this helper. The calling test carries on after a missing path,
        // without the click.
        ASSERT_NE(object, nullptr) << path;
        object->GetComponent<engine::Button>()->Click();
    }
    static float FillOf(engine::SceneObject& root, const std::string& path) {
        return root.Find(path)->GetComponent<engine::RectTransform>()->AnchorMax().x;
    }
};

// ---- The experience bar ----

TEST_F(ProgressFixture, TheLevelBarShowsThePilotsExperienceTowardItsNextLevelAndItsLevel) {
    LevelBar* bar = InHud<LevelBar>();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->GetObject().ActiveInHierarchy());
    const std::int32_t level = PilotLevel().Level().Value();
    const std::int32_t required = PilotLevel().NextPlayerLevelContext().RequiredXP;
    // Guards the numbers below: with a requirement of 20 or less, adding 20 XP would already raise
    // the level and "20/required" would never show.
    ASSERT_GT(required, 20);
    EXPECT_EQ(bar->LevelText()->GetText(), std::to_string(level));

    Wallet().GetResource(CurrencyType::XP).Add(20);
    // Time for the bar to scroll to its new value before the text is read.
    Steps(60);
    EXPECT_EQ(bar->AmountText()->GetText(), "20/" + std::to_string(required));
    EXPECT_FLOAT_EQ(bar->Fill(), 20.0f / static_cast<float>(required));

    // More than the requirement fills the bar but shows the true number.
    bar->OnValueUpdate(static_cast<float>(required) * 2.0f);
    // With a requirement of 100, the direct call with 200 gives a fill of 1 and the text
    // "200/100". It goes past the wallet, which still holds 20 XP, so required - 20 more reaches
    // the requirement exactly.
    EXPECT_FLOAT_EQ(bar->Fill(), 1.0f);
    EXPECT_EQ(bar->AmountText()->GetText(), std::to_string(required * 2) + "/" + std::to_string(required));

    // Reaching the requirement raises the pilot's level, and the bar's number with it.
    Wallet().GetResource(CurrencyType::XP).Add(required - 20);
    Steps(60);
    // Meeting the requirement exactly is enough; no surplus is needed.
    ASSERT_EQ(PilotLevel().Level().Value(), level + 1);
    EXPECT_EQ(bar->LevelText()->GetText(), std::to_string(level + 1));
}

TEST_F(ProgressFixture, ASaucerLevelUpLeavesThePilotsLevelOnTheBar) {
    LevelBar* bar = InHud<LevelBar>();
    ASSERT_NE(bar, nullptr);
    // Taken before the upgrade, so that the last check compares with the pilot's level as it was.
    const std::string pilot = std::to_string(PilotLevel().Level().Value());
    // The saucer's level-up sends the same (Reach, Level, N) task signal the pilot's does.
    Upgrades().NextUpgrade();
    ASSERT_EQ(Upgrades().UpgradeLevel(), 1);
    TaskObjectiveContext reach;
    reach.Type = ObjectiveType::Reach;
    reach.EntityGroup = EntityGroup::Level;
    reach.EntityID = 7;
    reach.Amount = 1;
    // Fired by hand as well, so the bar meets a level signal with a known content whatever the
    // upgrade itself sends. A bar that took its number from such signals would change here.
    Service<engine::SignalBus>().Fire(TaskEventSignal{reach});
    Steps(5);
    EXPECT_EQ(bar->LevelText()->GetText(), pilot);
}

TEST_F(ProgressFixture, WithTheXPLevelSwitchedOffTheBarStaysInactiveAndFollowsNothing) {
    PanelsConfig panels;
    engine::ReadContext context;
    engine::ReadFields(engine::Json::parse(R"({"m_showXPLevel": false})"), panels, context);
    auto& object = m_scene->CreateObject("HiddenBar");
    auto& bar = object.AddComponent<LevelBar>();
    // This bar is made outside the HUD, so the test passes its dependencies itself, along with the
    // config that has the switch off.
    bar.Initialize(&PilotLevel(), &Wallet(), nullptr, &panels);
    EXPECT_FALSE(object.ActiveSelf());
    Wallet().GetResource(CurrencyType::XP).Add(5);
    Steps(30);
    // A fill of 0 alone could mean a scroll that has not started. A target of 0 shows that the new
    // XP never reached the scroller.
    EXPECT_FLOAT_EQ(bar.Scroller().Target(), 0.0f);
    EXPECT_FLOAT_EQ(bar.Fill(), 0.0f);
}

TEST_F(ProgressFixture, TheSaucerLevelShowsFromOneAndFollowsTheUpgrade) {
    LevelListener* listener = InHud<LevelListener>();
    ASSERT_NE(listener, nullptr);
    // The upgrade level counts from 0 and the label adds one: 0 reads "Lv 1", and after one
    // upgrade 1 reads "Lv 2".
    EXPECT_EQ(listener->LevelText()->GetText(), "Lv 1");
    ASSERT_TRUE(listener->LevelImage()->GetSprite().has_value());
    Upgrades().NextUpgrade();
    // No step in between: the label changes within the NextUpgrade call.
    EXPECT_EQ(listener->LevelText()->GetText(), "Lv 2");
}

// ---- The expedition list ----

TEST_F(ProgressFixture, TheExpeditionListShowsEachExpeditionsStateAndTheShareComplete) {
    // A pointer, because the panel is closed and shown a second time below and root then has to
    // move to the new one.
    engine::SceneObject* root = &Ui().ShowPanel<SublevelPanel>(false).GetObject();
    auto* panel = root->GetComponent<SublevelPanel>();
    std::vector<SublevelElement*> elements = panel->Elements();
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(elements[0]->Title(), "Expedition 2");  // the expedition's ID + 1
    EXPECT_EQ(elements[0]->ButtonText(), "Start");
    EXPECT_FALSE(elements[0]->Locked());
    EXPECT_EQ(elements[1]->ButtonText(), "Start");
    // The button reads "Start" on a locked expedition too, so the lock has to be checked
    // separately from the text.
    EXPECT_TRUE(elements[1]->Locked());
    // Completed expeditions, then the total.
    EXPECT_EQ(panel->ProgressText(), "0|2");
    EXPECT_FLOAT_EQ(FillOf(*root, "Window/Progress/Fill"), 0.0f);
    // Each lists the tasks its expedition requires, by their saved records.
    const std::vector<ITaskElement*> rows = elements[0]->TaskPanel().Elements();
    ASSERT_EQ(rows.size(), 3u);
    // The list hands out the task interface; the title belongs to the concrete element, hence the
    // cast.
    EXPECT_EQ(dynamic_cast<BaseTaskElement*>(rows[0])->TitleText()->GetText(), "Make hay");
    EXPECT_EQ(elements[1]->TaskPanel().Elements().size(), 1u);

    // Closing it hides it for good.
    Click(*root, "Window/Close");
    Steps(60);
    EXPECT_EQ(Ui().GetPanel<SublevelPanel>(), nullptr);

    // The first complete: it replays, the second opens, the bar is half full.
    Levels().GetSublevelData(Levels().CurrentLevel(), 1).SetState(LevelState::Complete);
    // The record changed while no panel was up, so the new panel must read it as it is built.
    // Root, panel and elements are all fetched again because the old ones belong to the closed
    // panel.
    root = &Ui().ShowPanel<SublevelPanel>(false).GetObject();
    panel = root->GetComponent<SublevelPanel>();
    elements = panel->Elements();
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(elements[0]->ButtonText(), "Replay");
    EXPECT_FALSE(elements[0]->Locked());
    EXPECT_EQ(elements[1]->ButtonText(), "Start");
    EXPECT_FALSE(elements[1]->Locked());
    EXPECT_EQ(elements[1]->Title(), "Expedition 3");
    EXPECT_EQ(panel->ProgressText(), "1|2");
    // One of two complete: 1 / 2 = 0.5.
    EXPECT_FLOAT_EQ(FillOf(*root, "Window/Progress/Fill"), 0.5f);

    // Its button starts the expedition.
    elements[1]->Button()->Button()->Click();
    Steps(120);
    EXPECT_TRUE(Flow().IsInState("SublevelState"));
    ASSERT_NE(Levels().CurrentLevelInstaller(), nullptr);
    // The scene object's name runs one behind the title: the expedition with ID 2 is listed as
    // "Expedition 3" but its object is "Expedition2".
    EXPECT_EQ(Levels().CurrentLevelInstaller()->GetObject().Name(), "Expedition2");
}

TEST_F(ProgressFixture, ALevelWithoutExpeditionsListsNoneAndClosesNormally) {
    // Level IDs count from 0.
    Levels().Data().CurrentLevelID = 2;  // the third level has no expeditions
    ASSERT_TRUE(Levels().GetSublevels().empty());
    SublevelPanel& panel = Ui().ShowPanel<SublevelPanel>(false);
    EXPECT_TRUE(panel.Elements().empty());
    EXPECT_EQ(panel.ProgressText(), "0|0");
    // With no expeditions the share would be 0 / 0. The check would fail on NaN, so the panel has
    // to treat this as an empty bar.
    EXPECT_FLOAT_EQ(FillOf(panel.GetObject(), "Window/Progress/Fill"), 0.0f);
    Click(panel.GetObject(), "Window/Close");
    Steps(60);
    EXPECT_EQ(Ui().GetPanel<SublevelPanel>(), nullptr);
}

TEST_F(ProgressFixture, TheExpeditionCompleteButtonHidesTheHudAndOpensTheWinPanelWithTheExpeditionsReward) {
    Levels().LoadSublevel(1);
    Steps(120);
    ASSERT_TRUE(Flow().IsInState("SublevelState"));
    // Shows that the HUD is up in the expedition, so that its absence after the button means
    // something.
    ASSERT_NE(Ui().GetPanel<MainStatePanel>(), nullptr);
    SublevelWinButtonPanel& panel = Ui().ShowPanel<SublevelWinButtonPanel>(false);
    ASSERT_NE(panel.CompleteButton(), nullptr);
    panel.CompleteButton()->Button()->Click();
    Steps(60);
    EXPECT_TRUE(Flow().IsInState("WinState"));
    EXPECT_EQ(Ui().GetPanel<MainStatePanel>(), nullptr);
    EXPECT_EQ(Ui().GetPanel<SublevelWinButtonPanel>(), nullptr) << "leaving the expedition hides it";
    WinPanel* win = Ui().GetPanel<WinPanel>();
    ASSERT_NE(win, nullptr);
    // The level's own reward is 100, so "5" can only come from the expedition.
    EXPECT_EQ(win->RewardText()->GetText(), "5");
}

// ---- The level-complete panel ----

struct WinCase {
    // Becomes part of the generated test's name, so it must be unique and hold only letters,
    // digits or underscores.
    const char* name;
    // When true, the rewards list below is ignored.
    bool keepLevelReward;  // the level's own reward (100 Money)
    std::vector<CurrencyWithAmount> rewards;
    // The panel shows just the first reward's amount, or "0" for an empty list, whereas money and
    // dna are what the wallet must gain in total.
    const char* shown;
    std::int32_t money;
    std::int32_t dna;
};

class WinPanelTest : public ProgressFixture, public ::testing::WithParamInterface<WinCase> {};

TEST_P(WinPanelTest, TheButtonCreditsEveryRewardOnceThenTheNextLevelLoads) {
    const WinCase& param = GetParam();
    if (!param.keepLevelReward) {
        // Has to come before the win panel opens, since the panel shows and pays what this object
        // holds.
        Levels().LevelContainer()->Resolve<LevelReward>().SetRewards(param.rewards);
    }
    Corvane::IntGameResource& money = Wallet().GetResource(CurrencyType::Money);
    Corvane::IntGameResource& dna = Wallet().GetResource(CurrencyType::DNA);
    const std::int32_t moneyBefore = money.Amount();
    const std::int32_t dnaBefore = dna.Amount();

    Levels().HideUIPanels(false);
    // Does not load the level straight away: it leads to the win state, which waits for the
    // button.
    Levels().LoadNextLevel();
    Steps(5);
    ASSERT_TRUE(Flow().IsInState("WinState"));
    WinPanel* panel = Ui().GetPanel<WinPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->RewardText()->GetText(), param.shown);
    EXPECT_EQ(money.Amount(), moneyBefore) << "nothing is paid before the button";

    engine::Button* next = panel->NextLevelButton()->Button();
    next->Click();
    next->Click();  // a second press while it hides pays nothing more
    // Calls the panel directly, past the button, so the guard against paying twice must also hold
    // in NextLevel itself.
    panel->NextLevel();
    // Checked before any step: the reward is credited during the click, not when the next level
    // loads.
    EXPECT_EQ(money.Amount(), moneyBefore + param.money);
    EXPECT_EQ(dna.Amount(), dnaBefore + param.dna);

    Steps(120);
    EXPECT_TRUE(Flow().IsInState("MainState"));
    EXPECT_EQ(Ui().GetPanel<WinPanel>(), nullptr);
    // Counted from 0, so 1 is the object named "Level2".
    EXPECT_EQ(Levels().CurrentLevel(), 1);
    ASSERT_NE(Levels().CurrentLevelInstaller(), nullptr);
    EXPECT_EQ(Levels().CurrentLevelInstaller()->GetObject().Name(), "Level2");
}

// In the last case the label shows only "5", yet the wallet must gain both 5 Money and 3 DNA.
INSTANTIATE_TEST_SUITE_P(
    WinRewards, WinPanelTest,
    ::testing::Values(
        WinCase{"TheLevelsOwn", true, {}, "100", 100, 0}, WinCase{"None", false, {}, "0", 0, 0},
        WinCase{
            "TwoOnlyTheFirstShown", false, {{CurrencyType::Money, 5}, {CurrencyType::DNA, 3}}, "5", 5, 3}),
    [](const ::testing::TestParamInfo<WinCase>& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
}  // namespace Quellar::Scripts::shelltests
