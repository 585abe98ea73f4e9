// The rendered check: a lit scene of primitives and a UI draw list drawn by OpenGL, read back and
// written to PNG, with the colour of every region checked. Skipped where no OpenGL 3.3 context can
// be made (no display); run under `xvfb-run -a` to have one.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <filesystem>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/ImageIO.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/UiDrawList.h"
#include "engine/render/Window.h"

#include <SDL2/SDL.h>

namespace engine {
namespace {

using Rgb = glm::ivec3;

const glm::vec4 Background(0.1f, 0.1f, 0.1f, 1.0f);
// The background as bytes: 0.1 x 255 = 25.5, taken as 26. The tolerance of the colour check covers
// a driver that rounds down.
const Rgb BackgroundRgb(26, 26, 26);

// Reads a pixel by its height above the bottom edge, as screen and canvas points are given, while
// image rows are stored from the top. In an image 100 high, yFromBottom 0 is row 99. The
// coordinates must lie inside the image. Alpha is dropped.
Rgb PixelAt(const Image& image, int x, int yFromBottom) {
    const int y = image.height - 1 - yFromBottom;
    // Four bytes per pixel: x = 3 in row 2 of an image 10 wide starts at byte (2 x 10 + 3) x 4 =
    // 92. The casts come before the multiplication, so it is done in size_t and not in int.
    const std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                                         static_cast<std::size_t>(x)) *
                                        4];
    return {p[0], p[1], p[2]};
}

std::string Describe(const Rgb& c) {
    return fmt::format("({}, {}, {})", c.x, c.y, c.z);
}

// Gives each test its own hidden window, renderer and empty scene. A test fills the scene, sets
// m_camera, calls Render and captures the frame, and only then looks up pixels: the lookups
// project through m_camera, whose pixel size has to match the rendered frame.
class GlRendering : public ::testing::Test {
protected:
    void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
        // Mesa and SDL keep a few small allocations past unloading their modules; they are not ours,
        // so the leak check looks away while the context lives. The CPU-side code has its own tests.
        __lsan_disable();
#endif
        try {
            WindowOptions options;
            options.hidden = true;
            options.vsync = false;
            options.allowOffscreen = true;
            m_window = Window::Create(options);
        } catch (const WindowUnavailable& e) {
            // GTEST_SKIP returns from SetUp, so no renderer is made without a window and the test
            // body does not run. TearDown still does.
            GTEST_SKIP() << e.what();
        }
        m_renderer = std::make_unique<GlRenderer>(*m_window);
    }

    void TearDown() override {
        // The renderer was built on the window and has to go first, while the window's context
        // still exists. After a skip both pointers are null and the resets do nothing.
        m_renderer.reset();
        m_window.reset();
#if defined(__SANITIZE_ADDRESS__)
        // Pairs with the disable call in SetUp, and is reached after a skipped test as well, so
        // the two calls stay balanced.
        __lsan_enable();
#endif
    }

    // Adds a primitive with a material of its own, scaled to 1.2. The unit shapes then reach 0.6
    // from their centre, which is why the tests sample lit front faces at z = -0.6 and the top of
    // the box at y = -1.5 + 0.6 = -0.9.
    MeshRenderer& Add(const char* name, PrimitiveType type, glm::vec3 position, const char* shader,
                      glm::vec4 color) {
        SceneObject& object = m_scene.CreateObject(name);
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetLocalScale(glm::vec3(1.2f));
        auto& renderer = object.AddComponent<MeshRenderer>();
        renderer.SetMesh(SharedPrimitive(type)).SetSharedMaterial(std::make_shared<Material>(shader, name));
        renderer.GetMaterial().SetMainColor(color);
        return renderer;
    }

    /// The colour where the world point lands on screen.
    Rgb WorldPixel(const Image& image, const glm::vec3& world) const {
        // Needs m_camera to be set and a frame to have been rendered. The casts cut the fraction
        // off, which gives the pixel that contains the point.
        const glm::vec3 s = m_camera->WorldToScreenPoint(world);
        return PixelAt(image, static_cast<int>(s.x), static_cast<int>(s.y));
    }
    /// The colour at a point of the 1080 x 1920 canvas.
    static Rgb CanvasPixel(const Image& image, float x, float y) {
        // Canvas y also counts from the bottom. In a frame of 540 x 960, canvas point (130, 1870)
        // is read at pixel (65, 935).
        return PixelAt(image, static_cast<int>(x / 1080.0f * static_cast<float>(image.width)),
                       static_cast<int>(y / 1920.0f * static_cast<float>(image.height)));
    }

    // Declared first and therefore destroyed last, so the capture is in place for as long as the
    // other members exist.
    ScopedLogCapture m_log;
    Scene m_scene;
    std::unique_ptr<Window> m_window;
    std::unique_ptr<GlRenderer> m_renderer;
    // Points at a component that belongs to m_scene. Each test sets it before any world lookup.
    Camera* m_camera = nullptr;
};

