// Object templates: building trees with their fields and references, injection before activation.
#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetTestTypes.h"
#include "engine/assets/ContentFolder.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"

namespace engine::assettests {
/// A config registered under an authored name of its own.
struct Holder : ConfigAsset {
    // A path like this needs a tree of objects to be looked up in, and a config has none.
    Ref<SceneObject> m_target;
    template <class V>
    void VisitFields(V& v) {
        v("m_target", m_target);
    }
};
}  // namespace engine::assettests

namespace engine {
namespace {

using namespace assettests;
using testing::ContentFolder;

// Four objects: Saucer with the children Body and Beam, and Hatch under Body. Reference paths
// start below the root, so "Body/Hatch" names the grandchild, while "Body" in m_spinner stands for
// the Spinner on that object because the field's type asks for one. Hatch points back at the root
// with an empty path and starts inactive.
constexpr const char* SaucerTemplate = R"({
    "$kind": "template",
    "name": "Saucer",
    "layer": 3,
    "transform": {"position": [1, 2, 3], "scale": [2, 2, 2]},
    "components": [
        {"$type": "Mover", "m_speed": 4, "m_target": "Body/Hatch", "m_spinner": "Body",
         "m_config": "configs/speed", "m_spawn": "templates/cow"}
    ],
    "children": [
        {"name": "Body", "transform": {"$type": "TaggedTransform", "position": [0, 1, 0], "rotation": [0, 90, 0],
                                       "m_tag": "hull"},
         "components": [{"$type": "Spinner", "m_axis": [1, 0, 0]}],
         "children": [{"name": "Hatch", "active": false, "components": [{"$type": "Mover", "m_target": ""}]}]},
        {"name": "Beam"}
    ]
})";

class ObjectTemplateTest : public ::testing::Test {
protected:
    ObjectTemplateTest() {
        RegisterTestTypes(m_types);
        // The hook log is static and would otherwise still hold the entries of the test before.
        HookLog().clear();
        // The saucer refers to the cow template and the speed config, and a reference to an asset
        // that is not there is refused at load, so all three files are written together.
        m_content.Write("templates/saucer.json", SaucerTemplate)
            .Write("templates/cow.json", R"({"$kind": "template", "components": [{"$type": "Mover"}]})")
            .Write("configs/speed.json", R"({"$kind": "config", "$type": "SpeedConfig", "m_base": 7})");
    }

    ContentFolder m_content;
    // Tests make their AssetDatabase as a local that holds the address of this registry, so the
    // database is gone before the registry is destroyed.
    TypeRegistry m_types;
    ScopedLogCapture m_log;  // declared before the scene, as the scene tests do
};

