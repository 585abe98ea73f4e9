// What a frame draws, as the null renderer records it: cameras, layers, passes, lights and the UI.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/IRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/LightBeam.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/UiDrawList.h"

namespace engine {
namespace {

// Renders small scenes with a renderer that records what it would draw instead of drawing it. Each
// test builds objects through AddBox and AddCamera, calls Render with the scene and an optional UI
// list, then reads LastFrame. That frame holds one view per camera drawn, each with its draws in
// order, plus the lighting, the frame size and the UI counts. LastFrame describes the latest
// Render, so a test that changes the scene has to render again before checking.
class NullRendering : public ::testing::Test {
protected:
    MeshRenderer& AddBox(const char* name, glm::vec3 position, const char* shader = "Lit", int layer = 0) {
        SceneObject& object = m_scene.CreateObject(name);
        object.SetLayer(layer);
        object.GetTransform().SetPosition(position);
        auto& r = object.AddComponent<MeshRenderer>();
        r.SetMesh(SharedPrimitive(PrimitiveType::Box))
            .SetSharedMaterial(std::make_shared<Material>(shader, name));
        return r;
    }
    Camera& AddCamera(const char* name) {
        SceneObject& object = m_scene.CreateObject(name);
        // Ten units behind the origin, so among the boxes placed here a larger z means farther
        // away.
        object.GetTransform().SetPosition({0, 0, -10});
        return object.AddComponent<Camera>();
    }
    // Keeps the draw order, so one comparison covers both which objects were drawn and in what
    // sequence.
    static std::vector<std::string> Objects(const RecordedView& view) {
        std::vector<std::string> out;
        for (const RecordedDraw& d : view.draws) {
            out.push_back(d.object);
        }
        return out;
    }

