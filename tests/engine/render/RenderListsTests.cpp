// The drawing's flat lists and what a frame makes of them: registration across the object's life,
// the order of the passes, culling against the frustum and the instanced groups.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderLists.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Each test gets a new fixture, so its scene, lists and sort counters start empty. The helpers add
// boxes and cameras, draw a frame and reduce it to names or group sizes that are easy to compare.
class RenderListsTest : public ::testing::Test {
protected:
    // Without a material the box takes the fixture's shared paint, so plain boxes have the same
    // mesh and material and can be drawn as one group. The renderer is returned so that a test can
    // change it further.
    MeshRenderer& AddBox(const std::string& name, glm::vec3 position, std::shared_ptr<Material> material = {},
                         SceneObject* parent = nullptr) {
        SceneObject& object = m_scene.CreateObject(name, parent);
        object.GetTransform().SetPosition(position);
        auto& r = object.AddComponent<MeshRenderer>();
        r.SetMesh(SharedPrimitive(PrimitiveType::Box)).SetSharedMaterial(material ? material : m_paint);
        return r;
    }
    // From the default place at z = -10 the camera looks along +Z, so a box at the origin is 10
    // units in front of it.
    Camera& AddCamera(const char* name = "camera", glm::vec3 position = {0, 0, -10}) {
        SceneObject& object = m_scene.CreateObject(name);
        object.GetTransform().SetPosition(position);
        return object.AddComponent<Camera>();
    }
    // Needs an active camera: without a view, at(0) throws. The reference leads into the
    // renderer's last frame, so finish reading it before the next Draw.
    const RecordedView& Draw() {
        m_renderer.Render(m_scene, nullptr);
        return m_renderer.LastFrame().views.at(0);
    }
    // Names in draw order, so comparing the whole list checks both what was drawn and the order.
    static std::vector<std::string> Objects(const RecordedView& view) {
        std::vector<std::string> out;
        for (const RecordedDraw& d : view.draws) {
            out.push_back(d.object);
        }
        return out;
    }
    static std::vector<std::uint32_t> BatchSizes(const RecordedView& view) {
        std::vector<std::uint32_t> out;
        for (const DrawBatch& b : view.batches) {
            out.push_back(b.count);
        }
        return out;
    }

    ScopedLogCapture m_log;
    Scene m_scene;
    NullRenderer m_renderer;
    // The material most boxes share. Its main colour is white until a test sets it.
    std::shared_ptr<Material> m_paint = std::make_shared<Material>("Lit", "Paint");
};

// Walks two renderers through enabling, disabling, reparenting and destruction and checks the size
// of the list after each change. A renderer should be listed only while it is enabled and all its
// parents are active.
TEST_F(RenderListsTest, RenderersEnterAndLeaveWithTheirLife) {
    SceneObject& shelf = m_scene.CreateObject("shelf");
    MeshRenderer& before = AddBox("before", {0, 0, 0}, {}, &shelf);
    // Of creates the lists on first use, which is why one box is added before this line and one
    // after.
    RenderLists& lists = RenderLists::Of(m_scene);
    EXPECT_EQ(lists.MeshRendererCount(), 1u) << "what was live before the lists were made is taken in";

    MeshRenderer& box = AddBox("box", {0, 0, 0});
    SceneObject& closet = m_scene.CreateObject("closet");
    closet.SetActive(false);
    // The steps build on each other, so their order matters: each one starts from the state the
    // last one left. For example, the box moved into the closet gives 0 and not 1, because the
    // shelf holding the other renderer was switched off one step earlier.
    const struct {
        const char* step;
        std::function<void()> change;
        std::size_t listed;
    } steps[] = {
        {"a new renderer enters", [] {}, 2},
        {"disabled", [&] { box.SetEnabled(false); }, 1},
        {"enabled again", [&] { box.SetEnabled(true); }, 2},
        {"its parent deactivated", [&] { shelf.SetActive(false); }, 1},
        {"moved under an inactive parent", [&] { box.GetObject().SetParent(&closet); }, 0},
        {"disabled while inactive, then its parent activated",
         [&] {
             // Disabling it while it is already out of the list changes no count, but must be
             // remembered: activating the parent alone may not bring it back.
             box.SetEnabled(false);
             closet.SetActive(true);
         },
         0},
        {"enabled under the active parent", [&] { box.SetEnabled(true); }, 1},
        {"moved back under the active root", [&] { box.GetObject().SetParent(nullptr); }, 1},
        {"the old parent activated", [&] { shelf.SetActive(true); }, 2},
        {"destroyed (at the end of the frame)",
         [&] {
             // Destruction is deferred, so the scene is stepped once before the count is read.
             box.GetObject().Destroy();
             m_scene.Step(0.01);
         },
         1},
        {"a destroyed component leaves",
         [&] {
             before.Destroy();
             m_scene.Step(0.01);
         },
         0},
    };
    for (const auto& s : steps) {
        s.change();
        EXPECT_EQ(lists.MeshRendererCount(), s.listed) << s.step;
    }
    // The lists are empty by now, but Draw needs a camera to have a view to return.
    AddCamera();
    EXPECT_TRUE(Draw().draws.empty());
    // A listed renderer without a mesh draws once it is given one.
    auto& late = m_scene.CreateObject("late").AddComponent<MeshRenderer>();
    // Being listed is not enough to be drawn: with no mesh there is nothing to record.
    EXPECT_TRUE(Draw().draws.empty());
    late.SetMesh(SharedPrimitive(PrimitiveType::Box));
    EXPECT_EQ(Objects(Draw()), std::vector<std::string>{"late"});
}