// Judges by the channel that is furthest off, so one wrong channel is enough to fail: (250, 10, 0)
// against (255, 0, 0) differs by 10 and misses the default tolerance of 8.
void ExpectColor(const Rgb& got, const Rgb& expected, const char* what, int tolerance = 8) {
    const glm::ivec3 d = glm::abs(got - expected);
    EXPECT_LE(std::max({d.x, d.y, d.z}), tolerance)
        << what << ": got " << Describe(got) << ", expected " << Describe(expected);
}

// Appends one quad as four vertices, six indices and a batch of its own, leaving what the list
// already holds. The rectangle is x, y, width and height from the lower-left corner, and the clip
// rectangle has the same form.
void AddQuad(UiDrawList& list, glm::vec4 rect, glm::vec4 color, const Texture* texture,
             const Material* material, std::optional<glm::vec4> clip = std::nullopt) {
    // Indices count from the start of the whole vertex list, so the size is taken before the new
    // vertices go in. The second quad has base 4 and gets 4, 5, 6, 4, 6, 7.
    const auto base = static_cast<std::uint32_t>(list.vertices.size());
    const glm::vec2 lo(rect.x, rect.y);
    const glm::vec2 hi(rect.x + rect.z, rect.y + rect.w);
    // The whole texture, upright: its first row at the top of the quad.
    list.vertices.push_back({{lo.x, lo.y}, {0, 1}, color});
    list.vertices.push_back({{hi.x, lo.y}, {1, 1}, color});
    list.vertices.push_back({{hi.x, hi.y}, {1, 0}, color});
    list.vertices.push_back({{lo.x, hi.y}, {0, 0}, color});
    // Also read before appending, because the batch records where its own six indices begin.
    const auto first = static_cast<std::uint32_t>(list.indices.size());
    // Two triangles that share the diagonal from the lower-left to the upper-right corner, both
    // counter-clockwise with y up.
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) {
        list.indices.push_back(base + i);
    }
    list.batches.push_back({texture, material, first, 6, clip});
}