TEST_F(ObjectTemplateTest, InstantiatesTheTreeWithFieldsPoseAndReferencesIntoItsOwnCopy) {
    AssetDatabase assets(m_content.Root(), &m_types);
    const ObjectTemplate& saucer = assets.Load<ObjectTemplate>("templates/saucer");
    EXPECT_EQ(saucer.ObjectCount(), 4u);
    Scene scene;
    Container container;
    SceneObject& world = scene.CreateObject("World");
    // The offset tells world and local poses apart: an instance asked for at world x = 10 needs
    // local x = -90 here, and one placed locally at 10 would end up at 110.
    world.GetTransform().SetLocalPosition({100, 0, 0});

    SceneObject& a = Instantiate(saucer, container, scene, &world, {10, 0, 0}, glm::quat(1, 0, 0, 0));
    SceneObject& b = Instantiate(saucer, container, scene, &world, {20, 0, 0}, glm::quat(1, 0, 0, 0));

    EXPECT_EQ(a.Parent(), &world);
    EXPECT_EQ(a.Name(), "Saucer");
    EXPECT_EQ(a.Layer(), 3);
    EXPECT_TRUE(a.ActiveInHierarchy());
    EXPECT_EQ(a.GetTransform().Position(),
              glm::vec3(10, 0, 0));  // the given world pose replaces the authored one
    EXPECT_EQ(a.GetTransform().LocalScale(), glm::vec3(2, 2, 2));  // the authored scale stays
    SceneObject* body = a.Find("Body");
    ASSERT_NE(body, nullptr);
    // A "$type" inside the transform block picks the Transform subclass the object is built with,
    // which is what lets the block carry m_tag next to the pose.
    auto* tagged = dynamic_cast<TaggedTransform*>(&body->GetTransform());
    ASSERT_NE(tagged, nullptr);
    EXPECT_EQ(tagged->m_tag, "hull");
    EXPECT_EQ(tagged->LocalPosition(), glm::vec3(0, 1, 0));
    // The authored 90 degrees pass through a rotation and back, which need not be exact, hence the
    // tolerance.
    EXPECT_NEAR(tagged->LocalEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(body->GetComponent<Spinner>()->m_axis, glm::vec3(1, 0, 0));
    SceneObject* hatch = a.Find("Body/Hatch");
    ASSERT_NE(hatch, nullptr);
    EXPECT_FALSE(hatch->ActiveSelf());

    auto* mover = a.GetComponent<Mover>();
    ASSERT_NE(mover, nullptr);
    EXPECT_FLOAT_EQ(mover->m_speed, 4.0f);
    EXPECT_EQ(mover->m_target.Get(), hatch);
    // The path names only the object; the component on it is found by the type of the Ref field.
    EXPECT_EQ(mover->m_spinner.Get(), body->GetComponent<Spinner>());
    EXPECT_FLOAT_EQ(mover->m_config->m_base, 7.0f);
    // Comparing addresses shows that the reference and a later Load share one asset, not two equal
    // copies.
    EXPECT_EQ(mover->m_spawn.Get(), &assets.Load<ObjectTemplate>("templates/cow"));
    // The empty path names the template's root.
    EXPECT_EQ(hatch->GetComponent<Mover>()->m_target.Get(), &a);

    // The second copy refers into itself, not into the first.
    EXPECT_EQ(b.GetComponent<Mover>()->m_target.Get(), b.Find("Body/Hatch"));
    EXPECT_NE(b.GetComponent<Mover>()->m_target.Get(), hatch);
}

TEST_F(ObjectTemplateTest, InjectsEveryComponentInPreOrderBeforeAnyHookRuns) {
    AssetDatabase assets(m_content.Root(), &m_types);
    // Written after the database was made: the file is looked for when it is loaded, so it only
    // has to exist by then.
    m_content.Write("templates/pair.json", R"({
        "$kind": "template", "name": "Root", "components": [{"$type": "Mover"}],
        "children": [{"name": "Left", "components": [{"$type": "Mover"}],
                      "children": [{"name": "Leaf", "components": [{"$type": "Mover"}]}]},
                     {"name": "Right", "components": [{"$type": "Mover"}]}]
    })");
    const ObjectTemplate& pair = assets.Load<ObjectTemplate>("templates/pair");
    EXPECT_TRUE(HookLog().empty());  // checking at load runs no hook and injects nothing
    Scene scene;
    Container container;
    Instantiate(pair, container, scene);
    // Two passes over the tree, both parent first and depth first, so Leaf comes before Right. The
    // first injects everything, so a hook may count on the other components of the tree being
    // injected already. In the second, created and enabled run as a pair for one object before the
    // next one gets its turn.
    EXPECT_EQ(HookLog(),
              (std::vector<std::string>{"inject:Root", "inject:Left", "inject:Leaf", "inject:Right",
                                        "created:Root", "enabled:Root", "created:Left", "enabled:Left",
                                        "created:Leaf", "enabled:Leaf", "created:Right", "enabled:Right"}));
}

TEST_F(ObjectTemplateTest, AnInactiveTemplateRootStaysInactiveButIsInjected) {
    m_content.Write("templates/off.json",
                    R"({"$kind": "template", "active": false, "components": [{"$type": "Mover"}]})");
    AssetDatabase assets(m_content.Root(), &m_types);
    Scene scene;
    Container container;
    // Instantiate injects without regard to the active flag, but created and enabled wait for an
    // activation that does not come here.
    SceneObject& off = Instantiate(assets.Load<ObjectTemplate>("templates/off"), container, scene);
    EXPECT_EQ(off.Parent(), nullptr);
    EXPECT_EQ(off.Name(), "off");  // the root takes the address's last name when the file gives none
    EXPECT_FALSE(off.ActiveInHierarchy());
    EXPECT_EQ(HookLog(), (std::vector<std::string>{"inject:off"}));
}