// Cameras and lights follow the same life as mesh renderers. The sun is whichever enabled light
// was registered first, and the views are ordered by camera depth.
TEST_F(RenderListsTest, CamerasAndLightsAreListedAndTheFirstLiveLightIsTheSun) {
    Camera& camera = AddCamera("first");
    auto& sun = m_scene.CreateObject("sun").AddComponent<Light>();
    sun.SetColor({1, 0, 0});
    m_scene.CreateObject("second sun").AddComponent<Light>().SetColor({0, 1, 0});
    m_renderer.Render(m_scene, nullptr);
    EXPECT_EQ(m_renderer.LastFrame().lighting.sunColor, glm::vec3(1, 0, 0));
    // With the first light off, the next one in the list takes over, so the colour turns from red
    // to green.
    sun.SetEnabled(false);
    // The lower depth puts this camera's view first although it was added later.
    AddCamera("second").SetDepth(-1.0f);
    m_renderer.Render(m_scene, nullptr);
    EXPECT_EQ(m_renderer.LastFrame().lighting.sunColor, glm::vec3(0, 1, 0));
    ASSERT_EQ(m_renderer.LastFrame().views.size(), 2u);
    EXPECT_EQ(m_renderer.LastFrame().views[0].camera, "second");
    camera.GetObject().Destroy();
    m_scene.Step(0.01);
    m_renderer.Render(m_scene, nullptr);
    ASSERT_EQ(m_renderer.LastFrame().views.size(), 1u);
    EXPECT_EQ(m_renderer.LastFrame().views[0].camera, "second");
}

// Adds objects in a mixed order and checks the exact draw order, first after a merge into sorted
// lists and then after a full sort.
TEST_F(RenderListsTest, OpaqueSortsByShaderTextureMeshMaterialThenRegistrationAndGlassByDistance) {
    AddCamera();
    auto unlit = std::make_shared<Material>("Unlit", "Flat");
    auto textured = std::make_shared<Material>("Lit", "Textured");
    textured->SetMainTexture(std::make_shared<Texture>(Image{1, 1, {255, 255, 255, 255}}));
    auto glass = std::make_shared<Material>("Lit/Transparent", "Glass");
    auto sphere = SharedPrimitive(PrimitiveType::Sphere);
    auto box = SharedPrimitive(PrimitiveType::Box);
    // Mesh ids depend on which primitive was created first in the process, and so on which tests
    // ran before. The expected order is therefore chosen from the ids and not fixed.
    const bool boxFirst = box->Id() < sphere->Id();

    AddBox("glassNear", {0, 0, 0}, glass);
    AddBox("flat", {0, 0, 0}, unlit);
    AddBox("textured", {0, 0, 0}, textured);
    // AddBox always assigns the box mesh, and it is replaced here.
    AddBox("sphere", {0, 0, 0}).SetMesh(sphere);
    MeshRenderer& boxA = AddBox("boxA", {0, 0, 0});
    // What comes after the first frame is merged into the sorted lists rather than sorted afresh; the
    // order is the same either way.
    Draw();
    boxA.SetMesh(box);  // taken out and merged back: it keeps its place among the boxes
    // From the camera at z = -10 this one is 15 away, the two ties are the square root of 109 =
    // 10.44 away, and glassNear is 10 away. Glass is drawn farthest first, and equal distances
    // keep the order of registration.
    AddBox("glassFar", {0, 0, 5}, glass);
    AddBox("boxB", {0, 0, 0});
    AddBox("glassTieA", {3, 0, 0}, glass);
    AddBox("glassTieB", {-3, 0, 0}, glass);
    // GetMaterial gives this renderer a copy, created after the shared paint, so it sorts behind
    // the boxes that use the paint.
    AddBox("ownColour", {0, 0, 0}).GetMaterial().SetMainColor({1, 0, 0, 1});

    // "Lit" comes before "Unlit" in the shader table; untextured before textured; meshes by id; the
    // renderer's own copy is a later material than the shared paint.
    std::vector<std::string> untexturedLit = {"boxA", "boxB", "ownColour", "sphere"};
    if (!boxFirst) {
        untexturedLit = {"sphere", "boxA", "boxB", "ownColour"};
    }
    std::vector<std::string> expected = untexturedLit;
    expected.insert(expected.end(), {"textured", "flat", "glassFar", "glassTieA", "glassTieB", "glassNear"});
    EXPECT_EQ(Objects(Draw()), expected);
    RenderLists& lists = *RenderLists::Find(m_scene);
    // The first Draw sorted everything once. All the changes made since then were taken in by a
    // single merge at the second Draw.
    EXPECT_EQ(lists.SortCount(), 1u);
    EXPECT_EQ(lists.MergeCount(), 1u);
    // A material that changes its shader sorts everything again, to the same order.
    glass->SetShader("Unlit/Transparent");
    EXPECT_EQ(Objects(Draw()), expected);
    EXPECT_EQ(lists.SortCount(), 2u);
}

