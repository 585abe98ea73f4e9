// Physics as content: the bundled test world's colliders and trigger, every authored body and collider
// field, the authored layer matrix, and the errors malformed physics fields give.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ContentFolder.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/ContentError.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/Container.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ContactRecorder.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/RenderRegistration.h"

namespace engine {
namespace {

/// A scene that builds templates from `root` with the drawing and physics types registered.
class ContentWorld {
public:
    // The database keeps a pointer to `types`, so it can be built while the registry is still
    // empty, as long as the registrations below run before the first load. Without a root the
    // world reads the bundled content; tests that write their own pass a ContentFolder's root.
    explicit ContentWorld(const std::filesystem::path& root = AssetDatabase::DefaultRoot())
        : assets(root, &types) {
        RegisterRenderTypes(types);
        RegisterPhysicsTypes(types);
        RegisterRenderLoaders(assets);
    }

    // The address is the path below the root without its extension, so "templates/bodies" reads
    // templates/bodies.json. The objects go into `scene`, which owns them; the reference returned
    // is the template's root.
    SceneObject& Build(const std::string& address) {
        return Instantiate(assets.Load<ObjectTemplate>(address), container, scene);
    }
    void Step(int frames = 1) { scene.Run(frames, 0.02); }

    ScopedLogCapture log;             // declared before the scene, as the scene tests do
    std::vector<std::string> events;  // outlives the scene, whose tear-down still reports exits
    // Members are destroyed in reverse order, so the registry must stay above the database that
    // points to it, and the scene below both.
    TypeRegistry types;
    AssetDatabase assets;
    Scene scene;
    Container container;
};

TEST(PhysicsContent, TestWorldCollidersHaveTheirAuthoredShapesInTheWorld) {
    ContentWorld w;
    SceneObject& root = w.Build("templates/test_world");
    w.Step();

    // These are the authored local values, before the object's scale. A centre at -0.1 with a
    // height of 0.2 puts the top face exactly at the object's own origin height.
    const auto* ground = root.Find("Ground")->GetComponent<BoxCollider>();
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->Size(), glm::vec3(1, 0.2f, 1));
    EXPECT_EQ(ground->Center(), glm::vec3(0, -0.1f, 0));
    EXPECT_FALSE(ground->IsTrigger());
    const auto* zone = root.Find("PickupZone")->GetComponent<SphereCollider>();
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->Radius(), 0.5f);
    EXPECT_TRUE(zone->IsTrigger());