// Draws one frame in which every region has a colour worked out beforehand. Things that must not
// show (hidden, culled, turned away, clipped) are given colours far from what should be seen in
// their place, so a wrongly drawn one fails its own check.
TEST_F(GlRendering, SceneAndUiLandWhereTheyShouldInTheScreenshot) {
    SceneObject& cameraObject = m_scene.CreateObject("camera");
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    m_camera = &cameraObject.AddComponent<Camera>();
    // Clears bit 8 and keeps the others, so the magenta box put on layer 8 below is the one object
    // this camera leaves out.
    m_camera->SetBackgroundColor(Background).SetCullingMask(~(1u << 8));
    // Ambient light of 0.2 and a sun of 0.6 add up to 0.8 on a face turned to the sun: 0.8 x 255 =
    // 204. A face that gets no sun keeps 0.2 x 255 = 51.
    m_scene.AddSystem<RenderSettings>().SetAmbientColor(glm::vec3(0.2f));
    // The sun shines from the camera into the scene, so faces turned to the camera get all of it.
    m_scene.CreateObject("sun").AddComponent<Light>().SetColor(glm::vec3(1.0f)).SetIntensity(0.6f);

    Add("red", PrimitiveType::Box, {-1.8f, 2.5f, 0}, "Unlit", {1, 0, 0, 1});
    // Behind the red box and drawn after it: the depth test must keep it hidden.
    Add("hidden", PrimitiveType::Box, {-1.8f, 2.5f, 3}, "Unlit", {1, 1, 0, 1});
    Add("green", PrimitiveType::Sphere, {1.8f, 2.5f, 0}, "Unlit", {0, 1, 0, 1});
    Add("blue", PrimitiveType::Cylinder, {0, 0.5f, 0}, "Lit", {0, 0, 1, 1});
    Add("white", PrimitiveType::Box, {-1.8f, -1.5f, 0}, "Lit", {1, 1, 1, 1});
    Add("culled", PrimitiveType::Box, {1.8f, -1.5f, 0}, "Unlit", {1, 0, 1, 1}).GetObject().SetLayer(8);
    MeshRenderer& facing = Add("facing", PrimitiveType::Plane, {-1.8f, -4, 0}, "Unlit", {1, 0.5f, 0, 1});
    facing.GetTransform().SetEulerAngles({-90, 0, 0});  // its front (+Y) turned to the camera
    MeshRenderer& away = Add("away", PrimitiveType::Plane, {1.8f, -4, 0}, "Unlit", {1, 1, 1, 1});
    away.GetTransform().SetEulerAngles({90, 0, 0});  // its back to the camera: culled
    auto& fx = m_scene.CreateObject("fx").AddComponent<ParticleSystem>();
    // Playback is switched off and stopped first, so the single Emit below is the one source of
    // particles, and a start speed of zero keeps that particle from drifting away.
    fx.SetPlayOnAwake(false);
    fx.Stop();
    fx.GetTransform().SetPosition({0, -4, 0});
    fx.SetStartSpeed({0, 0}).SetStartSize({0.8f, 0.8f}).SetStartColor({0, 1, 1, 1});
    fx.Emit(1);

    // A picture whose four texels say which way up it is: yellow, blue over white, black.
    auto picture = std::make_shared<Texture>(
        Image{2, 2, {255, 255, 0, 255, 0, 0, 255, 255, /* bottom row: */ 255, 255, 255, 255, 0, 0, 0, 255}},
        "picture");
    Sprite sprite;
    sprite.texture = picture;
    // The rectangle covers the whole 2 x 2 picture. With the sprite centred on (0, -1.5), its
    // texel centres lie 0.25 to each side, and those are the points sampled later.
    sprite.rect = {0, 0, 2, 2};
    sprite.pixelsPerUnit = 2.0f;  // one world unit square
    auto& spriteRenderer = m_scene.CreateObject("sprite").AddComponent<SpriteRenderer>();
    spriteRenderer.SetSprite(sprite);
    spriteRenderer.GetTransform().SetPosition({0, -1.5f, 0});

    // UI: the picture, a "text" quad whose texture is opaque on its left half only, and a tinted
    // quad clipped to its left half.
    auto glyphs = std::make_shared<Texture>(
        Image{4, 1, {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 0, 255, 255, 255, 0}}, "glyphs");
    Material tint("UI/Default", "tint");
    tint.SetMainColor({0, 1, 1, 1});
    UiDrawList ui;
    AddQuad(ui, {100, 1700, 400, 200}, glm::vec4(1), picture.get(), nullptr);
    // Four texels over 400 units are 100 units each. The opaque pair covers x from 600 to 800 and
    // the transparent pair 800 to 1000, so the samples at 640 and 960 fall well inside each half.
    AddQuad(ui, {600, 1700, 400, 200}, {1, 0, 1, 1}, glyphs.get(), nullptr);
    // The quad spans x from 100 to 1000 but its clip rectangle ends at 550, so of the two samples
    // 300 is drawn and 800 is not. The vertices are white, which leaves the cyan to come from the
    // material.
    AddQuad(ui, {100, 1450, 900, 150}, glm::vec4(1), nullptr, &tint, glm::vec4(100, 1450, 450, 150));

    m_renderer->Render(m_scene, &ui);
    const std::optional<Image> frame = m_renderer->CaptureLastFrame();
    // An ASSERT and not an EXPECT, because everything below dereferences the frame.
    ASSERT_TRUE(frame.has_value());
    EXPECT_EQ(glm::ivec2(frame->width, frame->height), m_renderer->FrameSize());
    const Image& image = *frame;

    ExpectColor(WorldPixel(image, {-1.8f, 2.5f, 0}), {255, 0, 0}, "red box in front of the yellow one");
    ExpectColor(WorldPixel(image, {1.8f, 2.5f, 0}), {0, 255, 0}, "green sphere");
    // Sampled on the surface nearest the camera and not at the centre of the cylinder, where the
    // normal points straight back at the sun.
    ExpectColor(WorldPixel(image, {0, 0.5f, -0.6f}), {0, 0, 204}, "lit blue cylinder: ambient 0.2 + sun 0.6",
                10);
    ExpectColor(WorldPixel(image, {-1.8f, -1.5f, -0.6f}), {204, 204, 204}, "lit white box, front", 10);
    // The camera sits at y = 0, above this face, and so can see it. The face points straight up,
    // at right angles to the sunlight, and gets none of it.
    ExpectColor(WorldPixel(image, {-1.8f, -0.9f, 0}), {51, 51, 51}, "lit white box, top: ambient only", 10);
    ExpectColor(WorldPixel(image, {1.8f, -1.5f, 0}), BackgroundRgb, "box on a layer the camera does not see");
    ExpectColor(WorldPixel(image, {-1.8f, -4, 0}), {255, 128, 0}, "plane facing the camera");
    ExpectColor(WorldPixel(image, {1.8f, -4, 0}), BackgroundRgb, "plane facing away");
    const Rgb particle = WorldPixel(image, {0, -4, 0});
    // Bounds instead of one exact colour. Red is low for the cyan particle and the background
    // alike, so green and blue above 180, against 26 in the background, are what prove the
    // particle was drawn.
    EXPECT_TRUE(particle.x < 40 && particle.y > 180 && particle.z > 180)
        << "particle: " << Describe(particle);
    ExpectColor(WorldPixel(image, {0, 4.5f, 0}), BackgroundRgb, "empty sky");
    ExpectColor(WorldPixel(image, {-0.25f, -1.25f, 0}), {255, 255, 0}, "world sprite, top-left texel");
    ExpectColor(WorldPixel(image, {0.25f, -1.25f, 0}), {0, 0, 255}, "world sprite, top-right texel");
    ExpectColor(WorldPixel(image, {-0.25f, -1.75f, 0}), {255, 255, 255}, "world sprite, bottom-left texel");

    // The samples stay 30 units from the corners of the quad, while its texel centres are 100
    // units in from the sides and 50 from top and bottom. Blending between neighbouring texels
    // therefore has little chance to reach them.
    ExpectColor(CanvasPixel(image, 130, 1870), {255, 255, 0}, "image top-left texel");
    ExpectColor(CanvasPixel(image, 470, 1870), {0, 0, 255}, "image top-right texel");
    ExpectColor(CanvasPixel(image, 130, 1730), {255, 255, 255}, "image bottom-left texel");
    ExpectColor(CanvasPixel(image, 470, 1730), {0, 0, 0}, "image bottom-right texel");
    ExpectColor(CanvasPixel(image, 640, 1800), {255, 0, 255}, "opaque glyph coloured by its vertices");
    ExpectColor(CanvasPixel(image, 960, 1800), BackgroundRgb, "transparent part of the glyph texture");
    ExpectColor(CanvasPixel(image, 300, 1525), {0, 255, 255}, "tinted quad inside its clip rectangle");
    ExpectColor(CanvasPixel(image, 800, 1525), BackgroundRgb, "tinted quad outside its clip rectangle");

    // The screenshot file holds the same pixels.
    const auto path = std::filesystem::temp_directory_path() /
                      ("quellar_render_screenshot_" + std::to_string(::getpid()) + ".png");
    SaveScreenshot(*m_renderer, path.string());
    // PNG is lossless, so the bytes must match exactly, with no tolerance.
    EXPECT_EQ(LoadImage(path.string()).rgba, image.rgba);
    std::filesystem::remove(path);
    EXPECT_FALSE(m_log.Contains("OpenGL error")) << "the driver reported an error";
}