// Uses the sort and merge counters to tell cheap changes from costly ones: colours and poses cost
// nothing, a change to single renderers costs a merge, and a new shader on a material costs a full
// sort.
TEST_F(RenderListsTest, TheOrderIsSortedOnlyAfterSomethingThatDecidesItChanges) {
    AddCamera();
    MeshRenderer& a = AddBox("a", {0, 0, 0});
    AddBox("b", {1, 0, 0});
    Draw();
    RenderLists& lists = *RenderLists::Find(m_scene);
    // Counts are compared with a starting value, so the test does not depend on how many sorts the
    // first frame took.
    const std::uint64_t sorts = lists.SortCount();
    m_paint->SetMainColor({0, 0, 1, 1});
    a.GetTransform().SetPosition({0, 1, 0});
    Draw();
    Draw();
    EXPECT_EQ(lists.SortCount(), sorts) << "colours and poses do not re-sort";
    EXPECT_EQ(Draw().draws[0].baseColor, glm::vec4(0, 0, 1, 1)) << "but the colour is read every frame";

    // The shader is part of the sort order, and a shared material can affect many renderers at
    // once, so this leads to a full sort.
    m_paint->SetShader("Unlit");
    EXPECT_EQ(Draw().draws[0].shader, "Unlit");
    EXPECT_EQ(lists.SortCount(), sorts + 1);
    const std::uint64_t merges = lists.MergeCount();
    a.GetMaterial().SetMainColor({1, 0, 0, 1});
    // a was registered before b but is now drawn last, because its copied material sorts after the
    // paint.
    EXPECT_EQ(Draw().draws.back().baseColor, glm::vec4(1, 0, 0, 1)) << "its own copy: a later material";
    AddBox("c", {0, 0, 0});
    a.SetEnabled(false);
    EXPECT_EQ(Objects(Draw()), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(lists.SortCount(), sorts + 1) << "entering, leaving and changing merge";
    // One merge for the frame after a got its own material, and one for the frame after c entered
    // and a left together.
    EXPECT_EQ(lists.MergeCount(), merges + 2);
}

// Puts unit boxes inside, outside and across the edges of the view, then scales a box and turns
// the camera to show that culling uses the current poses.
TEST_F(RenderListsTest, ObjectsOutsideTheFrustumAreCulledAndOnesThatStraddleItAreKept) {
    Camera& camera = AddCamera();  // at z = -10 looking along +Z, 60 degrees high, 540 x 960
    const struct {
        const char* name;
        glm::vec3 position;
        // The boxes reach 0.5 to each side. At x = -3.6 the inner face is at -3.1, inside the 3.25
        // limit; at -4.0 it is at -3.5, beyond even the 3.41 of the far face. At z = 990 the near
        // face is 999.5 from the camera and still counts as inside.
        bool drawn;
    } cases[] = {
        {"centre", {0, 0, 0}, true},
        {"behind", {0, 0, -20}, false},
        {"beyond the far plane", {0, 0, 1000}, false},
        {"on the far plane", {0, 0, 990}, true},
        {"far left", {-30, 0, 0}, false},
        {"far above", {0, 30, 0}, false},
        // Half the frame is tan(30) * d * (540 / 960) wide at distance d: 3.25 at z = 0 and 3.41 at the
        // far face of a unit box there.
        {"straddling the left edge", {-3.6f, 0, 0}, true},
        {"just past the left edge", {-4.0f, 0, 0}, false},
        {"straddling the near plane", {0, 0, -9.9f}, true},
    };
    for (const auto& c : cases) {
        AddBox(c.name, c.position);
    }
    std::vector<std::string> drawn = Objects(Draw());
    for (const auto& c : cases) {
        EXPECT_EQ(std::find(drawn.begin(), drawn.end(), c.name) != drawn.end(), c.drawn) << c.name;
    }
    // Bounds follow the world pose: scaled up, the box past the edge reaches into view.
    m_scene.Find("just past the left edge")->GetTransform().SetLocalScale(glm::vec3(2.0f));
    // At twice the size the box spans x from -5 to -3, and -3 lies inside the 3.25 limit.
    drawn = Objects(Draw());
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), "just past the left edge"), drawn.end());
    // Turned round, the camera sees the one behind it, and still the one its near plane cuts.
    camera.GetTransform().SetEulerAngles({0, 180, 0});
    // The box at z = -9.9 spans -10.4 to -9.4 and so surrounds the camera, which is why a part of
    // it is in view whichever way the camera faces.
    EXPECT_EQ(Objects(Draw()), (std::vector<std::string>{"behind", "straddling the near plane"}));
}

