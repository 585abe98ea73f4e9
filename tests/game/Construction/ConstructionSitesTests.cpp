// Building, cleaning and wrecking areas: payments kept in the level record, the building raised once,
// the cleared ground and the wrecked group.
#include "game/Construction/BuildingArea.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/assets/ContentFolder.h"
#include "game/Construction/CleanAndBuild.h"
#include "game/Construction/CleaningArea.h"
#include "game/Construction/ConstructionFixture.h"
#include "game/Construction/WreckingArea.h"
#include "game/Objects/ISpawnableLoot.h"
#include "game/UI/Construction/ResourceRequirementsPanel.h"
#include "game/UI/WorldPanels/DestroyContainerProgressPanel.h"

namespace Quellar::Scripts::constructiontests {

/// Loot a raised building carries, taken when the test says so.
class LootDouble : public engine::Component, public ISpawnableLoot {
public:
    // Hands out the live property, so a test can change the state itself and whoever subscribed to
    // it reacts at once.
    engine::Property<State>& CurrentState() override { return m_state; }
    bool NeedToSave() const override { return m_needToSave; }

    template <class V>
    void VisitFields(V& v) {
        // Lets a template set the field by name. The crate in building_loot.json leaves it out and
        // so keeps the default of true.
        v("m_needToSave", m_needToSave);
    }

private:
    engine::Property<State> m_state{State::None};
    bool m_needToSave = true;
};

namespace {

// Adds sites whose building comes from small templates written for the test instead of the bundled
// ones. They live in a content folder and an asset database of their own, so addresses such as
// "building" do not depend on the bundled content.
class SitesFixture : public ConstructionFixture {
protected:
    SitesFixture() {
        // The type must be known before building_loot is loaded, because that template names
        // LootDouble as a component.
        engine::TypeRegistry::Default().Register<LootDouble>();
        // The scale of 2 differs from the usual 1, so a test can tell whether a raised building
        // grows to its template's scale.
        m_content.Write("building.json",
                        R"({"$kind": "template", "name": "Building", "transform": {"scale": [2, 2, 2]}})");
        m_content.Write("building_loot.json", R"({"$kind": "template", "name": "Building",
            "children": [{"name": "Crate", "components": [{"$type": "LootDouble"}]}]})");
        m_templates =
            std::make_unique<engine::AssetDatabase>(m_content.Root(), &engine::TypeRegistry::Default());
        engine::RegisterEngineLoaders(*m_templates);
    }
    engine::ObjectTemplate& Template(const std::string& address) {
        return m_templates->Load<engine::ObjectTemplate>(address);
    }

    // Plain pointers to the parts of one site, so that tests can look at them directly. The scene
    // owns the parts, and a Start leaves the struct dangling.
    struct Site {
        BuildingArea* Area = nullptr;
        engine::SceneObject* Placeholder = nullptr;
        engine::ParticleSystem* Dust = nullptr;
        engine::Collider* Collider = nullptr;
        engine::SceneObject* Place = nullptr;
    };
    /// A site built inactive, injected, then switched on (as a level's template is).
    Site MakeSite(ConstructionTaskConfig& config, const std::string& prefab = "building") {
        Site site;
        auto& root = Scene().CreateObject("Site");
        // Kept off while it is assembled, so the area does not come alive before its config,
        // prefab and points are set and injection has run.
        root.SetActive(false);
        site.Collider = &root.AddComponent<engine::BoxCollider>();
        site.Place = &Scene().CreateObject("Place", &root);
        site.Place->GetTransform().SetPosition({3.0f, 0.0f, 4.0f});
        site.Placeholder = &Scene().CreateObject("Placeholder", &root);
        // Starts hidden, so seeing it active later proves that the area switched it on.
        site.Placeholder->SetActive(false);
        auto& point = Scene().CreateObject("Point", &root);
        site.Dust = &Scene().CreateObject("Dust", &root).AddComponent<engine::ParticleSystem>();
        // With play-on-awake off, IsPlaying can only mean that something started the dust on
        // purpose.
        site.Dust->SetPlayOnAwake(false).SetLooping(false);
        site.Area = &root.AddComponent<BuildingArea>();
        site.Area->SetConfig(config)
            .SetBuildingPrefab(Template(prefab))
            .SetPoints(&site.Place->GetTransform(), site.Placeholder, &point.GetTransform(), site.Dust);
        // Injection has to come before activation: an area that is already built raises its
        // building as it comes alive, and needs its dependencies for that.
        Container().InjectObject(root);
        root.SetActive(true);
        return site;
    }
    // Null when no pay-in panel is open, which tests use to check that a panel was closed or never
    // shown.
    ResourceRequirementsPanel* PayIn() const { return m_ui->GetPanel<ResourceRequirementsPanel>(); }