TEST_F(ObjectTemplateTest, BuildInactiveLeavesTheTreeForTheCallerToInjectAndActivate) {
    AssetDatabase assets(m_content.Root(), &m_types);
    Scene scene;
    // The cow file does not say "active": false, so it is BuildInactive that holds the root back.
    SceneObject& root = BuildInactive(assets.Load<ObjectTemplate>("templates/cow"), scene);
    EXPECT_FALSE(root.ActiveSelf());
    EXPECT_TRUE(HookLog().empty());
    // Activation runs created and enabled but no injection, as the log below has no "inject:cow".
    // A caller that needs dependencies has to inject the tree before this point.
    root.SetActive(true);
    EXPECT_EQ(HookLog(), (std::vector<std::string>{"created:cow", "enabled:cow"}));
}

// One malformed file and the error it must give. Name also becomes part of the test's name,
// Pointer is the place in the JSON and is compared whole, and Message is a fragment that has to
// occur somewhere in the error text.
struct BadTemplateCase {
    const char* Name;
    const char* Text;
    const char* Pointer;
    const char* Message;
};

class MalformedTemplates : public ObjectTemplateTest,
                           public ::testing::WithParamInterface<BadTemplateCase> {};

TEST_P(MalformedTemplates, AreRefusedAtLoadWithBothEndsOfABrokenReference) {
    const BadTemplateCase& c = GetParam();
    m_content.Write("templates/bad.json", c.Text);
    AssetDatabase assets(m_content.Root(), &m_types);
    // A plain throw check would not do, because the file, pointer and message of the error are
    // examined too. FAIL is reached only if the load succeeds.
    try {
        assets.Load("templates/bad");
        FAIL() << c.Name << " was accepted";
    } catch (const ContentError& error) {
        EXPECT_EQ(error.File(), m_content.Path("templates/bad.json"));
        EXPECT_EQ(error.Pointer(), c.Pointer) << c.Name << ": " << error.what();
        EXPECT_NE(error.Message().find(c.Message), std::string::npos) << c.Name << ": " << error.what();
    }
    // A refused template must not stay behind in the database, where a later lookup would find it
    // half built.
    EXPECT_EQ(assets.Find("templates/bad"), nullptr);
    EXPECT_TRUE(HookLog().empty());
}