    // The ground's top is at y = 0 over its whole 20 x 20 extent; the zone is a ball of world radius 1
    // (authored 0.5, scaled by 2) around (1, 1, -3).
    PhysicsWorld& world = PhysicsWorld::Of(w.scene);
    RaycastHit hit;
    // (9, 9) is close to a corner of the ground, which reaches 10 each way, and well away from the
    // zone, so the ground is the first thing below.
    ASSERT_TRUE(world.Raycast({9, 5, 9}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.HitCollider, ground);
    EXPECT_NEAR(hit.Point.y, 0.0f, 1e-3f);
    // This ray goes down through the zone's centre and meets its top at 1 + 1 = 2 before the
    // ground at 0. It also shows that a ray reports triggers unless told otherwise.
    ASSERT_TRUE(world.Raycast({1, 5, -3}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.HitCollider, zone);
    EXPECT_NEAR(hit.Point.y, 2.0f, 1e-3f);
    EXPECT_FALSE(world.Raycast({10.5f, 5, 0}, {0, -1, 0}, hit));  // beyond the ground's edge
}

TEST(PhysicsContent, ABodyMovingIntoTheTestWorldTriggerFiresItsEnterAndABoxRestsOnTheGround) {
    ContentWorld w;
    SceneObject& root = w.Build("templates/test_world");
    // The recorder writes to `w.events`, which is declared before the scene because exits are
    // still reported while the scene is torn down.
    auto& zone = root.Find("PickupZone")->AddComponent<ContactRecorder>(&w.events);
    SceneObject& probe = w.scene.CreateObject("Probe");
    probe.GetTransform().SetPosition({1, 1, -10});
    // Kinematic, so the probe stays where the test puts it instead of falling out of line with the
    // zone.
    probe.AddComponent<Rigidbody>().SetKinematic(true);
    probe.AddComponent<SphereCollider>(0.25f);
    SceneObject& crate = w.scene.CreateObject("Falling");
    crate.GetTransform().SetPosition({-6, 3, 6});
    crate.AddComponent<Rigidbody>();
    crate.AddComponent<BoxCollider>(glm::vec3(1.0f));
    // At z = -10 the probe is 7 from the zone's centre, far more than the two radii together (1 +
    // 0.25), so nothing may be reported yet.
    w.Step(2);
    EXPECT_TRUE(w.events.empty());

    // Now the centres are 0.5 apart, inside the 1.25 at which the balls touch. Comparing the whole
    // list also rules out a second enter or an event from the crate.
    probe.GetTransform().SetPosition({1, 1, -3.5f});
    w.Step();
    EXPECT_EQ(w.events, (std::vector<std::string>{"PickupZone:TriggerEnter:Probe"}));
    EXPECT_EQ(zone.Count("TriggerEnter"), 1);

    // 100 steps are 2 seconds. The fall of 2.5 takes about 0.7 of them, and the rest lets the
    // crate settle with its centre half an edge, 0.5, above the ground.
    w.Step(100);
    EXPECT_NEAR(crate.GetTransform().Position().y, 0.5f, 0.03f);
}

TEST(PhysicsContent, EveryPhysicsComponentReadsItsAuthoredFields) {
    testing::ContentFolder content;
    // The constraints are written once as a name and once as a number, and the layer pairs include
    // a layer paired with itself, so both spellings and both kinds of pair are read.
    content.Write("templates/bodies.json", R"({"$kind": "template", "children": [
        {"name": "Settings", "components": [{"$type": "PhysicsSettings", "m_ignoredLayerPairs": [[8, 9], [10, 10]]}]},
        {"name": "Body", "components": [
            {"$type": "Rigidbody", "m_isKinematic": true, "m_useGravity": false, "m_mass": 3, "m_drag": 0.5,
             "m_angularDrag": 2, "m_constraints": "FreezeRotation"},
            {"$type": "CapsuleCollider", "m_radius": 0.3, "m_height": 1.5, "m_direction": "X", "m_center": [0, 1, 0]}
        ]},
        {"name": "Spinner", "components": [{"$type": "Rigidbody", "m_constraints": 5}]}
    ]})");
    ContentWorld w(content.Root());
    SceneObject& root = w.Build("templates/bodies");

    const auto& body = *root.Find("Body")->GetComponent<Rigidbody>();
    EXPECT_TRUE(body.IsKinematic());
    EXPECT_FALSE(body.UseGravity());
    EXPECT_EQ(body.Mass(), 3.0f);
    EXPECT_EQ(body.Drag(), 0.5f);
    EXPECT_EQ(body.AngularDrag(), 2.0f);
    EXPECT_EQ(body.Constraints(), RigidbodyConstraints::FreezeRotation);
    // The number is a sum of axis bits: 5 = 1 (X) + 4 (Z), which leaves Y free to turn.
    EXPECT_EQ(root.Find("Spinner")->GetComponent<Rigidbody>()->Constraints(),
              RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ);
    const auto& capsule = *root.Find("Body")->GetComponent<CapsuleCollider>();
    EXPECT_EQ(capsule.Radius(), 0.3f);
    EXPECT_EQ(capsule.Height(), 1.5f);
    EXPECT_EQ(capsule.Direction(), CapsuleDirection::X);
    EXPECT_EQ(capsule.Center(), glm::vec3(0, 1, 0));
    EXPECT_FALSE(capsule.IsTrigger());