    // Members are destroyed in reverse order: the renderer goes before the scene it drew, and the
    // log capture goes last.
    ScopedLogCapture m_log;
    Scene m_scene;
    NullRenderer m_renderer;
};

TEST_F(NullRendering, OpaqueInSceneOrderThenTransparentFarToNear) {
    AddCamera("camera");
    // The near glass is created before the far one, so creation order alone would fail. The camera
    // is at z -10, which puts them 10 and 40 units away. The solid boxes are 30 and 11 away and
    // keep scene order; sorting near to far would put solidA first.
    AddBox("glassNear", {0, 0, 0}, "Unlit/Transparent");
    AddBox("solidB", {0, 0, 20});
    AddBox("glassFar", {0, 0, 30}, "Lit/Transparent");
    AddBox("solidA", {0, 0, 1});
    m_renderer.Render(m_scene, nullptr);
    const RecordedFrame& frame = m_renderer.LastFrame();
    ASSERT_EQ(frame.views.size(), 1u);
    EXPECT_EQ(Objects(frame.views[0]),
              (std::vector<std::string>{"solidB", "solidA", "glassFar", "glassNear"}));
    EXPECT_FALSE(frame.views[0].draws[0].transparent);
    EXPECT_TRUE(frame.views[0].draws[2].transparent);
    // For a mesh the elements are triangles: a box has 36 indices, and 36 / 3 = 12.
    EXPECT_EQ(frame.views[0].draws[0].elements, 12u);
    EXPECT_EQ(m_renderer.FramesRendered(), 1);
}

TEST_F(NullRendering, CamerasDrawByDepthAndSeeOnlyTheirLayers) {
    Camera& world = AddCamera("world");
    Camera& overlay = AddCamera("overlay");
    // Bit n of the mask stands for layer n, so this camera sees layer 8 alone and the other one
    // sees everything but layer 8. The lower depth draws first, although overlay was added second.
    overlay.SetDepth(-1.0f).SetCullingMask(1u << 8);
    world.SetCullingMask(~(1u << 8));
    AddBox("ground", {0, 0, 0});
    AddBox("marker", {0, 0, 0}, "Lit", 8);
    m_renderer.Render(m_scene, nullptr);
    const RecordedFrame& frame = m_renderer.LastFrame();
    ASSERT_EQ(frame.views.size(), 2u);
    EXPECT_EQ(frame.views[0].camera, "overlay");
    EXPECT_EQ(Objects(frame.views[0]), std::vector<std::string>{"marker"});
    EXPECT_EQ(frame.views[1].camera, "world");
    EXPECT_EQ(Objects(frame.views[1]), std::vector<std::string>{"ground"});
}

TEST_F(NullRendering, SkipsInactiveDisabledAndMeshlessRenderersAndStandsInForMissingMaterials) {
    AddCamera("camera");
    // The first three objects must each be left out for a different reason: an inactive object, a
    // disabled component and a missing mesh.
    AddBox("off", {0, 0, 0}).GetObject().SetActive(false);
    AddBox("disabled", {0, 0, 0}).SetEnabled(false);
    m_scene.CreateObject("noMesh").AddComponent<MeshRenderer>();
    auto& plain = m_scene.CreateObject("plain").AddComponent<MeshRenderer>();
    plain.SetMesh(SharedPrimitive(PrimitiveType::Sphere));
    AddBox("typo", {0, 0, 0}, "Litt");
    m_renderer.Render(m_scene, nullptr);
    const RecordedView& view = m_renderer.LastFrame().views.at(0);
    ASSERT_EQ(view.draws.size(), 2u);
    // The order of the two draws is not what is tested here, so they are told apart by name.
    const RecordedDraw& plainDraw = view.draws[0].object == "plain" ? view.draws[0] : view.draws[1];
    const RecordedDraw& typoDraw = view.draws[0].object == "plain" ? view.draws[1] : view.draws[0];
    EXPECT_EQ(typoDraw.object, "typo");
    EXPECT_EQ(plainDraw.shader, "Lit");
    EXPECT_EQ(plainDraw.mesh, "sphere");
    // An unknown shader does not hide the object: it draws as Lit, and the wrong name is reported
    // in the log.
    EXPECT_EQ(typoDraw.shader, "Lit");
    EXPECT_TRUE(m_log.Contains("unknown world shader 'Litt'"));
}

TEST_F(NullRendering, PerObjectMaterialColourReachesTheDrawAndOthersKeepTheShared) {
    AddCamera("camera");
    auto shared = std::make_shared<Material>("Lit", "Paint");
    for (const char* name : {"a", "b"}) {
        // Replaces the material AddBox made for each box, so both start out on the same one.
        AddBox(name, {0, 0, 0}).SetSharedMaterial(shared);
    }
    // GetMaterial gives b its own copy before the colour is written, so a must still draw white.
    m_scene.Find("b")->GetComponent<MeshRenderer>()->GetMaterial().SetMainColor({0, 1, 0, 1});
    m_renderer.Render(m_scene, nullptr);
    const RecordedView& view = m_renderer.LastFrame().views.at(0);
    EXPECT_EQ(view.draws[0].baseColor, glm::vec4(1.0f));
    EXPECT_EQ(view.draws[1].baseColor, glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(view.draws[1].material, "Paint (Instance)");
}

TEST_F(NullRendering, SpritesParticlesAndBeamsDrawInTheTransparentPass) {
    AddCamera("camera");
    auto& sprite = m_scene.CreateObject("sprite").AddComponent<SpriteRenderer>();
    sprite.SetSprite({});  // no texture: nothing drawn
    auto& fx = m_scene.CreateObject("fx").AddComponent<ParticleSystem>();
    fx.SetPlayOnAwake(false);
    fx.Stop();
    m_scene.CreateObject("beam").AddComponent<LightBeam>();
    m_renderer.Render(m_scene, nullptr);
    // A stopped system with no particles records no draw at all, not an empty one. The beam draws
    // with its defaults.
    EXPECT_EQ(Objects(m_renderer.LastFrame().views.at(0)), std::vector<std::string>{"beam"});

    Sprite picture;
    picture.texture = std::make_shared<Texture>(Image{1, 1, {255, 255, 255, 255}});
    picture.rect = {0, 0, 1, 1};
    sprite.SetSprite(picture);
    // Emit adds particles even though the system is stopped, so the exact count is known.
    fx.Emit(5);
    m_renderer.Render(m_scene, nullptr);
    const RecordedView& view = m_renderer.LastFrame().views.at(0);
    ASSERT_EQ(view.draws.size(), 3u);
    for (const RecordedDraw& d : view.draws) {
        EXPECT_TRUE(d.transparent) << d.object;
    }
    // The three objects share one position, so the indices here rely on creation order surviving
    // the sort: sprite, fx, beam.
    EXPECT_EQ(view.draws[1].kind, DrawKind::Particles);
    // For particles the elements are the particles themselves, not their triangles.
    EXPECT_EQ(view.draws[1].elements, 5u);
    EXPECT_EQ(view.draws[1].shader, "Particles");
    EXPECT_EQ(view.draws[2].shader, "Beam");
}

TEST_F(NullRendering, LightingComesFromTheFirstSunAndTheSceneSettings) {
    AddCamera("camera");
    m_renderer.Render(m_scene, nullptr);
    // Without a light the sun is black, so only the other light terms are left.
    EXPECT_EQ(m_renderer.LastFrame().lighting.sunColor, glm::vec3(0.0f));

    m_scene.AddSystem<RenderSettings>().SetAmbientColor({0.1f, 0.2f, 0.3f});
    auto& sun = m_scene.CreateObject("sun").AddComponent<Light>();
    sun.SetColor({1, 0.5f, 0.25f}).SetIntensity(2.0f);
    sun.GetTransform().SetEulerAngles({90, 0, 0});
    // Brighter than the sun but created later: the first light is used, not the strongest.
    m_scene.CreateObject("moon").AddComponent<Light>().SetIntensity(5.0f);
    m_renderer.Render(m_scene, nullptr);
    const FrameLighting& lighting = m_renderer.LastFrame().lighting;
    // The colour is already multiplied by the intensity: (1, 0.5, 0.25) * 2 = (2, 1, 0.5).
    EXPECT_EQ(lighting.sunColor, glm::vec3(2, 1, 0.5f));
    // A pitch of 90 degrees turns the forward axis straight down.
    EXPECT_NEAR(lighting.sunDirection.y, -1.0f, 1e-5f);
    EXPECT_EQ(lighting.ambient, glm::vec3(0.1f, 0.2f, 0.3f));
}

TEST_F(NullRendering, CamerasTakeTheFrameSize) {
    Camera& camera = AddCamera("camera");
    m_renderer.SetFrameSize({800, 600});
    m_renderer.Render(m_scene, nullptr);
    // The size given to the renderer reaches the camera by way of Render; the test never sets it
    // on the camera.
    EXPECT_EQ(camera.PixelSize(), glm::vec2(800, 600));
    EXPECT_EQ(m_renderer.LastFrame().size, glm::ivec2(800, 600));
}

TEST_F(NullRendering, UiListIsCountedOrRefusedWhenItsIndicesAreBroken) {
    UiDrawList ui;
    ui.vertices.resize(4);
    ui.indices = {0, 1, 2, 0, 2, 3};
    // Each batch gives its first index and its count: 0 to 2, then 3 to 5, two triangles in all.
    ui.batches = {{nullptr, nullptr, 0, 3, std::nullopt}, {nullptr, nullptr, 3, 3, glm::vec4(0, 0, 10, 10)}};
    m_renderer.Render(m_scene, &ui);
    EXPECT_EQ(m_renderer.LastFrame().uiBatches, 2u);
    EXPECT_EQ(m_renderer.LastFrame().uiTriangles, 2u);
    EXPECT_EQ(m_renderer.LastFrame().uiProblem, "");

    // Four vertices allow indices 0 to 3. The bad index lies in the second batch, yet the first is
    // dropped too: the list is refused as a whole.
    ui.indices[4] = 9;
    m_renderer.Render(m_scene, &ui);
    EXPECT_EQ(m_renderer.LastFrame().uiBatches, 0u);
    EXPECT_NE(m_renderer.LastFrame().uiProblem.find("UI index 4 is 9"), std::string::npos);
    // Mended first, so that the batch range is the only problem left: 3 + 6 = 9, past the six
    // indices.
    ui.indices[4] = 2;
    ui.batches[1].indexCount = 6;
    m_renderer.Render(m_scene, &ui);
    EXPECT_NE(m_renderer.LastFrame().uiProblem.find("UI batch 1 runs to index 9"), std::string::npos);
}

TEST_F(NullRendering, HasNoPixelsToCaptureSoAScreenshotSaysWhy) {
    m_renderer.Render(m_scene, nullptr);
    // A frame has been rendered by now, so the empty result comes from the renderer having no
    // pixels, not from a lack of frames.
    EXPECT_EQ(m_renderer.CaptureLastFrame(), std::nullopt);
    try {
        SaveScreenshot(m_renderer, "/tmp/never.png");
        ADD_FAILURE() << "wrote a screenshot without pixels";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("headless run draws no pixels"), std::string::npos);
    }
}

}  // namespace
}  // namespace engine
