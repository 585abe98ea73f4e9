// Zone walls that fade when their zone opens, listeners shown by a zone state, listeners whose zone is
// missing, and the task list the saucer opens by flying into a zone.
#include "game/Zones/ZoneEventListener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/ui/Text.h"
#include "game/Player/PlayerController.h"
#include "game/UI/Tasks/TaskObjectiveText.h"
#include "game/Zones/ZoneTasksPanel.h"
#include "game/Zones/ZonesFixture.h"

namespace Quellar::Scripts::zonestests {
namespace {

class ZoneListenerTests : public ZonesFixture {
protected:
    engine::MeshRenderer& Wall(const std::string& name) {
        return m_run->Scene.CreateObject(name).AddComponent<engine::MeshRenderer>();
    }
    /// A listener object injected by the level container, with the given rule and walls.
    ZoneEventListener& Listen(std::int32_t zone, ZoneState state, ZoneEventListener::Action action,
                              std::vector<engine::MeshRenderer*> walls = {}) {
        engine::SceneObject& object = m_run->Scene.CreateObject("Listener" + std::to_string(zone));
        object.SetActive(action == ZoneEventListener::Action::Hide);
        ZoneEventListener& listener = object.AddComponent<ZoneEventListener>();
        listener.Setup(zone, state, action, std::move(walls));
        m_run->Container.InjectObject(object);
        return listener;
    }
    static float Mask(engine::MeshRenderer& wall) {
        // Drawing reads an unset progress as 1.
        const auto& material = wall.SharedMaterial();
        return material ? material->GetFloat(engine::Material::MaskAppearProgress, 1.0f) : 1.0f;
    }
    PlayerController& Saucer() {
        engine::SceneObject& object = m_run->Scene.CreateObject("Saucer");
        object.SetActive(false);
        return object.AddComponent<PlayerController>();
    }
    std::vector<ZoneTasksPanel*> OpenPanels() const { return m_ui->GetPanels<ZoneTasksPanel>(); }
    void CheckWallsFade(bool activeAtLoad);
};

/// A listener with the default rule over two walls: the fade follows game time (slowed down here), the
/// switch-off a second later does not.
void ZoneListenerTests::CheckWallsFade(bool activeAtLoad) {
    StartLevel();
    StartZones({MakeZone(1, activeAtLoad ? std::vector<std::int32_t>{} : std::vector<std::int32_t>{2})});
    Install(1);
    engine::MeshRenderer& left = Wall("Left");
    engine::MeshRenderer& right = Wall("Right");
    engine::SceneObject& object = m_run->Scene.CreateObject("Walls");
    ZoneEventListener& listener = object.AddComponent<ZoneEventListener>();
    EXPECT_EQ(listener.Setup(1, ZoneState::Active, ZoneEventListener::Action::Hide, {&left, &right}).ZoneID(),
              1);
    m_run->Container.InjectObject(object);
    if (!activeAtLoad) {
        Steps(30);
        EXPECT_TRUE(object.ActiveSelf());
        EXPECT_FLOAT_EQ(Mask(left), 1.0f);
        Complete(2);
    }
    m_run->Scene.GetTime().SetTimeScale(0.5f);
    Steps(30);
    EXPECT_TRUE(object.ActiveSelf());
    // A quarter of the fade in game time, on the default ease-out: 1 - (1 - (1 - 0.25)^2).
    EXPECT_NEAR(Mask(left), 0.5625f, 0.03f);
    EXPECT_NEAR(Mask(right), 0.5625f, 0.03f);
    m_run->Scene.GetTime().SetTimeScale(1.0f);
    Steps(32);
    EXPECT_FALSE(object.ActiveSelf());
    Steps(40);
    EXPECT_FLOAT_EQ(Mask(left), 0.0f);
    EXPECT_FLOAT_EQ(Mask(right), 0.0f);
}

TEST_F(ZoneListenerTests, DefaultWallsFadeAndTheListenerGoesASecondAfterItsZoneOpens) {
    CheckWallsFade(false);
}

TEST_F(ZoneListenerTests, DefaultWallsOfAZoneAlreadyActiveAtLoadFadeTheSameWay) {
    CheckWallsFade(true);
}

TEST_F(ZoneListenerTests, AShowListenerAppearsWhenItsZoneReachesItsStateAndIgnoresOtherZones) {
    StartLevel();
    StartZones({MakeZone(1, {1}), MakeZone(2, {2})});
    Install(1);
    Install(2);
    ZoneEventListener& listener = Listen(2, ZoneState::Active, ZoneEventListener::Action::Show);
    EXPECT_FALSE(listener.GetObject().ActiveSelf());
    Complete(1);
    EXPECT_FALSE(listener.GetObject().ActiveSelf());
    Complete(2);
    EXPECT_TRUE(listener.GetObject().ActiveSelf());
}

TEST_F(ZoneListenerTests, AListenerWhoseZoneIsNotRegisteredLogsItAndWaitsForTheZone) {
    StartLevel();
    StartZones({MakeZone(4, {})});
    ZoneEventListener& listener = Listen(4, ZoneState::Active, ZoneEventListener::Action::Show);
    EXPECT_TRUE(Logged("the zone 4 is not registered with the zone controller"));
    EXPECT_EQ(listener.GetZone(), nullptr);
    EXPECT_FALSE(listener.GetObject().ActiveSelf());
    // Flying in still lists the running tasks.
    listener.OnPlayerEnter(Saucer());
    EXPECT_EQ(OpenPanels().size(), 1u);
    // The installer coming late registers the zone, and the listener follows it.
    Install(4);
    EXPECT_NE(listener.GetZone(), nullptr);
    EXPECT_TRUE(listener.GetObject().ActiveSelf());
}

TEST_F(ZoneListenerTests, FlyingInOpensOneListOfTheRunningTasksThatHidesItself) {
    StartLevel(4);
    m_tasks->ForceSetComplete(*m_tasks->TryGetTask(2));
    StartZones({MakeZone(1, {9})});
    Install(1);
    ZoneEventListener& listener = Listen(1, ZoneState::Active, ZoneEventListener::Action::Hide);
    PlayerController& saucer = Saucer();
    listener.OnPlayerEnter(saucer);
    listener.OnPlayerStay(saucer);
    listener.OnPlayerEnter(saucer);
    ASSERT_EQ(OpenPanels().size(), 1u);
    ZoneTasksPanel& panel = *OpenPanels().front();
    EXPECT_EQ(listener.Panel(), &panel);
    const std::vector<TaskObjectiveText*> lines = panel.TasksParent()->Get<TaskObjectiveText>();
    // Every task in progress, in controller order, whatever zone it opens.
    ASSERT_EQ(lines.size(), 3u);
    const int cow = m_entities->GetSprite(EntityGroup::DestroyableObjects, 1).SpriteAssetIndex;
    EXPECT_EQ(lines[0]->TextField()->GetText(), "Collect 1<sprite index=" + std::to_string(cow) + ">");
    EXPECT_NE(lines[0]->TextField()->SpriteSheet(), nullptr);

    Steps(static_cast<int>(panel.HideAfter() * 60.0f) + 60);
    EXPECT_TRUE(OpenPanels().empty());
    EXPECT_EQ(listener.Panel(), nullptr);
    listener.OnPlayerStay(saucer);
    EXPECT_EQ(OpenPanels().size(), 1u);
}

}  // namespace
}  // namespace Quellar::Scripts::zonestests