    engine::testing::ContentFolder m_content;
    std::unique_ptr<engine::AssetDatabase> m_templates;
};

TEST_F(SitesFixture, ASiteThatCostsNothingIsBuiltOnEntryWithoutAPanel) {
    // The step has an empty price, so nothing is owed and entering goes straight to building.
    Site site = MakeSite(Config("Shed", {Step({})}, 9));
    EXPECT_TRUE(site.Placeholder->ActiveSelf()) << "shown while not built";
    site.Area->OnPlayerEnter(Player());
    EXPECT_EQ(PayIn(), nullptr);
    EXPECT_EQ(site.Area->Model().CurrentState(), ConstructionState::Built);
    EXPECT_FALSE(site.Placeholder->ActiveSelf());
    EXPECT_FALSE(site.Collider->Enabled());
    EXPECT_TRUE(site.Dust->IsPlaying());
    engine::SceneObject* building = site.Area->Building();
    ASSERT_NE(building, nullptr);
    EXPECT_EQ(building->GetTransform().Parent(), &site.Place->GetTransform());
    EXPECT_EQ(building->GetTransform().Position(), glm::vec3(3.0f, 0.0f, 4.0f));
    // The building is placed at scale zero and grows over the following frames, so its size is not
    // final when Building first returns it.
    EXPECT_EQ(building->GetTransform().LocalScale(), glm::vec3(0.0f));
    // Forty steps are about 0.67 seconds, long enough for the growth to finish.
    Steps(40);
    EXPECT_EQ(building->GetTransform().LocalScale(), glm::vec3(2.0f)) << "grown to the template's own scale";
    ASSERT_EQ(m_taskSignals.size(), 1u);
    EXPECT_EQ(m_taskSignals[0].Context.Type, ObjectiveType::Build);
    EXPECT_EQ(m_taskSignals[0].Context.EntityID, 9);
    EXPECT_EQ(m_saves, (std::vector<SaveSignal::Type>{SaveSignal::Type::Construction}));
    EXPECT_EQ(Record("Shed")->State, ConstructionState::Built);
    // Entering a built site must be harmless: no second objective signal and no second building.
    site.Area->OnPlayerEnter(Player());
    EXPECT_EQ(m_taskSignals.size(), 1u) << "a built site is not built again";
    EXPECT_EQ(site.Area->Building(), building);
}

TEST_F(SitesFixture, APartialPaymentIsSavedAtOnceAndShownAfterAReload) {
    ConstructionTaskConfig& config =
        Config("Barn", {Step({{CurrencyType::Wood, 50}, {CurrencyType::Stone, 5}})});
    // Fewer than the 50 asked for, so the payment can only be partial.
    Wallet(CurrencyType::Wood).Set(30);
    Site site = MakeSite(config);
    site.Area->OnPlayerEnter(Player());
    site.Area->OnPlayerEnter(Player());
    ASSERT_NE(PayIn(), nullptr);
    EXPECT_EQ(m_ui->GetPanels<ResourceRequirementsPanel>().size(), 1u)
        << "one panel however often it is entered";
    RequirementsElement* wood = PayIn()->GetElement(CurrencyType::Wood);
    ASSERT_NE(wood, nullptr);
    ASSERT_NE(wood->FixButton(), nullptr);
    // Pays what the wallet can cover: 30 of the 50 Wood, which leaves 20 owed and the wallet at 0.
    // The Stone entry is untouched.
    wood->FixButton()->Click();
    EXPECT_EQ(Wallet(CurrencyType::Wood).Amount(), 0);
    EXPECT_EQ(wood->Remaining(), 20);
    // The record already holds the new amounts although no building took place and the panel is
    // still open; a payment must not be lost if the game ends here.
    EXPECT_EQ(Record("Barn")->RemainData,
              (std::vector<CurrencyWithAmount>{{CurrencyType::Wood, 20}, {CurrencyType::Stone, 5}}));
    EXPECT_EQ(m_saves, (std::vector<SaveSignal::Type>{SaveSignal::Type::Construction}));
    site.Area->OnPlayerExit(Player());
    EXPECT_EQ(PayIn(), nullptr);

    // The first site dies with its scene. The config and the level record live on in the fixture,
    // so the new site starts from 20 Wood instead of 50.
    Start();
    Site again = MakeSite(config);
    again.Area->OnPlayerEnter(Player());
    ASSERT_NE(PayIn(), nullptr);
    ASSERT_NE(PayIn()->GetElement(CurrencyType::Wood), nullptr);
    EXPECT_EQ(PayIn()->GetElement(CurrencyType::Wood)->Remaining(), 20);
    // The amount is right at once, but its label is read only after the scene has run for two
    // frames.
    Steps(2);
    EXPECT_EQ(PayIn()->GetElement(CurrencyType::Wood)->TextElement()->GetText(), "20");
    EXPECT_TRUE(ErrorLines().empty()) << ErrorLines().front();
}

TEST_F(SitesFixture, PayingEverythingBuildsOnceTheNumbersHaveScrolled) {
    Wallet(CurrencyType::Wood).Set(60);
    Site site = MakeSite(Config("Barn", {Step({{CurrencyType::Wood, 50}})}));
    site.Area->OnPlayerEnter(Player());
    ASSERT_NE(PayIn(), nullptr);
    PayIn()->Pay();
    // The wallet is charged immediately, 60 minus 50, while the building waits for the numbers to
    // scroll.
    EXPECT_EQ(Wallet(CurrencyType::Wood).Amount(), 10);
    EXPECT_EQ(site.Area->Model().CurrentState(), ConstructionState::None) << "not before the scroll ends";
    // One simulated second covers the scroll; after it the site builds and closes the panel.
    Steps(60);
    EXPECT_EQ(site.Area->Model().CurrentState(), ConstructionState::Built);
    EXPECT_EQ(PayIn(), nullptr);
    EXPECT_NE(site.Area->Building(), nullptr);
    // A settled currency stays in the record with amount 0 instead of being removed, so "fully
    // paid" means all zeros, not an empty list.
    EXPECT_EQ(Record("Barn")->RemainData, (std::vector<CurrencyWithAmount>{{CurrencyType::Wood, 0}}));
}

TEST_F(SitesFixture, ABuiltSiteRaisesItsBuildingAtLoadUntilItsSavedLootIsTaken) {
    ConstructionTaskConfig& config = Config("Depot", {Step({{CurrencyType::Wood, 5}})});
    // Prepares the level as an earlier session would have left it, before the site exists, because
    // the site looks for its record when it is set up.
    m_level.ConstructionTaskData.Data.push_back(ConstructionData(config, 0));
    m_level.ConstructionTaskData.Data.back().State = ConstructionState::Built;
    Site site = MakeSite(config, "building_loot");
    // Nobody entered the site: a Built record alone makes it raise the building when it is
    // switched on.
    ASSERT_NE(site.Area->Building(), nullptr) << "raised again, with dust";
    EXPECT_TRUE(site.Dust->IsPlaying());
    EXPECT_FALSE(site.Placeholder->ActiveSelf());
    LootDouble* loot = site.Area->Building()->GetComponentInChildren<LootDouble>();
    ASSERT_NE(loot, nullptr);
    // Taking loot that needs saving clears NeedToInstantiate, which keeps the next load from
    // raising the building and its loot again.
    loot->CurrentState().SetValue(ISpawnableLoot::State::Looted);
    EXPECT_FALSE(Record("Depot")->NeedToInstantiate);
    // Going back to None and being looted again must not bring the flag back.
    loot->CurrentState().SetValue(ISpawnableLoot::State::None);
    loot->CurrentState().SetValue(ISpawnableLoot::State::Looted);
    EXPECT_FALSE(Record("Depot")->NeedToInstantiate);

    Start();
    Site again = MakeSite(config, "building_loot");
    // The site still counts as built, so the placeholder and the collider stay off as well,
    // although no building stands there.
    EXPECT_EQ(again.Area->Building(), nullptr);
    EXPECT_FALSE(again.Dust->IsPlaying());
    EXPECT_FALSE(again.Placeholder->ActiveSelf());
    EXPECT_FALSE(again.Collider->Enabled());
}

TEST_F(SitesFixture, ASiteSavedFullyPaidButNotBuiltIsBuiltOnTheNextEntry) {
    // The payment is saved at once, the building only after the numbers scroll: a game closed between
    // the two must not leave a site that can never be finished.
    ConstructionTaskConfig& config =
        Config("Barn", {Step({{CurrencyType::Wood, 50}, {CurrencyType::Stone, 5}})});
    m_level.ConstructionTaskData.Data.push_back(ConstructionData(config, 0));
    // Both entries are present but zero, while the state is still the initial None: paid for, not
    // built.
    m_level.ConstructionTaskData.Data.back().RemainData = {{CurrencyType::Wood, 0}, {CurrencyType::Stone, 0}};
    Site site = MakeSite(config);
    site.Area->OnPlayerEnter(Player());
    // With nothing left to pay, the entry skips the panel, since there would be no payment to set
    // off the building.
    EXPECT_EQ(PayIn(), nullptr);
    EXPECT_EQ(site.Area->Model().CurrentState(), ConstructionState::Built);
    EXPECT_NE(site.Area->Building(), nullptr);
}

TEST_F(SitesFixture, TwoSitesOfOneNameShareTheirRecord) {
    Wallet(CurrencyType::Wood).Set(12);
    // Each site gets a config object of its own; the equal name alone makes them share the record.
    Site first = MakeSite(Config("Twin", {Step({{CurrencyType::Wood, 40}})}));
    MakeSite(Config("Twin", {Step({{CurrencyType::Wood, 40}})}));
    EXPECT_EQ(m_level.ConstructionTaskData.Data.size(), 1u);
    first.Area->OnPlayerEnter(Player());
    // All 12 Wood go in, so 40 becomes 28 in the shared record.
    PayIn()->Pay();
    Start();
    MakeSite(Config("Twin", {Step({{CurrencyType::Wood, 40}})}));
    // The second site never took a payment itself, yet it reads 28, because both sites load from
    // the one record.
    Site second = MakeSite(Config("Twin", {Step({{CurrencyType::Wood, 40}})}));
    EXPECT_EQ(second.Area->Model().Remain().at(CurrencyType::Wood)->Value(), 28);
}

// Adds the ground to clear, on its own or below a parent. Tests take objects away by hand and then
// call OnPlayerStay, because that call is where the area recomputes its progress and notices that
// it is done.
class CleaningFixture : public SitesFixture {
protected:
    // Non-owning pointers to one cleaning area's parts, valid until the scene is replaced.
    struct Ground {
        CleaningArea* Area = nullptr;
        engine::MeshRenderer* Progress = nullptr;
        Corvane::RepeatScaleAnimator* Placeholder = nullptr;
        engine::Collider* Collider = nullptr;
    };
    Ground MakeGround(std::vector<DestroyableObjectsContainer*> containers,
                      std::vector<DefaultDestroyObject*> singles, engine::SceneObject* parent = nullptr) {
        Ground ground;
        auto& root = Scene().CreateObject("Cleaning", parent);
        // Off until the parts are set and injected, as with a site. Below an inactive parent it
        // stays dormant even after SetActive(true), until the parent is switched on.
        root.SetActive(false);
        ground.Collider = &root.AddComponent<engine::BoxCollider>();
        auto& placeholder = Scene().CreateObject("Placeholder", &root);
        // A scale other than 1 shows that the pulse is relative to the placeholder's own size.
        placeholder.GetTransform().SetLocalScale(glm::vec3(2.0f));
        ground.Placeholder = &placeholder.AddComponent<Corvane::RepeatScaleAnimator>();
        ground.Progress = &Scene().CreateObject("Progress", &root).AddComponent<engine::MeshRenderer>();
        ground.Area = &root.AddComponent<CleaningArea>();
        ground.Area->SetParts(ground.Placeholder, ground.Progress, std::move(containers), std::move(singles));
        Container().InjectObject(root);
        root.SetActive(true);
        return ground;
    }
};

TEST_F(CleaningFixture, TheGroundShowsTheMeanOfItsContainersAndSinglesAndCompletesWhenAllAreGone) {
    DestroyableObjectsContainer& done = Group(2);
    Sink(done, 0);
    Sink(done, 1);
    DestroyableObjectsContainer& half = Group(2);
    Sink(half, 0);
    // The four singles count together as one share, not as four.
    std::vector<DefaultDestroyObject*> singles = {&Single(), &Single(), &Single(), &Single()};
    singles[0]->SetActiveAndTriggers(false);
    singles[1]->SetActiveAndTriggers(false);
    Ground ground = MakeGround({&done, &half}, singles);
    Steps(1);
    // 5% above the placeholder's scale of 2 is 2.1.
    EXPECT_EQ(ground.Placeholder->ResultScale(), glm::vec3(2.1f)) << "pulses 5% above its own scale";
    int completed = 0;
    ground.Area->OnCleaningCompleteEvent().Subscribe([&] { ++completed; });

    ground.Area->OnPlayerEnter(Player());
    EXPECT_TRUE(ground.Progress->GetObject().ActiveSelf());
    ground.Area->OnPlayerStay(Player());
    // The shares are 1 for the finished group, 1/2 for the half-sunk one and 2/4 for the singles,
    // so the mean is (1 + 0.5 + 0.5) / 3 = 2/3. Counting objects instead would give 5/8.
    EXPECT_NEAR(ground.Area->ShownProgress(), 2.0f / 3.0f, 1e-5f);
    EXPECT_NEAR(ground.Progress->GetMaterial().GetFloat("_Progress"), 2.0f / 3.0f, 1e-5f);
    EXPECT_EQ(completed, 0);

    Sink(half, 1);
    singles[2]->SetActiveAndTriggers(false);
    // Both groups are finished now and the singles stand at 3/4, about 0.92 in all, which must not
    // count as complete.
    ground.Area->OnPlayerStay(Player());
    EXPECT_EQ(completed, 0) << "one single object is left";
    singles[3]->SetActiveAndTriggers(false);
    ground.Area->OnPlayerStay(Player());
    // The second call checks that completion is reported once, even if the player is still
    // standing there.
    ground.Area->OnPlayerStay(Player());
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(ground.Collider->Enabled());
    EXPECT_FALSE(ground.Progress->GetObject().ActiveSelf());
    EXPECT_FALSE(ground.Placeholder->GetObject().ActiveSelf());
}

TEST_F(CleaningFixture, GroundWithContainersOnlyCompletesWithItsContainers) {
    DestroyableObjectsContainer& group = Group(3);
    Ground ground = MakeGround({&group}, {});
    int completed = 0;
    ground.Area->OnCleaningCompleteEvent().Subscribe([&] { ++completed; });
    ground.Area->OnPlayerEnter(Player());
    Sink(group, 0);
    Sink(group, 1);
    ground.Area->OnPlayerStay(Player());
    // An empty list of singles counts as a finished share: two of three sunk gives (2/3 + 1) / 2,
    // about 0.83. The bar therefore does not start at 0 on such ground.
    EXPECT_NEAR(ground.Area->ShownProgress(), (2.0f / 3.0f + 1.0f) / 2.0f, 1e-5f);
    EXPECT_EQ(completed, 0);
    Sink(group, 2);
    ground.Area->OnPlayerStay(Player());
    EXPECT_EQ(completed, 1);
}

// A saved state of None leaves the cleaning area live; InProgress and Built both mean the cleaning
// is over and hand the site to the building area.
TEST_F(CleaningFixture, TheSavedStateDecidesWhichAreaOfACleanAndBuildSiteIsLive) {
    struct Case {
        ConstructionState Saved;
        bool CleaningLive;
    };
    for (const Case& c : {Case{ConstructionState::None, true}, Case{ConstructionState::InProgress, false},
                          Case{ConstructionState::Built, false}}) {
        SCOPED_TRACE(static_cast<int>(c.Saved));
        // The level outlives Start, so the previous case's "Yard" record has to go or it would
        // decide this case too.
        m_level.ConstructionTaskData.Data.clear();
        ConstructionTaskConfig& config = Config("Yard", {Step({{CurrencyType::Wood, 5}})});
        // For None no record is prepared, which also covers a site that is met for the first time.
        if (c.Saved != ConstructionState::None) {
            m_level.ConstructionTaskData.Data.push_back(ConstructionData(config, 0));
            m_level.ConstructionTaskData.Data.back().State = c.Saved;
        }
        Start();
        auto& root = Scene().CreateObject("Yard");
        root.SetActive(false);
        DefaultDestroyObject& rock = Single();
        // The rock has no parent, so switching the cleaning area off cannot hide it; it has to be
        // switched off on its own.
        Ground ground = MakeGround({}, {&rock}, &root);
        auto& buildingObject = Scene().CreateObject("Building", &root);
        auto& building = buildingObject.AddComponent<BuildingArea>();
        building.SetConfig(config).SetBuildingPrefab(Template("building"));
        // Placeholder, point and dust are left null, so the building area has to work with a place
        // alone.
        building.SetPoints(&buildingObject.GetTransform(), nullptr, nullptr, nullptr);
        // The site sits above its areas: it injects them first.
        auto& site = root.AddComponent<CleanAndBuild>();
        site.SetAreas(ground.Area, &building);
        Container().InjectObject(root);
        // Comes after all the wiring and injection, so the saved state is applied to both areas as
        // the site comes alive.
        root.SetActive(true);
        EXPECT_EQ(ground.Area->GetObject().ActiveSelf(), c.CleaningLive);
        EXPECT_EQ(buildingObject.ActiveSelf(), !c.CleaningLive);
        EXPECT_EQ(rock.GetObject().ActiveSelf(), c.CleaningLive)
            << "what is left is hidden once cleaning is done";
        if (c.CleaningLive) {
            rock.SetActiveAndTriggers(false);
            // Clearing the last object hands over during this call: the cleaning area goes off,
            // the building area comes on.
            ground.Area->OnPlayerStay(Player());
            EXPECT_FALSE(ground.Area->GetObject().ActiveSelf());
            EXPECT_TRUE(buildingObject.ActiveSelf());
            // The record moves to InProgress, not Built, so a reload after cleaning goes straight
            // to the building area while the price is still owed.
            EXPECT_EQ(Record("Yard")->State, ConstructionState::InProgress);
        }
    }
}

TEST_F(SitesFixture, AWreckingAreaShowsOnePanelAndClosesItWhenTheGroupIsGone) {
    DestroyableObjectsContainer& group = Group(4);
    auto& root = Scene().CreateObject("Wreck");
    auto& collider = root.AddComponent<engine::BoxCollider>();
    auto& point = Scene().CreateObject("Point", &root);
    auto& area = root.AddComponent<WreckingArea>();
    area.SetParts(&group, &point.GetTransform());
    Container().InjectObject(root);
    // Gives the area one frame in the scene before the player arrives.
    Steps(1);
    int wrecked = 0;
    area.OnWreckingCompleteEvent().Subscribe([&] { ++wrecked; });
    area.OnPlayerEnter(Player());
    // Entering twice without leaving must reuse the open panel instead of stacking another.
    area.OnPlayerEnter(Player());
    EXPECT_EQ(m_ui->GetPanels<DestroyContainerProgressPanel>().size(), 1u);
    ASSERT_NE(area.ProgressPanel(), nullptr);
    area.OnPlayerExit(Player());
    EXPECT_EQ(m_ui->GetPanel<DestroyContainerProgressPanel>(), nullptr);
    // Opens the panel anew after the exit closed it, so the group is wrecked while a panel is
    // showing.
    area.OnPlayerEnter(Player());
    for (std::size_t i = 0; i < 4; ++i) {
        Sink(group, i);
    }
    // As with cleaning, the end is noticed here and not while the objects sink: the event is
    // raised, the panel closes and the collider goes off.
    area.OnPlayerStay(Player());
    EXPECT_EQ(wrecked, 1);
    EXPECT_EQ(m_ui->GetPanel<DestroyContainerProgressPanel>(), nullptr);
    EXPECT_FALSE(collider.Enabled());
    area.OnPlayerStay(Player());
    EXPECT_EQ(wrecked, 1) << "the panel is gone: nothing more to report";
}

}  // namespace
}  // namespace Quellar::Scripts::constructiontests
