// Loot crates and their items, level gates and the upgrading alien of the bundled templates, placed in
// level 1 of the start scene away from the saucer and told of the saucer by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "framework/UI/UIController.h"
#include "game/GameResources/GameResourcesController.h"
#include "game/Levels/LevelInstaller.h"
#include "game/Levels/LevelsController.h"
#include "game/Objects/DefaultDestroyObject.h"
#include "game/Objects/LootCrate.h"
#include "game/Objects/LootItem.h"
#include "game/Objects/MatchLevelObject.h"
#include "game/Objects/UpgradingAlien.h"
#include "game/Player/MoveAnimations.h"
#include "game/Player/PlayerController.h"
#include "game/Player/PlayerMovement.h"
#include "game/States/StartSceneFixture.h"
#include "game/UI/PlayerPanel.h"
#include "game/UI/Upgrades/UpgradingAlienPanel.h"
#include "game/UI/WorldPanels/DestroyProgressPanel.h"
#include "game/Upgrades/UpgradeConfig.h"
#include "game/Upgrades/UpgradeController.h"

namespace Quellar::Scripts::shelltests {
namespace {

// Fixture that starts the real start scene, waits for the main state and keeps the level's
// container and upgrade controller at hand. Tests place a template in the level with Place, then
// call OnPlayerEnter, OnPlayerStay and OnPlayerExit themselves. Steps moves the frames on between
// those calls, so timers, flights and cutscenes run as they do in play.
class WorldPieces : public StartSceneFixture {
protected:
    void SetUp() override {
        StartUp();
        // Frames enough to reach the main state, a little over a second at the 60 per second that
        // StayOver assumes.
        Steps(70);
        ASSERT_TRUE(Flow().IsInState("MainState"));
        m_level = Service<LevelsController>().LevelContainer();
        ASSERT_NE(m_level, nullptr);
        m_upgrades = &m_level->Resolve<UpgradeController>();
        ASSERT_NE(m_upgrades->Player(), nullptr);
    }
    /// An instance of `address` in the level, far from the saucer so that only the test tells it of it.
    template <class T>
    T& Place(const char* address, glm::vec3 position = {40.0f, 0.0f, 40.0f}) {
        auto& tpl = m_assets->Load<engine::ObjectTemplate>(address);
        engine::SceneObject* level = &Service<LevelsController>().CurrentLevelInstaller()->GetObject();
        // Created with the level's own container and parented under the level's object, so the
        // instance gets the level's services and goes away when the level is unloaded.
        engine::SceneObject& object =
            engine::Instantiate(tpl, *m_level, *m_scene, level, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        T* component = object.GetComponent<T>();
        if (!component) {
            // The function returns a reference and has no null to give back, so a template lacking
            // the component ends the test with the address in the message.
            throw std::logic_error(std::string("no component on ") + address);
        }
        return *component;
    }
    // Requires a living saucer. SetUp asserts that there is one, and a test that destroys it must
    // not call this afterwards.
    PlayerController& Player() const { return *m_upgrades->Player(); }
    std::int32_t Held(CurrencyType type) const {
        return Service<GameResourcesController>().GetResource(type).Amount();
    }
    void Hold(CurrencyType type, std::int32_t amount) {
        Service<GameResourcesController>().GetResource(type).Set(amount);
    }
    std::string Status() const {
        // The placeholder keeps a missing panel apart from an empty status, so a check for ""
        // fails when there is no panel at all.
        return Player().Panel() ? Player().Panel()->StatusText() : std::string("<no panel>");
    }
    bool HasControl() const {
        const auto* movement = Player().GetObject().GetComponentInChildren<PlayerMovement>(true);
        return movement && movement->HasState(PlayerMovement::State::Active);
    }
    /// `seconds` of frames in which the saucer stays over `area`.
    template <class Area>
    void StayOver(Area& area, float seconds) {
        // Adding 0.5 rounds to the nearest frame, so a product that lands just under a whole
        // number does not lose one. For 0.45 seconds, 27 + 0.5 is cut to 27 frames.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) {
            Steps(1);
            area.OnPlayerStay(Player());
        }
    }

