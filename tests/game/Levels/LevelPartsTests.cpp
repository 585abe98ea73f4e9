// The expedition portal, the task panel openers and the interstitial start of the level flow.
#include "game/Levels/SublevelPortal.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "game/Levels/LevelTaskPanels.h"
#include "game/Levels/LevelsFixture.h"
#include "game/Player/PlayerController.h"
#include "game/UI/LevelPanels.h"
#include "game/UI/OneButtonPanel.h"
#include "game/Upgrades/IPlayerSpawnRegistry.h"

namespace Quellar::Scripts {
namespace {

using levelstests::LevelsFixture;

// Stores positions in call order, so a test can check how many registrations were made as well as
// where. The portal sees it through IPlayerSpawnRegistry, and the test reads the vector directly.
class RecordingSpawns : public engine::Component, public IPlayerSpawnRegistry {
public:
    using ContainerInterfaces = engine::Interfaces<IPlayerSpawnRegistry>;
    void RegisterNewSpawn(const glm::vec3& position) override { m_spawns.push_back(position); }
    std::vector<glm::vec3> m_spawns;
};

// Adds a portal scene to the shared level fixture. Player() needs the run that MakePortal starts,
// so a test calls MakePortal first, and m_spawns and m_point stay null until then.
class LevelPartsFixture : public LevelsFixture {
protected:
    // Starts the run itself, so the portal tests do not call Start. The order matters: the
    // registry is bound and both points are set before the portal is injected, so everything it
    // may ask for is in place by then.
    SublevelPortal& MakePortal() {
        Start();
        engine::Scene& scene = m_run->Scene;
        auto& spawns = scene.CreateObject("Spawns").AddComponent<RecordingSpawns>();
        m_spawns = &spawns;
        m_run->Container.BindInstance(spawns);
        auto& root = scene.CreateObject("Portal");
        // The position is the one the button test expects to find in the registry, (4, 0, -3).
        scene.CreateObject("Spawn", &root).GetTransform().SetPosition({4.0f, 0.0f, -3.0f});
        auto& point = scene.CreateObject("Point", &root);
        auto& portal = root.AddComponent<SublevelPortal>();
        m_point = &point;
        // The spawn object is found again by name because the chained call that created it kept no
        // reference to it.
        engine::Ref<engine::SceneObject> spawn(root.Find("Spawn"));
        portal.SetPoints(spawn.Get(), &point);
        m_run->Container.InjectComponent(portal);
        return portal;
    }
    /// A saucer that is never injected: the portal only passes it along.
    PlayerController& Player() {
        // Created on first use and then reused, so an enter and the exit that follows it in one
        // test concern the same saucer.
        if (!m_player) {
            m_player = &m_run->Scene.CreateObject("Saucer").AddComponent<PlayerController>();
        }
        return *m_player;
    }
    RecordingSpawns* m_spawns = nullptr;
    engine::SceneObject* m_point = nullptr;
    PlayerController* m_player = nullptr;
};

TEST_F(LevelPartsFixture, ThePortalOffersOneButtonWhileTheSaucerIsInsideAndANewOneOnEachEntry) {
    SublevelPortal& portal = MakePortal();
    portal.OnPlayerEnter(Player());
    OneButtonPanel* first = m_ui->GetPanel<OneButtonPanel>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetText(), "New journey available!");
    EXPECT_EQ(first->TrackingPoint(), &m_point->GetTransform());
    EXPECT_EQ(first->GetUpdateMode(), Corvane::UpdateMode::FixedUpdate);
    // A second entry without an exit in between must not stack another prompt: the count stays at
    // one.
    portal.OnPlayerEnter(Player());
    EXPECT_EQ(m_ui->GetPanels<OneButtonPanel>().size(), 1u);