    // GetSystem is asked rather than PhysicsWorld::Of, and no frame has run: building the template
    // alone must have given the scene its world and applied the authored pairs.
    PhysicsWorld* world = w.scene.GetSystem<PhysicsWorld>();
    ASSERT_NE(world, nullptr);
    // A pair counts in both directions, and only the listed pairs are switched off: 8 and 10 each
    // appear in the list but still collide with each other, and 9 still collides with itself.
    EXPECT_FALSE(world->LayersCollide(8, 9));
    EXPECT_FALSE(world->LayersCollide(9, 8));
    EXPECT_FALSE(world->LayersCollide(10, 10));
    EXPECT_TRUE(world->LayersCollide(8, 10));
    EXPECT_TRUE(world->LayersCollide(9, 9));
}

TEST(PhysicsContent, MalformedPhysicsFieldsAreRefusedWithTheirLocation) {
    const struct {
        const char* Component;
        // Where the error must point inside the file, with indexes from 0: "/1/1" is the second
        // number of the second pair, the 40 in [[8, 9], [8, 40]].
        const char* Pointer;
        // Only a part of the message, so the full text may add more, such as the value it got.
        const char* Message;
    } cases[] = {
        {R"({"$type": "BoxCollider", "m_size": [1, -1, 1]})", "/components/0/m_size",
         "expected edge lengths of 0 or more"},
        {R"({"$type": "BoxCollider", "m_isTrigger": "yes"})", "/components/0/m_isTrigger",
         "expected true or false"},
        {R"({"$type": "SphereCollider", "m_radius": -0.5})", "/components/0/m_radius", "expected 0 or more"},
        {R"({"$type": "CapsuleCollider", "m_height": -2})", "/components/0/m_height", "expected 0 or more"},
        {R"({"$type": "CapsuleCollider", "m_direction": "W"})", "/components/0/m_direction",
         "expected one of X, Y, Z (CapsuleDirection)"},
        {R"({"$type": "CapsuleCollider", "m_direction": 3})", "/components/0/m_direction",
         "expected one of X, Y, Z (CapsuleDirection), got 3"},
        {R"({"$type": "Rigidbody", "m_mass": 0})", "/components/0/m_mass", "expected a mass above 0"},
        {R"({"$type": "Rigidbody", "m_angularDrag": -1})", "/components/0/m_angularDrag",
         "expected 0 or more"},
        {R"({"$type": "Rigidbody", "m_constraints": 8})", "/components/0/m_constraints",
         "expected a combination of FreezeRotationX (1), FreezeRotationY (2) and FreezeRotationZ (4), got 8"},
        {R"({"$type": "Rigidbody", "m_velocity": [0, 1, 0]})", "/components/0/m_velocity", "unknown field"},
        {R"({"$type": "PhysicsSettings", "m_ignoredLayerPairs": [[8, 9], [8, 40]]})",
         "/components/0/m_ignoredLayerPairs/1/1", "expected a layer from 0 to 31, got 40"},
        {R"({"$type": "PhysicsSettings", "m_ignoredLayerPairs": [[8]]})",
         "/components/0/m_ignoredLayerPairs/0", "expected an array of 2 numbers"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Component);
        // Folder, registry and database are new for each case, so no case can be answered from a
        // template loaded by an earlier one.
        testing::ContentFolder content;
        content.Write("templates/bad.json",
                      std::string(R"({"$kind": "template", "components": [)") + c.Component + "]}");
        TypeRegistry own;
        RegisterPhysicsTypes(own);
        AssetDatabase database(content.Root(), &own);
        try {
            // There is no scene here: a bad field must be refused while the template loads, before
            // an object could be built from it.
            database.Load("templates/bad");
            // Unlike FAIL, this does not leave the test, so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const ContentError& error) {
            EXPECT_EQ(error.File(), content.Path("templates/bad.json"));
            EXPECT_EQ(error.Pointer(), c.Pointer) << error.what();
            EXPECT_NE(error.Message().find(c.Message), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace engine