    // Belongs to the level loaded at SetUp. After another level is loaded, this and m_upgrades
    // have to be fetched again.
    engine::Container* m_level = nullptr;
    UpgradeController* m_upgrades = nullptr;
};

TEST_F(WorldPieces, ACrateOpensAfterItsTimeOverItAndLeavingRestartsTheCount) {
    LootCrate& crate = Place<LootCrate>("templates/loot_crate");
    std::vector<ISpawnableLoot::State> states;
    auto subscription =
        crate.CurrentState().Subscribe([&states](ISpawnableLoot::State s) { states.push_back(s); });
    crate.OnPlayerEnter(Player());
    ASSERT_NE(crate.ProgressPanel(), nullptr);
    StayOver(crate, 0.6f);
    // The tolerance is slightly more than one frame, which is about 0.017 seconds.
    EXPECT_NEAR(crate.Timer(), 0.6f, 0.02f);
    crate.OnPlayerExit(Player());
    EXPECT_EQ(crate.ProgressPanel(), nullptr);
    crate.OnPlayerEnter(Player());
    EXPECT_EQ(crate.Timer(), 0.0f);
    StayOver(crate, 0.6f);
    // Proves the restart: the two stays add up to 1.2 seconds, yet the crate is still shut. The
    // next 0.45 brings the second visit alone to 1.05 seconds, and the crate opens.
    EXPECT_EQ(crate.CurrentState().Value(), ISpawnableLoot::State::None);
    StayOver(crate, 0.45f);
    EXPECT_EQ(crate.CurrentState().Value(), ISpawnableLoot::State::Looted);
    // Subscribing reports the current value at once, which is the None in front. Looted follows a
    // single time.
    EXPECT_EQ(states, (std::vector<ISpawnableLoot::State>{ISpawnableLoot::State::None,
                                                          ISpawnableLoot::State::Looted}));
    EXPECT_FALSE(crate.GetObject().GetComponent<engine::Collider>()->Enabled());
    EXPECT_EQ(crate.ProgressPanel(), nullptr);
    ASSERT_EQ(crate.Items().size(), 2u);

    // Touched in the air, an item is not picked; once landed, the next touch picks it.
    LootItem& coins = *crate.Items()[0];
    // Picking ends with the item destroyed, so its end is checked through a Ref, which then reads
    // null. The plain reference must not be used by then.
    const engine::Ref<LootItem> coinsRef(&coins);
    EXPECT_EQ(coins.Reward().Type, CurrencyType::Money);
    EXPECT_FALSE(coins.IsActive());
    const std::int32_t before = Held(CurrencyType::Money);
    coins.OnPlayerEnter(Player());
    EXPECT_FALSE(coins.IsPicked());
    // Just over a second of frames for the item to land and become active.
    Steps(65);
    EXPECT_TRUE(coins.IsActive());
    coins.OnPlayerStay(Player());
    EXPECT_TRUE(coins.IsPicked());
    // The pick is marked at once, but the money arrives some frames later, so the balance is still
    // unchanged here.
    EXPECT_EQ(Held(CurrencyType::Money), before);
    Steps(30);
    EXPECT_EQ(Held(CurrencyType::Money), before + 25);
    EXPECT_EQ(coinsRef.Get(), nullptr);
    EXPECT_TRUE(ErrorLines().empty()) << ::testing::PrintToString(ErrorLines());
}

TEST_F(WorldPieces, ACrateWithoutLootOpensAndGoes) {
    LootCrate& crate = Place<LootCrate>("templates/loot_crate");
    // Emptied before the saucer enters, so the crate opens with nothing to throw out. It still
    // needs its full time, then destroys itself within the next 40 frames.
    crate.SetLootList({});
    const engine::Ref<LootCrate> ref(&crate);
    crate.OnPlayerEnter(Player());
    StayOver(crate, 1.05f);
    EXPECT_EQ(crate.CurrentState().Value(), ISpawnableLoot::State::Looted);
    EXPECT_TRUE(crate.Items().empty());
    Steps(40);
    EXPECT_EQ(ref.Get(), nullptr);
}

TEST_F(WorldPieces, AGateHoldsItsObjectsUntilTheSaucerLevelReachesItsOwn) {
    MatchLevelObject& gate = Place<MatchLevelObject>("templates/level_gate");
    auto* bale = gate.GetObject().GetComponentInChildren<DefaultDestroyObject>(true);
    ASSERT_NE(bale, nullptr);
    ASSERT_EQ(gate.RequiredLevel(), 2);
    gate.OnPlayerEnter(Player());
    // IsBlock tells whether a saucer of too low a level is being held at the gate right now, while
    // CanTrigger tells whether the guarded object can be used. Leaving clears the first but does
    // not switch on the second.
    EXPECT_TRUE(gate.IsBlock());
    EXPECT_FALSE(bale->CanTrigger());
    EXPECT_EQ(Status(), "Reach 2 level");
    // Leaving clears the status; the objects stay off.
    gate.OnPlayerExit(Player());
    EXPECT_FALSE(gate.IsBlock());
    EXPECT_EQ(Status(), "");
    EXPECT_FALSE(bale->CanTrigger());
    // Inside again, and the saucer reaches level 2 while there.
    gate.OnPlayerEnter(Player());
    // Upgrade levels count from 0 and the gate counts from 1, so a single step from 0 to 1 reaches
    // the gate's required level 2.
    m_upgrades->NextUpgrade();
    // The level is compared again during a stay, so the gate opens without the saucer having to
    // leave and come back.
    gate.OnPlayerStay(Player());
    EXPECT_FALSE(gate.IsBlock());
    EXPECT_TRUE(bale->CanTrigger());
    EXPECT_EQ(Status(), "");
    EXPECT_FALSE(gate.GetObject().GetComponent<engine::Collider>()->Enabled());
}

TEST_F(WorldPieces, AGateOfLevelOneNeverBlocksAndAGateWithNothingToGuardDoesNothing) {
    MatchLevelObject& open = Place<MatchLevelObject>("templates/level_gate");
    // Level 1 is where every saucer starts.
    open.SetRequiredLevel(1);
    open.OnPlayerEnter(Player());
    EXPECT_FALSE(open.IsBlock());
    EXPECT_TRUE(open.GetObject().GetComponentInChildren<DefaultDestroyObject>(true)->CanTrigger());

    engine::SceneObject& bare = m_scene->CreateObject("BareGate");
    auto& empty = bare.AddComponent<MatchLevelObject>();
    bare.SetActive(true);
    EXPECT_FALSE(empty.HasGuarded());
    // Leaving a working gate clears the status text. A gate with nothing to guard must leave alone
    // a text that something else has set.
    Player().SetStatusText("flying");
    empty.OnPlayerEnter(Player());
    empty.OnPlayerStay(Player());
    empty.OnPlayerExit(Player());
    EXPECT_FALSE(empty.IsBlock());
    EXPECT_EQ(Status(), "flying");
}

// Adds a placed alien and enough currency for one purchase. The tests pay through the panel and
// then let the upgrade scene finish or cut it short at a chosen frame.
class AlienScene : public WorldPieces {
protected:
    void SetUp() override {
        WorldPieces::SetUp();
        for (const CurrencyWithAmount& cost :
             m_level->Resolve<UpgradeConfig>().Context().Data()[1].CostList) {
            // Holding 1000 beyond the price makes the number of payments visible: with a price of
            // 50, the balance goes from 1050 to 1000 after one payment.
            Hold(cost.Type, cost.Amount + 1000);
        }
        m_alien = &Place<UpgradingAlien>("templates/upgrading_alien");
        // Kept beside the raw pointer because some tests destroy the alien, and the Ref can still
        // be asked whether it exists.
        m_alienRef = engine::Ref<UpgradingAlien>(m_alien);
    }
    /// Pays at the alien's panel.
    void Buy() {
        // Entering opens the panel, and the panel's Upgrade pays and starts the scene. A failed
        // assertion here returns from Buy alone, so the caller goes on.
        m_alien->OnPlayerEnter(Player());
        UpgradingAlienPanel* panel = m_alien->Panel();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->Upgrade());
    }
    bool CameraOn() const {
        // The Ref is asked first so that m_alien is not touched once the alien is gone. A missing
        // alien or camera counts as off.
        engine::CameraRig* rig = m_alienRef.Get() ? m_alien->VirtualCamera() : nullptr;
        return rig && rig->GetObject().ActiveSelf();
    }