// Draws 24 boxes that share a mesh and a material, then checks the front of each box and the gap
// beside it. A pose or colour handed to the wrong box shows up as a wrong pixel at a known place.
TEST_F(GlRendering, ManyIdenticalPropsDrawInstancedEachWithItsOwnPoseAndColour) {
    SceneObject& cameraObject = m_scene.CreateObject("camera");
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    m_camera = &cameraObject.AddComponent<Camera>();
    m_camera->SetBackgroundColor(Background);
    // A grid of boxes sharing one mesh and one material; every third has its own colour, and one is
    // mirrored (drawn in a call of its own, still facing the camera).
    auto paint = std::make_shared<Material>("Unlit", "paint");
    paint->SetMainColor({1, 1, 1, 1});
    struct Prop {
        glm::vec3 position;
        Rgb colour;
    };
    std::vector<Prop> props;
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 4; ++column) {
            const int i = row * 4 + column;
            SceneObject& object = m_scene.CreateObject("prop" + std::to_string(i));
            // Columns run from x = -2.4 to 2.4 and rows from y = 4 down to -4, both in steps of
            // 1.6. Boxes 0.8 wide leave gaps of the same width.
            const glm::vec3 position(-2.4f + 1.6f * static_cast<float>(column),
                                     4.0f - 1.6f * static_cast<float>(row), 0);
            object.GetTransform().SetPosition(position);
            // A negative scale on one axis turns the winding of the triangles round, so box 5
            // would lose its front faces to culling if that were not allowed for. As 5 is not a
            // multiple of 3, it also keeps the shared white.
            object.GetTransform().SetLocalScale(glm::vec3(i == 5 ? -0.8f : 0.8f, 0.8f, 0.8f));
            auto& renderer = object.AddComponent<MeshRenderer>();
            renderer.SetMesh(SharedPrimitive(PrimitiveType::Box)).SetSharedMaterial(paint);
            Rgb colour(255, 255, 255);
            if (i % 3 == 0) {
                const glm::vec4 own(static_cast<float>(i) / 24.0f, 0.5f, 1.0f - static_cast<float>(i) / 24.0f,
                                    1);
                // The colour must go to a material of this renderer alone. If it reached the
                // shared one, the boxes expected to be white would fail.
                renderer.GetMaterial().SetMainColor(own);
                // Worked out as the frame buffer would store it: box 3 has (0.125, 0.5, 0.875),
                // which gives (32, 128, 223).
                colour = Rgb(glm::round(glm::vec3(own) * 255.0f));
            }
            props.push_back({position, colour});
        }
    }
    m_renderer->Render(m_scene, nullptr);
    const Image image = *m_renderer->CaptureLastFrame();
    for (std::size_t i = 0; i < props.size(); ++i) {
        // The front face of a box 0.8 deep lies 0.4 nearer to the camera than its centre.
        ExpectColor(WorldPixel(image, props[i].position + glm::vec3(0, 0, -0.4f)), props[i].colour,
                    ("prop " + std::to_string(i)).c_str());
        // A box ends 0.4 right of its centre and the next begins at 1.2, so 0.7 is in the gap. For
        // the last column this is x = 3.1, just inside the frame, so moving the grid to the right
        // would push the sample out of the image.
        ExpectColor(WorldPixel(image, props[i].position + glm::vec3(0.7f, 0, -0.4f)), BackgroundRgb,
                    ("gap right of prop " + std::to_string(i)).c_str());
    }
    EXPECT_FALSE(m_log.Contains("OpenGL error")) << "the driver reported an error";
}