// Groups form over draws that share mesh, shader and texture. A material that differs only in
// colour does not break the group, and each draw still has to record its own colour.
TEST_F(RenderListsTest, IdenticalMeshAndMaterialDrawsAreGroupedAndOwnColoursKeepTheirColour) {
    AddCamera();
    for (int i = 0; i < 6; ++i) {
        MeshRenderer& prop = AddBox("prop" + std::to_string(i), {static_cast<float>(i) - 3.0f, 0, 0});
        // Every second prop gets its own material copy, with a green value of i / 10 that
        // identifies it.
        if (i % 2 == 1) {
            prop.GetMaterial().SetMainColor({0, static_cast<float>(i) / 10.0f, 0, 1});
        }
    }
    const RecordedView& view = Draw();
    EXPECT_EQ(BatchSizes(view), std::vector<std::uint32_t>{6}) << "one instanced draw of six";
    for (const RecordedDraw& d : view.draws) {
        // Reads the number back from the last character of the name, which works because there are
        // fewer than ten props.
        const int i = d.object.back() - '0';
        EXPECT_EQ(d.baseColor, i % 2 == 1 ? glm::vec4(0, static_cast<float>(i) / 10.0f, 0, 1) : glm::vec4(1))
            << d.object;
    }

    // What breaks a group: another mesh, another texture, another shader, a mirroring pose, and the
    // transparent pass (each of its draws alone, far to near).
    AddBox("sphere", {0, 1, 0}).SetMesh(SharedPrimitive(PrimitiveType::Sphere));
    auto textured = std::make_shared<Material>("Lit", "Textured");
    textured->SetMainTexture(std::make_shared<Texture>(Image{1, 1, {255, 255, 255, 255}}));
    AddBox("textured", {0, 1, 0}, textured);
    AddBox("unlit", {0, 1, 0}, std::make_shared<Material>("Unlit"));
    // A negative scale on one axis turns the triangles' winding round, so this box cannot share a
    // draw with the others.
    AddBox("mirrored", {0, 1, 0}).GetTransform().SetLocalScale({-1, 1, 1});
    auto glass = std::make_shared<Material>("Lit/Transparent");
    AddBox("glass1", {0, 2, 0}, glass);
    AddBox("glass2", {0, 2, 1}, glass);
    const RecordedView& mixed = Draw();
    // Six props and the six objects added above.
    ASSERT_EQ(mixed.draws.size(), 12u);
    std::vector<std::uint32_t> sizes = BatchSizes(mixed);
    // The order of the groups depends on mesh ids, so the sizes are sorted before comparing: the
    // six props, four opaque singles and two glass draws.
    std::sort(sizes.begin(), sizes.end());
    EXPECT_EQ(sizes, (std::vector<std::uint32_t>{1, 1, 1, 1, 1, 1, 6}));
    for (const DrawBatch& b : mixed.batches) {
        // A batch is a run of draws starting at first, and each later member is compared with that
        // first one. Groups of one skip the loop.
        for (std::uint32_t i = b.first + 1; i < b.first + b.count; ++i) {
            EXPECT_EQ(mixed.draws[i].mesh, mixed.draws[b.first].mesh);
            EXPECT_EQ(mixed.draws[i].shader, mixed.draws[b.first].shader);
        }
    }
    // The glass comes after all ten opaque draws, farthest first: glass2 is about 11.2 from the
    // camera and glass1 about 10.2.
    EXPECT_EQ(mixed.draws[10].object, "glass2");
    EXPECT_EQ(mixed.draws[11].object, "glass1");
}

}  // namespace
}  // namespace engine