    UpgradingAlien* m_alien = nullptr;
    engine::Ref<UpgradingAlien> m_alienRef;
};

TEST_F(AlienScene, PayingRunsTheSceneOnceAndRaisesOneLevel) {
    std::vector<std::int32_t> levels;
    auto subscription =
        m_upgrades->ReactiveLevel().Subscribe([&levels](std::int32_t l) { levels.push_back(l); });
    Buy();
    EXPECT_TRUE(m_alien->IsUpgrading());
    EXPECT_TRUE(CameraOn());
    EXPECT_FALSE(HasControl());
    // A second purchase while the scene runs starts nothing.
    m_alien->Upgrade();
    // Six seconds of frames, enough for the whole scene to play out.
    Steps(60 * 6);
    EXPECT_FALSE(m_alien->IsUpgrading());
    EXPECT_EQ(m_upgrades->UpgradeLevel(), 1);
    // The 0 is the value reported on subscribing, so a single 1 after it means one raise despite
    // the second Upgrade call.
    EXPECT_EQ(levels, (std::vector<std::int32_t>{0, 1}));
    // One payment: what is left of each currency is what was held beyond the price.
    for (const CurrencyWithAmount& cost : m_level->Resolve<UpgradeConfig>().Context().Data()[1].CostList) {
        EXPECT_EQ(Held(cost.Type), 1000);
    }
    EXPECT_FALSE(CameraOn());
    EXPECT_TRUE(Player().GetObject().ActiveSelf());
    EXPECT_TRUE(HasControl());
    // At the last level the alien has nothing to offer.
    m_alien->OnPlayerExit(Player());
    Steps(30);
    m_alien->OnPlayerEnter(Player());
    EXPECT_EQ(m_alien->Panel(), nullptr);
    EXPECT_TRUE(ErrorLines().empty()) << ::testing::PrintToString(ErrorLines());
}

TEST_F(AlienScene, SwitchingTheAlienOffMidwayGivesTheSaucerBackWithItsModel) {
    Buy();
    Steps(80);  // on the pad, shaking
    ASSERT_TRUE(m_alien->IsUpgrading());
    // While the scene runs, the saucer's own object is off and its model stands on the alien's
    // pad, so ending early has to put both back.
    ASSERT_FALSE(Player().GetObject().ActiveSelf());
    // The checks that follow run without a frame in between, so the clean-up has to happen during
    // the deactivation itself.
    m_alien->GetObject().SetActive(false);
    EXPECT_FALSE(m_alien->IsUpgrading());
    EXPECT_FALSE(CameraOn());
    EXPECT_TRUE(Player().GetObject().ActiveSelf());
    EXPECT_TRUE(HasControl());
    auto* moves = dynamic_cast<MoveAnimations*>(Player().MoveAnimations());
    ASSERT_NE(moves, nullptr);
    ASSERT_NE(moves->Target(), nullptr);
    // The model has to return under the saucer's animation object. Left on the pad, it would stay
    // hidden with the alien and the saucer would fly without it.
    EXPECT_EQ(moves->Target()->GetObject().Parent(), &moves->GetObject());
    Steps(60 * 4);
    // Four more seconds pass to show that the interrupted scene does not carry on and raise the
    // level later.
    EXPECT_EQ(m_upgrades->UpgradeLevel(), 0);
    EXPECT_TRUE(ErrorLines().empty()) << ::testing::PrintToString(ErrorLines());
}

TEST_F(AlienScene, TheSaucerGoneMidwayEndsTheSceneAndReleasesTheCamera) {
    Buy();
    Steps(80);
    ASSERT_TRUE(m_alien->IsUpgrading());
    // Destroyed while its model is parented to the pad, so the alien has to notice the loss by
    // itself in the following frames.
    Player().GetObject().Destroy();
    Steps(60 * 4);
    EXPECT_FALSE(m_alien->IsUpgrading());
    EXPECT_FALSE(CameraOn());
    // The model the saucer left on the pad went with it.
    EXPECT_EQ(m_alien->GetObject().Find("Pad/Target")->Children().size(), 0u);
    EXPECT_TRUE(ErrorLines().empty()) << ::testing::PrintToString(ErrorLines());
}

TEST_F(AlienScene, TheLevelUnloadedMidwayLeavesNothingRunning) {
    Buy();
    Steps(80);
    ASSERT_TRUE(m_alien->IsUpgrading());
    // Replaces the running level, and the alien goes with it because Place parented it there.
    Service<LevelsController>().LoadStartLevel();
    Steps(60 * 4);
    EXPECT_EQ(m_alienRef.Get(), nullptr);
    // The pointer from SetUp refers to the unloaded level's container, so the new one is fetched
    // before anything is resolved from it.
    ASSERT_NE(m_level = Service<LevelsController>().LevelContainer(), nullptr);
    UpgradeController& upgrades = m_level->Resolve<UpgradeController>();
    ASSERT_NE(upgrades.Player(), nullptr);
    EXPECT_TRUE(upgrades.Player()->GetObject().ActiveSelf());
    // The panel is looked up through the UI controller service, not the level's container, so this
    // checks that unloading the level also took the alien's panel off the screen.
    EXPECT_EQ(Service<Corvane::UIController>().GetPanel<UpgradingAlienPanel>(), nullptr);
    EXPECT_TRUE(ErrorLines().empty()) << ::testing::PrintToString(ErrorLines());
}

}  // namespace
}  // namespace Quellar::Scripts::shelltests
