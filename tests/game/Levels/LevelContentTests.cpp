// The bundled levels: three levels, the first with two expeditions, each loading its world and HUD.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Light.h"
#include "game/Construction/BuildingArea.h"
#include "game/Construction/CleanAndBuild.h"
#include "game/Construction/ConstructionTaskController.h"
#include "game/Construction/MonoTaskZone.h"
#include "game/Construction/WreckingArea.h"
#include "game/Entities/EntitiesDatabase.h"
#include "game/Levels/LevelsFixture.h"
#include "game/Levels/PlayerLevelConfig.h"
#include "game/Objects/DefaultDestroyObject.h"
#include "game/Objects/ContainerSave.h"
#include "game/Objects/LootCrate.h"
#include "game/Objects/MatchLevelObject.h"
#include "game/Objects/UpgradingAlien.h"
#include "game/Objects/DestroyableObjectsContainer.h"
#include "game/Tasks/Task.h"
#include "game/Tasks/TaskController.h"
#include "game/UI/LevelPanels.h"
#include "game/Player/RocketFlyUFO.h"
#include "game/Zones/Zone.h"
#include "game/Zones/ZoneController.h"
#include "game/Zones/ZoneEventListener.h"
#include "game/Zones/ZoneInstaller.h"

namespace Quellar::Scripts {
namespace {

// Points the shared level fixture at the bundled content instead of test data, so these tests
// check the levels themselves and can fail after a content edit alone. The constructor only sets
// paths and names; each test then calls Start, picks a level through the saved level data, loads
// it and walks the resulting scene. The numeric limits are mostly lower bounds, which lets a level
// grow without touching the tests.
class LevelContentFixture : public levelstests::LevelsFixture {
protected:
    LevelContentFixture() {
        // The environment variable wins, so the tests can run against content in another place;
        // otherwise the path comes from the source folder fixed at build time.
        const char* root = std::getenv("QUELLAR_CONTENT_DIR");
        m_contentRoot =
            root ? std::filesystem::path(root) : std::filesystem::path(QUELLAR_SOURCE_DIR) / "content";
        m_configAddress = "levels/levels_config";
        m_panelsLabel = "LevelPanels";
    }
    /// The loaded level has its light and ground, and the HUD opened in it; it brings no camera of its own
    /// (the scene's default view films it, so the world is drawn once a frame).
    void ExpectWorld(const std::string& name) {
        LevelInstaller* level = m_levels->CurrentLevelInstaller();
        // A failed ASSERT leaves only this helper, not the test that called it, so tests that go
        // on to use the installer check it again for themselves.
        ASSERT_NE(level, nullptr) << name;
        engine::SceneObject& root = level->GetObject();
        EXPECT_EQ(root.Name(), name);
        EXPECT_TRUE(root.GetComponentsInChildren<engine::Camera>(true).empty()) << name;
        ASSERT_NE(root.Find("Sun"), nullptr) << name;
        EXPECT_NE(root.Find("Sun")->GetComponent<engine::Light>(), nullptr);
        EXPECT_NE(root.Find("Ground"), nullptr) << name;
        EXPECT_NE(m_ui->GetPanel<MainStatePanel>(), nullptr) << name;
    }
};

TEST_F(LevelContentFixture, EveryBundledLevelAndExpeditionLoadsWithItsWorldAndTaskList) {
    Start();
    ASSERT_EQ(m_levels->Levels()->Levels().size(), 3u);
    const char* names[] = {"Level1", "Level2", "Level3"};
    for (std::int32_t id = 0; id < 3; ++id) {
        // Ids count from 0 while the names count from 1: id 0 is Level1. The id has to be set
        // before LoadStartLevel, which takes no argument and reads the current one.
        m_levels->Data().CurrentLevelID = id;
        m_levels->LoadStartLevel();
        ExpectWorld(names[id]);
        EXPECT_NE(m_ui->GetPanel<TopTaskPanel>(), nullptr);
        m_levels->HideUIPanels(false);
        m_run->Scene.Step(0.1);
    }
    // The loop above ends with id 2, and the expeditions belong to the first level, so the id goes
    // back to 0 before the list is requested.
    m_levels->Data().CurrentLevelID = 0;
    std::vector<LevelContext> expeditions = m_levels->GetSublevels();
    ASSERT_EQ(expeditions.size(), 2u);
    const char* expeditionNames[] = {"Expedition1", "Expedition2"};
    for (std::size_t i = 0; i < expeditions.size(); ++i) {
        // An expedition takes two calls in this order: the first names it by id, the second,
        // without an argument, loads the one named.
        m_levels->LoadSublevel(expeditions[i].ID);
        m_levels->LoadCurrentSublevel();
        ExpectWorld(expeditionNames[i]);
        EXPECT_NE(m_ui->GetPanel<SublevelTaskPanel>(), nullptr);
        EXPECT_FALSE(m_levels->GetRequiredSublevelTasks(0, expeditions[i].ID).empty());
        m_levels->HideUIPanels(false);
        m_run->Scene.Step(0.1);
    }
    // Checked once at the end, so it covers each load, panel change and scene step of the test.
    EXPECT_FALSE(Logged("Exception"));
}

/// The part of a drawn object's path below `Sinkables/`, without the object's own name ("" when it is not
/// under `Sinkables`).
std::string SinkablesParent(const std::string& path) {
    // The searched text is 11 characters long, hence the 11 below. In
    // "Level1/Sinkables/Yard/Hay/Bale" it starts at 6 and the last slash is at 25, so 25 - 6 - 11
    // = 8 characters from 17 on give "Yard/Hay".
    const std::size_t at = path.find("/Sinkables/");
    const std::size_t last = path.rfind('/');
    // For an object directly under Sinkables the last slash is the closing one of the searched
    // text, at + 10. Without this test the unsigned length would wrap around, and the object's own
    // name would be returned as its group.
    if (at == std::string::npos || last <= at + 11) {
        return "";
    }
    return path.substr(at + 11, last - at - 11);
}

// The first level's farm: groups of sinkable props under one root per zone (`Sinkables/<Zone>/<Group>`),
// each prop drawn with its kind's model and the one white material (so a kind draws in one instanced
// batch) and caught by a trigger box; the buildings are scenery, with nothing to catch them.
TEST_F(LevelContentFixture, TheFirstLevelIsAFarmOfSinkablePropGroups) {
    Start();
    m_levels->Data().CurrentLevelID = 0;
    m_levels->LoadStartLevel();
    ExpectWorld("Level1");
    engine::SceneObject& root = m_levels->CurrentLevelInstaller()->GetObject();
    const engine::SceneObject* sinkables = root.Find("Sinkables");
    ASSERT_NE(sinkables, nullptr);

    // All props are counted, hidden ones too, and the shown ones a second time; the shown figures
    // are compared further down with what the renderer draws.
    std::size_t props = 0;
    std::size_t shownProps = 0;
    std::size_t groups = 0;
    std::set<std::string> shownGroups;
    std::set<std::size_t> groupSizes;
    std::map<std::string, const engine::Mesh*> meshOfModel;
    std::set<std::string> shownModels;
    std::set<const engine::Material*> materials;
    for (const auto& zone : sinkables->Children()) {
        SCOPED_TRACE(zone->Name());
        EXPECT_NE(zone->GetComponent<ZoneInstaller>(), nullptr);
        for (const auto& group : zone->Children()) {
            if (!group->GetComponent<DestroyableObjectsContainer>() ||
                !group->GetComponent<ContainerSave>()) {
                continue;  // a site or the rocket
            }
            SCOPED_TRACE(group->Name());
            ++groups;
            const std::int32_t total = group->GetComponent<DestroyableObjectsContainer>()->TotalObjects();
            EXPECT_GT(total, 0);
            groupSizes.insert(static_cast<std::size_t>(total));
            // A group counts as shown only if it and all its parents are active, so switching off
            // a zone's root hides the groups below it.
            const bool shown = group->ActiveInHierarchy();
            if (shown) {
                // The key has the same "Zone/Group" form that SinkablesParent cuts from a draw's
                // path; if the two forms differ, the batch check below finds no props.
                shownGroups.insert(zone->Name() + "/" + group->Name());
            }
            std::int32_t counted = 0;
            for (const auto& prop : group->Children()) {
                if (!prop->GetComponent<DefaultDestroyObject>()) {
                    continue;  // the group's task navigation
                }
                SCOPED_TRACE(prop->Name());
                ++counted;
                const auto* renderer = prop->GetComponent<engine::MeshRenderer>();
                const auto* trigger = prop->GetComponent<engine::BoxCollider>();
                ASSERT_NE(renderer, nullptr);
                ASSERT_NE(renderer->GetMesh(), nullptr);
                ASSERT_NE(trigger, nullptr);
                EXPECT_TRUE(trigger->IsTrigger());
                // Multiplying the three sides catches a box that is flat along one axis, since a
                // single zero makes the volume zero.
                EXPECT_GT(trigger->Size().x * trigger->Size().y * trigger->Size().z, 0.0f);
                const engine::Mesh* mesh = renderer->GetMesh().get();
                // Searching backwards from position 0 can match only at the very start, so this is
                // a prefix test.
                EXPECT_EQ(mesh->Name().rfind("models/", 0), 0u) << mesh->Name();
                // emplace keeps the first mesh stored under a name. A later prop whose model was
                // loaded as a separate copy has the same name but another address and fails the
                // comparison, because separate copies could not share a batch.
                const auto [known, added] = meshOfModel.emplace(mesh->Name(), mesh);
                EXPECT_EQ(known->second, mesh) << "one shared mesh per model";
                materials.insert(renderer->SharedMaterial().get());
                ++props;
                if (shown) {
                    ++shownProps;
                    shownModels.insert(mesh->Name());
                }
            }
            // The container's own total must match the props really present, since a group that
            // counts more than it holds could not be emptied.
            EXPECT_EQ(counted, total);
        }
    }
    EXPECT_GE(groups, 8u);
    EXPECT_GE(groupSizes.size(), 6u) << "groups of different sizes";
    EXPECT_GE(props, 300u);
    EXPECT_GE(shownProps, 200u) << "the start area is full of things to sink";
    EXPECT_LT(shownProps, props) << "the locked zones hide theirs";
    EXPECT_GE(meshOfModel.size(), 10u);
    // The set holds addresses, so a size of one means one shared material and not several equal
    // ones. ASSERT is needed because the next line dereferences the first element.
    ASSERT_EQ(materials.size(), 1u);
    EXPECT_EQ((*materials.begin())->Name(), "materials/white");

    const engine::SceneObject* buildings = root.Find("Buildings");
    ASSERT_NE(buildings, nullptr);
    EXPECT_NE(buildings->Find("Farmhouse"), nullptr);
    EXPECT_NE(buildings->Find("Barn"), nullptr);
    // Buildings are solid, so the saucer's hover probe touches them and flies it over their roofs.
    for (const auto& building : buildings->Children()) {
        const auto* solid = building->GetComponent<engine::BoxCollider>();
        ASSERT_NE(solid, nullptr) << building->Name();
        EXPECT_FALSE(solid->IsTrigger()) << building->Name();
        EXPECT_GT(solid->Size().y, 2.0f) << building->Name();
    }

    // Seen whole from high above, the shown props of one model draw as one instanced batch.
    engine::SceneObject& cameraObject = m_run->Scene.CreateObject("FarmCamera");
    // From a height of 150, pitched 90 degrees to look straight down, the camera should take in
    // the whole farm, so that no shown prop is missing from the counts through being out of view.
    cameraObject.GetTransform().SetPosition({0, 150, 0});
    cameraObject.GetTransform().SetRotation(glm::quat(glm::radians(glm::vec3(90, 0, 0))));
    cameraObject.AddComponent<engine::Camera>();
    engine::NullRenderer renderer;
    renderer.Render(m_run->Scene, nullptr);
    const engine::RecordedView* view = nullptr;
    // The added camera is picked by name, since the recorded frame may hold other views. The
    // pointer refers into the renderer's last frame, so it must not be used after another Render.
    for (const auto& v : renderer.LastFrame().views) {
        view = v.camera == "FarmCamera" ? &v : view;
    }
    ASSERT_NE(view, nullptr);
    std::size_t drawnProps = 0;
    std::set<std::string> propMeshes;
    std::size_t propBatches = 0;
    // A batch is a run of count draws starting at first. Its first draw decides whether it belongs
    // to the props, and batches of buildings, ground and the like are skipped.
    for (const engine::DrawBatch& batch : view->batches) {
        const engine::RecordedDraw& first = view->draws[batch.first];
        if (shownGroups.count(SinkablesParent(first.object)) == 0) {
            continue;
        }
        ++propBatches;
        propMeshes.insert(first.mesh);
        for (std::uint32_t i = batch.first; i < batch.first + batch.count; ++i) {
            EXPECT_EQ(view->draws[i].mesh, first.mesh);
            // Adds 1 for a draw from a shown group and 0 for anything else that slipped into the
            // batch, which would then show up as a wrong total.
            drawnProps += shownGroups.count(SinkablesParent(view->draws[i].object));
        }
    }
    EXPECT_EQ(drawnProps, shownProps);
    // Equal numbers mean that no model is split: two models drawn in three batches would give 3
    // against 2. The next check adds that no shown model is missing from the picture.
    EXPECT_EQ(propBatches, propMeshes.size());
    EXPECT_EQ(propBatches, shownModels.size()) << "one draw call per model";
    EXPECT_FALSE(Logged("Exception"));
}

// Level 1's zones, sites, rocket and task chain fit together: every zone's tasks exist, every task's
// target is in the level (a kind with enough of it, a group, a site, the rocket, a pilot level), every
// site keeps its own record, and every group's own entity has its picture.
TEST_F(LevelContentFixture, TheFirstLevelsZonesSitesRocketAndTaskChainHoldTogether) {
    Start();
    m_levels->Data().CurrentLevelID = 0;
    m_levels->LoadStartLevel();
    ExpectWorld("Level1");
    LevelInstaller* installer = m_levels->CurrentLevelInstaller();
    ASSERT_NE(installer, nullptr);
    engine::SceneObject& root = installer->GetObject();
    engine::Container* container = installer->LevelContainer();
    ASSERT_NE(container, nullptr);
    auto* tasks = container->TryResolve<TaskController>();
    auto* zones = container->TryResolve<ZoneController>();
    auto* rocket = container->TryResolve<ConstructionTaskController>();
    ASSERT_NE(tasks, nullptr);
    ASSERT_NE(zones, nullptr);
    ASSERT_NE(rocket, nullptr);
    const auto& catalogue = m_run->Loader->Load<EntitiesDatabase>("configs/entities_database");
    const auto& pilotLevels = m_run->Loader->Load<PlayerLevelConfig>("levels/player_levels");

    // Zones: at least three beyond the start, each but the first waiting for tasks of the chain.
    ASSERT_GE(zones->Zones().size(), 4u);
    for (Zone* zone : zones->Zones()) {
        SCOPED_TRACE("zone " + std::to_string(zone->Context().ID));
        const bool first = zone->Context().ID == 1;
        EXPECT_EQ(zone->State(), first ? ZoneState::Active : ZoneState::Locked);
        // One comparison covers both directions: the start zone must have no required tasks, and
        // each other zone must have at least one, or nothing would hold it locked.
        EXPECT_EQ(zone->Context().RequiredTasks().empty(), first);
        for (std::int32_t id : zone->Context().RequiredTasks()) {
            EXPECT_NE(tasks->TryGetTask(id), nullptr) << "task " << id;
        }
    }
    // Gathers the zone ids that some listener answers to, hidden listeners included, so the loop
    // below can find a locked zone that nothing in the scene reacts to.
    std::set<std::int32_t> walled;
    for (auto* listener : root.GetComponentsInChildren<ZoneEventListener>(true)) {
        walled.insert(listener->ZoneID());
    }
    for (Zone* zone : zones->Zones()) {
        if (zone->Context().ID != 1) {
            EXPECT_EQ(walled.count(zone->Context().ID), 1u) << "zone " << zone->Context().ID << " has walls";
        }
    }

    // What the level holds: the weight of each kind and the groups' own ids (hidden ones included), the
    // sites' configs and the rocket's.
    std::map<std::int32_t, float> weightOfKind;
    std::set<std::int32_t> groupIDs;
    for (auto* group : root.GetComponentsInChildren<DestroyableObjectsContainer>(true)) {
        const std::int32_t id = group->Context().ContainerContext.EntityID;
        // insert reports false for an id already present. Tasks name a group by this id, so two
        // groups sharing one would make the target ambiguous.
        EXPECT_TRUE(groupIDs.insert(id).second) << "group id " << id << " is used once";
        EXPECT_NE(catalogue.TryGetDestroyableEntity(id), nullptr) << "group " << id << " has its picture";
        for (const auto& prop : group->ObjectsContainer().Objects()) {
            ASSERT_NE(prop.Get(), nullptr);
            // Weights are summed per kind over the whole level, locked zones included, because
            // tasks measure their progress in weight and not in number of props.
            weightOfKind[prop->EntityID()] += prop->Context().Weight;
        }
    }
    std::set<std::int32_t> siteIDs;
    // Starts with the rocket's record name, so a site that reuses it is caught just like two sites
    // sharing a name.
    std::set<std::string> siteNames{rocket->Model().Config()->Name()};
    const auto sites = root.GetComponentsInChildren<BuildingArea>(true);
    EXPECT_GE(sites.size(), 2u) << "a building site and a clean-then-build site";
    for (BuildingArea* site : sites) {
        const ConstructionTaskConfig* config = site->Model().Config();
        ASSERT_NE(config, nullptr) << site->GetObject().Path();
        EXPECT_TRUE(siteIDs.insert(config->ID()).second) << "site id " << config->ID();
        EXPECT_TRUE(siteNames.insert(config->Name()).second) << "site record " << config->Name();
        EXPECT_FALSE(config->ConstructionStepList().empty()) << config->Name();
    }
    EXPECT_FALSE(root.GetComponentsInChildren<CleanAndBuild>(true).empty());
    EXPECT_FALSE(root.GetComponentsInChildren<WreckingArea>(true).empty());
    ASSERT_EQ(root.GetComponentsInChildren<MonoTaskZone>(true).size(), 1u);
    EXPECT_EQ(root.GetComponentsInChildren<RocketFlyUFO>(true).size(), 1u);
    // Crates to open, the alien that sells saucer levels, and a gate that makes the saucer level matter.
    EXPECT_GE(root.GetComponentsInChildren<LootCrate>(true).size(), 3u);
    EXPECT_EQ(root.GetComponentsInChildren<UpgradingAlien>(true).size(), 1u);
    const auto gates = root.GetComponentsInChildren<MatchLevelObject>(true);
    ASSERT_EQ(gates.size(), 1u);
    EXPECT_EQ(gates.front()->RequiredLevel(), 2);

    // The chain: each task's target is in the level and it pays a reward; the last one fixes the rocket.
    bool fixesTheRocket = false;
    bool reachesALevel = false;
    for (const auto& task : tasks->Tasks()) {
        SCOPED_TRACE("task " + std::to_string(task->Context().ID));
        EXPECT_FALSE(task->Context().Rewards().empty());
        for (std::int32_t id : task->Context().RequiredTasks()) {
            EXPECT_NE(tasks->TryGetTask(id), nullptr) << "required task " << id;
        }
        ASSERT_FALSE(task->Objectives().empty());
        for (const TaskObjectiveContext& objective : task->Objectives()) {
            if (objective.Equals(ObjectiveType::Collect, EntityGroup::DestroyableObjects)) {
                const bool group = groupIDs.count(objective.EntityID) > 0;
                // A target may be a group or a kind. Being a known group is enough; for a kind the
                // total weight must reach the amount. An id that is neither gets a weight of 0
                // from the map lookup and fails for any positive amount.
                EXPECT_TRUE(group || weightOfKind[objective.EntityID] >= objective.Amount)
                    << "kind or group " << objective.EntityID;
            } else if (objective.Equals(ObjectiveType::Build, EntityGroup::Building)) {
                EXPECT_EQ(siteIDs.count(objective.EntityID), 1u) << "site " << objective.EntityID;
            } else if (objective.Equals(ObjectiveType::Fix, EntityGroup::Rocket)) {
                EXPECT_EQ(objective.EntityID, rocket->Model().Config()->ID());
                // Progress on the rocket is counted in construction steps: with five steps, an
                // amount of 4 would finish the task early and 6 could not be reached.
                EXPECT_EQ(objective.Amount,
                          static_cast<float>(rocket->Model().Config()->ConstructionStepList().size()));
                fixesTheRocket = true;
            } else if (objective.Equals(ObjectiveType::Reach, EntityGroup::Level)) {
                // The last row of the experience table is the highest level a pilot can reach, so
                // a task asking for more could not be completed.
                EXPECT_LE(objective.EntityID, pilotLevels.Costs().back().Level);
                reachesALevel = true;
            } else {
                EXPECT_TRUE(objective.Equals(ObjectiveType::Collect, EntityGroup::Currency))
                    << "an objective the level cannot show";
            }
        }
    }
    EXPECT_TRUE(fixesTheRocket);
    EXPECT_TRUE(reachesALevel);
    // The rocket task must also come last, not merely exist, as it closes the chain.
    EXPECT_TRUE(tasks->Tasks().back()->Objectives().front().Equals(ObjectiveType::Fix, EntityGroup::Rocket));
    EXPECT_FALSE(Logged("Exception"));
}

TEST_F(LevelContentFixture, TheExperienceTableRisesLevelByLevel) {
    Start();
    const auto& table = m_run->Loader->Load<PlayerLevelConfig>("levels/player_levels");
    // Two rows are the least that give the loop a pair to compare; a shorter table would pass
    // without being tested.
    ASSERT_GE(table.Costs().size(), 2u);
    for (std::size_t i = 1; i < table.Costs().size(); ++i) {
        EXPECT_EQ(table.Costs()[i].Level, table.Costs()[i - 1].Level + 1);
        EXPECT_GT(table.Costs()[i].RequiredXP, table.Costs()[i - 1].RequiredXP);
    }
    // 1 << 30 is 1073741824 experience points and still fits a 32-bit int. Even that much must not
    // unlock a level past the last row, where there is no further cost to look up.
    EXPECT_FALSE(table.CanUnlockLevel(table.Costs().back().Level, 1 << 30).first);
}

// The town and the field: every prop is a catalogued kind drawn with its model and the white material,
// counted by its group, and each task on a kind finds enough of it in its level to be completed.
TEST_F(LevelContentFixture, TheTownAndTheFieldHoldCataloguedPropsEnoughForEveryTaskOnAKind) {
    Start();
    const auto& catalogue = m_run->Loader->Load<EntitiesDatabase>("configs/entities_database");
    struct Case {
        const char* name;
        std::int32_t level;
        std::int32_t expedition;  // 0: the level itself
        std::size_t minimumProps;
    };
    // Level2 has id 1 and no expedition; Expedition1 is expedition 1 of the level with id 0. The
    // last number is the least count of props that the place must hold.
    for (const Case& c : {Case{"Level2", 1, 0, 250}, Case{"Expedition1", 0, 1, 150}}) {
        SCOPED_TRACE(c.name);
        m_levels->Data().CurrentLevelID = c.level;
        if (c.expedition == 0) {
            m_levels->LoadStartLevel();
        } else {
            m_levels->LoadSublevel(c.expedition);
            m_levels->LoadCurrentSublevel();
        }
        ExpectWorld(c.name);
        LevelInstaller* installer = m_levels->CurrentLevelInstaller();
        ASSERT_NE(installer, nullptr);
        const engine::SceneObject* sinkables = installer->GetObject().Find("Sinkables");
        ASSERT_NE(sinkables, nullptr);
        // Declared inside the loop, so weight found in the town cannot help a task in the field.
        std::map<std::int32_t, float> weightOfKind;
        std::size_t props = 0;
        for (const auto& group : sinkables->Children()) {
            SCOPED_TRACE(group->Name());
            const auto* container = group->GetComponent<DestroyableObjectsContainer>();
            ASSERT_NE(container, nullptr);
            // Unlike the first level, the groups here sit directly under Sinkables with no zone
            // between, and they hold nothing but props, so the plain number of children has to
            // equal the total.
            EXPECT_EQ(container->TotalObjects(), static_cast<std::int32_t>(group->Children().size()));
            for (const auto& prop : group->Children()) {
                SCOPED_TRACE(prop->Name());
                const auto* renderer = prop->GetComponent<engine::MeshRenderer>();
                ASSERT_NE(renderer, nullptr);
                ASSERT_NE(renderer->GetMesh(), nullptr);
                EXPECT_EQ(renderer->GetMesh()->Name().rfind("models/", 0), 0u);
                EXPECT_EQ(renderer->SharedMaterial()->Name(), "materials/white");
                const auto* trigger = prop->GetComponent<engine::BoxCollider>();
                ASSERT_NE(trigger, nullptr);
                EXPECT_TRUE(trigger->IsTrigger());
                const auto* sinkable = prop->GetComponent<DefaultDestroyObject>();
                ASSERT_NE(sinkable, nullptr);
                // The link must run both ways: a prop pointing at another container would be
                // counted in the wrong group when it is sunk.
                EXPECT_EQ(sinkable->Container(), container);
                EXPECT_NE(catalogue.TryGetDestroyableEntity(sinkable->EntityID()), nullptr)
                    << sinkable->EntityID();
                weightOfKind[sinkable->EntityID()] += sinkable->Context().Weight;
                ++props;
            }
        }
        EXPECT_GE(props, c.minimumProps);
        const engine::SceneObject* buildings = installer->GetObject().Find("Buildings");
        ASSERT_NE(buildings, nullptr);
        for (const auto& building : buildings->Children()) {
            const auto* solid = building->GetComponent<engine::BoxCollider>();
            ASSERT_NE(solid, nullptr) << building->Name();
            EXPECT_FALSE(solid->IsTrigger()) << building->Name();
        }
        engine::Container* container = installer->LevelContainer();
        // The container may be null, so it is tested before use; either missing piece ends in the
        // same failed ASSERT.
        auto* tasks = container ? container->TryResolve<TaskController>() : nullptr;
        ASSERT_NE(tasks, nullptr);
        EXPECT_GE(tasks->Tasks().size(), c.expedition == 0 ? 6u : 2u);
        for (const auto& task : tasks->Tasks()) {
            for (const TaskObjectiveContext& objective : task->Objectives()) {
                if (objective.Equals(ObjectiveType::Collect, EntityGroup::DestroyableObjects)) {
                    // Only the weight of a kind counts here. A task aimed at a group's id would
                    // find 0 and fail, unlike in the first level, where groups are valid targets.
                    EXPECT_GE(weightOfKind[objective.EntityID], objective.Amount)
                        << "task " << task->Context().ID << " on kind " << objective.EntityID;
                }
            }
        }
        m_levels->HideUIPanels(false);
        m_run->Scene.Step(0.1);
    }
    EXPECT_FALSE(Logged("Exception"));
}

}  // namespace
}  // namespace Quellar::Scripts