// Guards culling from both sides: a box partly in view must survive it, and boxes out of view must
// not leave a pixel behind.
TEST_F(GlRendering, CulledPropsLeaveNoTraceAndOnesAcrossTheEdgeStillShowTheirVisiblePart) {
    SceneObject& cameraObject = m_scene.CreateObject("camera");
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    m_camera = &cameraObject.AddComponent<Camera>();
    m_camera->SetBackgroundColor(Background);
    // Half the frame is about 3.25 units wide at z = 0: this box reaches from 1 unit outside the left
    // edge to 1 unit inside it.
    Add("across", PrimitiveType::Box, {-3.25f, 0, 0}, "Unlit", {1, 0, 0, 1})
        .GetTransform()
        .SetLocalScale(glm::vec3(2.0f, 1.0f, 1.0f));
    Add("inside", PrimitiveType::Box, {1.5f, 0, 0}, "Unlit", {0, 1, 0, 1});
    // This box is behind the camera, the next far to its left and the last 2010 units ahead. They
    // are yellow, a colour nothing else in this scene has, so one yellow pixel anywhere gives them
    // away.
    Add("behind", PrimitiveType::Box, {0, 0, -20}, "Unlit", {1, 1, 0, 1});
    Add("left", PrimitiveType::Box, {-40, 0, 0}, "Unlit", {1, 1, 0, 1});
    Add("far", PrimitiveType::Box, {0, 0, 2000}, "Unlit", {1, 1, 0, 1});
    m_renderer->Render(m_scene, nullptr);
    const Image image = *m_renderer->CaptureLastFrame();
    // Two pixels in from the left edge and half way up, where a test on the centre of the box
    // alone would have dropped it.
    ExpectColor(PixelAt(image, 2, image.height / 2), {255, 0, 0},
                "the visible part of the box across the edge");
    ExpectColor(WorldPixel(image, {1.5f, 0, -0.6f}), {0, 255, 0}, "the box inside");
    // Looks at every seventh pixel in both directions, which still hits any solid patch at least 7
    // pixels wide and high. The ASSERT stops at the first hit instead of reporting each one.
    for (int x = 0; x < image.width; x += 7) {
        for (int y = 0; y < image.height; y += 7) {
            const Rgb c = PixelAt(image, x, y);
            ASSERT_FALSE(c.x > 200 && c.y > 200 && c.z < 60) << "a culled box shows at " << x << ", " << y;
        }
    }
    EXPECT_FALSE(m_log.Contains("OpenGL error")) << "the driver reported an error";
}