// Pointer indices count from zero, so "/children/1/components/1/m_speed" is the second component
// of the second child, B. A wrong or unknown key is reported at the key itself, while a missing
// one is reported at the object that lacks it, as in "/components/0" for a component without
// "$type". Layer 32 is the first value above the allowed range. Broken references name the object
// that holds them as well as the path they ask for.
INSTANTIATE_TEST_SUITE_P(
    Table, MalformedTemplates,
    ::testing::Values(
        BadTemplateCase{
            "missing object", R"({"$kind": "template", "name": "Saucer",
            "components": [{"$type": "Mover", "m_target": "Body/Nope"}], "children": [{"name": "Body"}]})",
            "/components/0/m_target",
            "reference from 'Saucer' (Mover) to 'Body/Nope' (an object) does not resolve: no object named "
            "'Nope' under 'Saucer/Body'"},
        BadTemplateCase{
            "missing component", R"({"$kind": "template", "name": "Saucer",
            "children": [{"name": "Body", "components": [{"$type": "Mover", "m_spinner": "Body"}]}]})",
            "/children/0/components/0/m_spinner",
            "reference from 'Saucer/Body' (Mover) to 'Body' (a Spinner) does not resolve: the object "
            "'Body' has no Spinner"},
        BadTemplateCase{"ambiguous path", R"({"$kind": "template", "name": "S",
            "components": [{"$type": "Mover", "m_target": "Leg"}], "children": [{"name": "Leg"}, {"name": "Leg"}]})",
                        "/components/0/m_target", "2 objects named 'Leg' under 'S'"},
        BadTemplateCase{"missing asset", R"({"$kind": "template",
            "components": [{"$type": "Mover", "m_config": "configs/none"}]})",
                        "/components/0/m_config",
                        "reference to asset 'configs/none' (a SpeedConfig) does not resolve"},
        BadTemplateCase{"asset of another type", R"({"$kind": "template",
            "components": [{"$type": "Mover", "m_config": "templates/cow"}]})",
                        "/components/0/m_config", "does not resolve: the asset is a ObjectTemplate"},
        BadTemplateCase{"unknown component", R"({"$kind": "template", "children": [{"name": "A",
            "components": [{"$type": "Mvoer"}]}]})",
                        "/children/0/components/0/$type", "unknown type 'Mvoer'"},
        BadTemplateCase{"config as component",
                        R"({"$kind": "template", "components": [{"$type": "SpeedConfig"}]})",
                        "/components/0/$type", "expected a component type, got 'SpeedConfig'"},
        BadTemplateCase{"transform as component", R"({"$kind": "template",
            "components": [{"$type": "TaggedTransform"}]})",
                        "/components/0/$type", "give it under \"transform\""},
        BadTemplateCase{"component without type", R"({"$kind": "template", "components": [{"m_speed": 1}]})",
                        "/components/0", "expected \"$type\""},
        BadTemplateCase{"mistyped field", R"({"$kind": "template", "children": [{"name": "A"}, {"name": "B",
            "components": [{"$type": "Spinner"}, {"$type": "Mover", "m_speed": "fast"}]}]})",
                        "/children/1/components/1/m_speed", "expected a number, got a string \"fast\""},
        BadTemplateCase{"unnamed child", R"({"$kind": "template", "children": [{"layer": 1}]})",
                        "/children/0", "expected \"name\""},
        BadTemplateCase{"slash in name", R"({"$kind": "template", "children": [{"name": "a/b"}]})",
                        "/children/0/name", "without '/'"},
        BadTemplateCase{"bad layer", R"({"$kind": "template", "layer": 32})", "/layer", "from 0 to 31"},
        BadTemplateCase{"misspelt key",
                        R"({"$kind": "template", "children": [{"name": "A", "compnents": []}]})",
                        "/children/0/compnents", "unknown key 'compnents'"},
        BadTemplateCase{"transform field without type",
                        R"({"$kind": "template", "transform": {"m_tag": "x"}})", "/transform/m_tag",
                        "other fields need a \"$type\""},
        BadTemplateCase{"bad position", R"({"$kind": "template", "transform": {"position": [1, 2]}})",
                        "/transform/position", "expected an array of 3 numbers"},
        BadTemplateCase{"children not a list", R"({"$kind": "template", "children": "none"})", "/children",
                        "expected an array of objects"}),
    [](const ::testing::TestParamInfo<BadTemplateCase>& param) {
        // GoogleTest accepts only letters, digits and underscores in these names, so "missing
        // object" becomes "missing_object". Two cases whose names differ only in the replaced
        // characters would clash.
        std::string name = param.param.Name;
        for (char& ch : name) {
            // isalnum is undefined for negative values, which a plain char may hold, hence the
            // cast.
            ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        }
        return name;
    });

TEST_F(ObjectTemplateTest, ObjectReferencesAreRefusedOutsideTemplates) {
    // Content uses the second, short name in "$type"; it differs from the struct's own name, so
    // the type is registered with an explicit TypeName.
    m_types.Register<Holder>(TypeName{"engine::HolderConfig", "HolderConfig"});
    m_content.Write("configs/holder.json",
                    R"({"$kind": "config", "$type": "HolderConfig", "m_target": "A"})");
    AssetDatabase assets(m_content.Root(), &m_types);
    // The load itself has to fail: with no tree around a config, "A" could never be resolved later
    // either.
    try {
        assets.Load("configs/holder");
        FAIL();
    } catch (const ContentError& error) {
        EXPECT_EQ(error.Pointer(), "/m_target");
        EXPECT_NE(error.Message().find("only inside object templates"), std::string::npos);
    }
}

// The bundled start scene names framework types; the end-to-end tests load that one.
TEST(StartScene, LoadsTheStartSceneTemplateInactiveAtTheRoots) {
    ScopedLogCapture log;
    ContentFolder content;
    // LoadStartScene is given no address, so the file has to sit at scenes/start.json.
    // "SceneContext" is only the name of a child here, with no component behind it.
    content.Write("labels.json", "{}").Write("scenes/start.json",
                                             R"({"$kind": "template", "children": [{"name": "SceneContext"}]})");
    Scene scene;
    // No registry is passed, which is enough because the template names no types.
    AssetDatabase assets(content.Root());
    SceneObject& root = LoadStartScene(assets, scene);
    EXPECT_EQ(root.Parent(), nullptr);
    // The file does not ask for an inactive root; the loader leaves it so, and activating it is up
    // to the caller.
    EXPECT_FALSE(root.ActiveSelf());
    EXPECT_NE(root.Find("SceneContext"), nullptr);
}

}  // namespace
}  // namespace engine