    portal.OnPlayerExit(Player());
    EXPECT_EQ(m_ui->GetPanel<OneButtonPanel>(), nullptr);
    // Time passes between the exit and the next entry, and the new entry must still end with
    // exactly one prompt.
    m_run->Scene.Step(1.0);
    portal.OnPlayerEnter(Player());
    ASSERT_NE(m_ui->GetPanel<OneButtonPanel>(), nullptr);
    EXPECT_EQ(m_ui->GetPanels<OneButtonPanel>().size(), 1u);
}

TEST_F(LevelPartsFixture, ThePortalButtonOpensTheExpeditionListAndMovesTheNextSpawn) {
    SublevelPortal& portal = MakePortal();
    portal.OnPlayerEnter(Player());
    OneButtonPanel* button = m_ui->GetPanel<OneButtonPanel>();
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->GetButton(), nullptr);
    // One click has three results checked below: the prompt closes, the expedition list opens, and
    // the spawn point's position is registered once.
    button->GetButton()->Click();
    EXPECT_EQ(m_ui->GetPanel<OneButtonPanel>(), nullptr);
    EXPECT_NE(m_ui->GetPanel<SublevelPanel>(), nullptr);
    ASSERT_EQ(m_spawns->m_spawns.size(), 1u);
    EXPECT_EQ(m_spawns->m_spawns[0], glm::vec3(4.0f, 0.0f, -3.0f));
    // The portal must also let go of its own pointer to the closed prompt, or a later entry or
    // exit would act on a panel that is gone.
    EXPECT_EQ(portal.Button(), nullptr);
}

TEST_F(LevelPartsFixture, APortalThatGoesTakesItsPromptWithIt) {
    SublevelPortal& portal = MakePortal();
    portal.OnPlayerEnter(Player());
    ASSERT_NE(m_ui->GetPanel<OneButtonPanel>(), nullptr);
    // Nobody calls OnPlayerExit here, so the prompt can disappear only through the portal's own
    // teardown, which is given a scene step to run.
    portal.GetObject().Destroy();
    m_run->Scene.Step(0.1);
    EXPECT_EQ(m_ui->GetPanel<OneButtonPanel>(), nullptr);
    m_run->Scene.Step(0.1);
    // Looks at the whole panel list rather than one type, after one more step, so no closed panel
    // may linger in it.
    EXPECT_TRUE(m_ui->Panels().empty());
}

TEST_F(LevelPartsFixture, TaskPanelOpenersShowOnLoadHideOnCompleteAndIgnoreUnloading) {
    Start();
    auto& object = m_run->Scene.CreateObject("Tasks");
    auto& level = object.AddComponent<LevelwiseTasks>();
    auto& sublevel = object.AddComponent<SublevelwiseTasks>();
    m_run->Container.InjectComponent(level);
    m_run->Container.InjectComponent(sublevel);
    level.OnLevelLoaded();
    sublevel.OnLevelLoaded();
    // The second load without a hide leaves two panels of one type, which shows whether completion
    // removes both or just the latest.
    sublevel.OnLevelLoaded();  // hiding by type takes both
    ASSERT_NE(m_ui->GetPanel<TopTaskPanel>(), nullptr);
    EXPECT_EQ(m_ui->GetPanels<SublevelTaskPanel>().size(), 2u);
    // Unloading must leave the panels open. Completion alone closes them, which is why both
    // openers get the unload call first.
    level.OnLevelUnloaded();
    sublevel.OnLevelUnloaded();
    EXPECT_NE(m_ui->GetPanel<TopTaskPanel>(), nullptr);
    level.OnLevelComplete();
    sublevel.OnLevelComplete();
    EXPECT_EQ(m_ui->GetPanel<TopTaskPanel>(), nullptr);
    EXPECT_TRUE(m_ui->GetPanels<SublevelTaskPanel>().empty());
    level.OnLevelComplete();  // the instance is gone: nothing to hide, nothing logged as missing
    EXPECT_FALSE(Logged("not found"));
}

// The flags and the level files are set before Start, which builds the run from them. The last
// argument, 1, is the level where interstitials begin: at level 0 the loop is off, and
// LoadNextLevel moves the player to 1 and turns it on.
TEST_F(LevelsFixture, InterstitialsStartOnceThePlayerReachesTheConfiguredLevel) {
    m_withAds = true;
    WriteLevels(0, "", 1);
    Start();
    EXPECT_FALSE(m_ads->IsInterstitialLoop());
    m_levels->LoadStartLevel();
    m_levels->LoadNextLevel();
    EXPECT_TRUE(m_ads->IsInterstitialLoop());
    // The restart reads the saved current level, 1, so the loop must run without any level being
    // loaded in the new run.
    Stop();
    Start();
    EXPECT_TRUE(m_ads->IsInterstitialLoop());  // at start, for a player already there
}

}  // namespace
}  // namespace Quellar::Scripts
