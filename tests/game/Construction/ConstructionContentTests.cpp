// The bundled construction templates and configs load, come alive in a level and open their panels.
#include <gtest/gtest.h>

#include "engine/assets/Instantiate.h"
#include "engine/physics/Collider.h"
#include "game/Construction/BuildingArea.h"
#include "game/Construction/CleaningArea.h"
#include "game/Construction/ConstructionFixture.h"
#include "game/Construction/ConstructionTaskController.h"
#include "game/Construction/MonoTaskZone.h"
#include "game/Construction/WreckingArea.h"
#include "game/UI/Construction/ResourceRequirementsPanel.h"
#include "game/UI/WorldPanels/DestroyContainerProgressPanel.h"

namespace Quellar::Scripts::constructiontests {
namespace {

// Runs the bundled templates as a level would: Place loads one from the bundled assets and
// instantiates it into the current scene with the level's container. Each test then calls the
// area's player methods by hand and reads back the panel, the objects and the level record. Each
// also expects an empty error log at the end. The rocket zone needs extra bindings, so its test
// sets m_withRocket and calls Start again before placing anything.
class ContentFixture : public ConstructionFixture {
protected:
    void BindMore(engine::Container& container) override {
        // The base constructor's Start cannot reach this override, because the derived part does
        // not exist yet. It takes effect from the next Start a test calls.
        if (!m_withRocket) {
            return;
        }
        auto& object = Scene().CreateObject("Level");
        container.BindInstanceConcreteOnly(
            m_assets->Load<ConstructionTaskConfig>("levels/configs/level_1_rocket"));
        container.BindInstance(object.AddComponent<ConstructionTaskController>());
    }
    engine::SceneObject& Place(const std::string& address) {
        return engine::Instantiate(m_assets->Load<engine::ObjectTemplate>(address), Container(), Scene(),
                                   nullptr);
    }
    // Read while Start is binding, so setting it after Start changes nothing until the next one.
    bool m_withRocket = false;
};

TEST_F(ContentFixture, TheSiteTemplateOpensThePayInPanelOfItsConfig) {
    engine::SceneObject& site = Place("templates/construction_site");
    auto* area = site.GetComponent<BuildingArea>();
    ASSERT_NE(area, nullptr);
    ASSERT_NE(site.GetComponent<engine::Collider>(), nullptr);
    EXPECT_TRUE(site.Find("Placeholder")->ActiveSelf());
    area->OnPlayerEnter(Player());
    auto* panel = m_ui->GetPanel<ResourceRequirementsPanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->GetElement(CurrencyType::Wood), nullptr);
    EXPECT_EQ(panel->GetElement(CurrencyType::Wood)->Remaining(), 50);
    EXPECT_NE(Record("Level1Barn"), nullptr);
    // Exactly the price is put in the wallet, so a single Pay settles both currencies.
    Wallet(CurrencyType::Wood).Set(50);
    Wallet(CurrencyType::Stone).Set(20);
    panel->Pay();
    // Sixty steps are one simulated second, enough for the panel's numbers to finish scrolling;
    // the site is built after that, not inside Pay.
    Steps(60);
    EXPECT_EQ(area->Model().CurrentState(), ConstructionState::Built);
    ASSERT_NE(area->Building(), nullptr);
    // The streamed front() is evaluated only when the expectation fails, so an empty list is never
    // dereferenced.
    EXPECT_TRUE(ErrorLines().empty()) << ErrorLines().front();
}

TEST_F(ContentFixture, TheCleaningSiteTemplateShowsItsBuildingOnceItsDebrisIsGone) {
    engine::SceneObject& site = Place("templates/cleaning_site");
    engine::SceneObject* cleaning = site.Find("Cleaning");
    engine::SceneObject* building = site.Find("Building");
    ASSERT_NE(cleaning, nullptr);
    ASSERT_NE(building, nullptr);
    EXPECT_TRUE(cleaning->ActiveSelf());
    EXPECT_FALSE(building->ActiveSelf());
    auto* area = cleaning->GetComponent<CleaningArea>();
    ASSERT_NE(area, nullptr);
    area->OnPlayerEnter(Player());
    area->OnPlayerStay(Player());
    EXPECT_FLOAT_EQ(area->ShownProgress(), 0.0f);
    // Switching the debris off raises nothing by itself here: the area notices on the next
    // OnPlayerStay, which swaps Cleaning for Building.
    for (DefaultDestroyObject* debris :
         cleaning->Find("Debris")->GetComponentsInChildren<DefaultDestroyObject>()) {
        debris->SetActiveAndTriggers(false);
    }
    area->OnPlayerStay(Player());
    EXPECT_FALSE(cleaning->ActiveSelf());
    EXPECT_TRUE(building->ActiveSelf());
    EXPECT_TRUE(ErrorLines().empty()) << ErrorLines().front();
}

TEST_F(ContentFixture, TheWreckingTemplateShowsTheProgressOfItsGroup) {
    engine::SceneObject& wreck = Place("templates/wrecking_area");
    auto* area = wreck.GetComponent<WreckingArea>();
    ASSERT_NE(area, nullptr);
    area->OnPlayerEnter(Player());
    ASSERT_NE(m_ui->GetPanel<DestroyContainerProgressPanel>(), nullptr);
    area->OnPlayerStay(Player());
    EXPECT_TRUE(ErrorLines().empty()) << ErrorLines().front();
}

TEST_F(ContentFixture, TheRocketTemplateShowsTheWreckAndAsksForTheFirstStep) {
    m_withRocket = true;
    // Rebuilds the run so that the config and the controller are bound before the zone is
    // instantiated.
    Start();
    engine::SceneObject& rocket = Place("templates/rocket_zone");
    auto* zone = rocket.GetComponent<MonoTaskZone>();
    ASSERT_NE(zone, nullptr);
    // The value is already 1 before anything is paid, so it must not be read as the share paid so
    // far.
    EXPECT_FLOAT_EQ(zone->ProgressConstruction(), 1.0f);
    EXPECT_TRUE(rocket.Find("Models/Wreck")->ActiveSelf());
    EXPECT_FALSE(rocket.Find("Models/Rocket")->ActiveSelf());
    zone->OnPlayerEnter(Player());
    ASSERT_NE(zone->ResourcePanel(), nullptr);
    EXPECT_EQ(zone->ResourcePanel()->Elements().size(), 2u);
    EXPECT_TRUE(ErrorLines().empty()) << ErrorLines().front();
}

}  // namespace
}  // namespace Quellar::Scripts::constructiontests