TEST_F(GlRendering, BrokenMeshesAndUiListsAreSkippedWithAMessage) {
    SceneObject& cameraObject = m_scene.CreateObject("camera");
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    m_camera = &cameraObject.AddComponent<Camera>();
    m_camera->SetBackgroundColor(Background);
    // Three vertices allow the indices 0 to 2, so the 7 in the last place points past the end.
    auto broken =
        std::make_shared<Mesh>(std::vector<MeshVertex>(3), std::vector<std::uint32_t>{0, 1, 7}, "broken");
    m_scene.CreateObject("bad").AddComponent<MeshRenderer>().SetMesh(broken);
    UiDrawList ui;
    AddQuad(ui, {0, 0, 1080, 1920}, glm::vec4(1), nullptr, nullptr);
    // The quad has four vertices and its sixth index was 3. It is white and covers the whole
    // canvas, so had it been drawn, the pixel in the middle could not show the background.
    ui.indices[5] = 40;

    m_renderer->Render(m_scene, &ui);
    // The same faults are rendered a second time, so that the count of log lines below can tell
    // one report per fault from one per frame.
    m_renderer->Render(m_scene, &ui);
    const Image image = *m_renderer->CaptureLastFrame();
    ExpectColor(PixelAt(image, image.width / 2, image.height / 2), BackgroundRgb, "nothing drawn");
    EXPECT_TRUE(m_log.Contains("mesh 'broken' index 2 is 7"));
    EXPECT_TRUE(m_log.Contains("UI not drawn: UI index 5 is 40"));
    int uiLines = 0;
    for (const auto& line : m_log.Lines()) {
        uiLines += line.Text.find("UI not drawn") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(uiLines, 1) << "the same fault is reported once, not every frame";
}

TEST_F(GlRendering, PollEventsNotesAQuitAndForwardsEveryEventInOrder) {
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    // SDL copies the event into its queue, so the same variable can be changed and pushed again.
    SDL_PushEvent(&event);
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
    std::vector<Uint32> seen;
    // A quit that is merely queued does not count yet; PollEvents is what notices it.
    EXPECT_FALSE(m_window->CloseRequested());
    m_window->PollEvents([&](const SDL_Event& e) {
        // The queue may also hold events of the window itself, so the rest are ignored and the
        // order of these two is compared.
        if (e.type == SDL_USEREVENT || e.type == SDL_QUIT) {
            seen.push_back(e.type);
        }
    });
    EXPECT_EQ(seen, (std::vector<Uint32>{SDL_USEREVENT, SDL_QUIT}));
    EXPECT_TRUE(m_window->CloseRequested());
}

TEST_F(GlRendering, TheFrameFollowsTheWindowSize) {
    m_camera = &m_scene.CreateObject("camera").AddComponent<Camera>();
    SDL_SetWindowSize(m_window->Handle(), 300, 420);
    // The resize is handled before the size is read and the frame drawn.
    m_window->PollEvents();
    const glm::ivec2 size = m_window->DrawableSize();
    m_renderer->Render(m_scene, nullptr);
    const Image image = *m_renderer->CaptureLastFrame();
    EXPECT_EQ(glm::ivec2(image.width, image.height), size);
    // Rendering also has to pass the new size on to the camera, or screen points would be worked
    // out for the old one.
    EXPECT_EQ(m_camera->PixelSize(), glm::vec2(size));
    EXPECT_EQ(size, glm::ivec2(300, 420));
}

}  // namespace
}  // namespace engine
