// The HUD's debug line with the level and the last active zone.
#include "game/UI/Hud/ZonesInfoUpdater.h"

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/Zones/ZonesFixture.h"

namespace Quellar::Scripts::zonestests {
namespace {

TEST_F(ZonesFixture, TheDebugLineNamesTheLevelAndTheLastActiveZoneInRegistrationOrder) {
    StartLevel();
    StartZones({MakeZone(4, {}), MakeZone(2, {}), MakeZone(6, {1})});
    engine::SceneObject& object = m_run->Scene.CreateObject("LevelDebugInfo");
    engine::Text& text = object.AddComponent<engine::Text>();
    object.AddComponent<ZonesInfoUpdater>();
    ZonesInfoUpdater& updater = *object.GetComponent<ZonesInfoUpdater>();
    EXPECT_EQ(ZonesInfoUpdater::Line(3, std::nullopt), "World_1; Level_3; Zone_-");
    updater.SetInfoText(text);
    m_run->Container.InjectObject(object);
    EXPECT_EQ(text.GetText(), "World_1; Level_3; Zone_-");
    Install(6);
    EXPECT_EQ(text.GetText(), "World_1; Level_3; Zone_-");
    Install(4);
    EXPECT_EQ(text.GetText(), "World_1; Level_3; Zone_4");
    Install(2);
    EXPECT_EQ(text.GetText(), "World_1; Level_3; Zone_2");
    Complete(1);  // zone 6 opens, but it registered first: zone 2 is still the last active one
    EXPECT_EQ(text.GetText(), "World_1; Level_3; Zone_2");
}

}  // namespace
}  // namespace Quellar::Scripts::zonestests
