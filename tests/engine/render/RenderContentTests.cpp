// Drawing as content: the bundled test world drawn through the null renderer, every authored drawing
// component's fields, the mesh and material kinds, and the errors malformed drawing files give.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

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
#include "engine/physics/PhysicsRegistration.h"
#include "engine/render/AmbientLight.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageIO.h"
#include "engine/render/Light.h"
#include "engine/render/LightBeam.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/RenderRegistration.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiRegistration.h"

namespace engine {
namespace {

// Takes 0xRRGGBB the way authored colours are written and gives channels from 0 to 1; alpha is a
// separate byte, opaque unless given. Hex(0xFFE066, 0x50) gives 255/255 = 1.0, 224/255 = 0.878,
// 102/255 = 0.4 and alpha 80/255 = 0.314. The bytes are only divided, with no colour space
// conversion.
glm::vec4 Hex(unsigned rgb, unsigned alpha = 255) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, static_cast<float>(alpha) / 255.0f};
}

// Compares channel by channel, so a failure names the channel that differs. The tolerance absorbs
// float rounding but is far below one byte step (1/255 = 0.0039), so a colour that is off by one
// in any channel still fails.
void ExpectNear(const glm::vec4& a, const glm::vec4& b, const std::string& what) {
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(a[i], b[i], 1e-4f) << what << " channel " << i;
    }
}

/// Registers the drawing and physics types and loaders on a database of its own.
class ContentScene {
public:
    // The database is handed the address of the type registry, which already exists because it is
    // declared first. The types and loaders go in here, so they are in place before a test can
    // call Build or load an asset.
    explicit ContentScene(const std::filesystem::path& root) : assets(root, &types) {
        RegisterRenderTypes(types);
        RegisterPhysicsTypes(types);
        RegisterRenderLoaders(assets);
    }

    // Loads the template through this object's own database and instantiates it into its scene.
    // The result refers to the object built there, so it must not be used once that object is
    // destroyed. The tests look up the authored children from it by name.
    SceneObject& Build(const std::string& address) {
        return Instantiate(assets.Load<ObjectTemplate>(address), container, scene);
    }

    ScopedLogCapture log;  // declared before the scene, as the scene tests do
    // Members are destroyed in reverse order, so keep this one above the database, which was given
    // its address. The scene likewise outlives the container and the renderer declared after it.
    TypeRegistry types;
    AssetDatabase assets;
    Scene scene;
    Container container;
    NullRenderer renderer;
};

// Checks one drawn frame of the bundled world from end to end: the camera, then each draw by
// object name, then the lighting, and last that the renderers share the loaded assets. A change to
// the world's template, materials or models has to be matched in the table here.
TEST(RenderContent, TestWorldDrawsItsLitMeshesWithTheAuthoredMaterialsFromItsCamera) {
    ContentScene world(AssetDatabase::DefaultRoot());
    world.Build("templates/test_world");
    world.scene.Run(3, 0.02);
    world.renderer.Render(world.scene, nullptr);
    const RecordedFrame& frame = world.renderer.LastFrame();

    // An assertion that stops the test, because the first view is indexed right after it.
    ASSERT_EQ(frame.views.size(), 1u);
    EXPECT_EQ(frame.views[0].camera, "TestWorld/Camera");
    const Camera* camera = Camera::Main(world.scene);
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->PixelSize(), glm::vec2(540, 960));   // portrait
    // For a unit vector, y below -0.5 means a pitch of more than 30 degrees below the horizon.
    EXPECT_LT(camera->GetTransform().Forward().y, -0.5f);  // looking down at the ground at an angle
    // Viewport x and y run from 0 to 1 across the frame, and z is positive in front of the camera.
    // The world origin only has to land in the middle half of the picture, so the authored camera
    // can be moved a little without breaking the test.
    const glm::vec3 origin = camera->WorldToViewportPoint({0, 0, 0});
    EXPECT_GT(origin.z, 0.0f);
    EXPECT_GT(origin.x, 0.25f);
    EXPECT_LT(origin.x, 0.75f);
    EXPECT_GT(origin.y, 0.25f);
    EXPECT_LT(origin.y, 0.75f);

    // One row for each draw expected in the frame. Built-in primitives report a short mesh name
    // such as "box", while a model reports its asset address, as the barn does.
    const struct {
        const char* Object;
        const char* Mesh;
        const char* Material;
        const char* Shader;
        glm::vec4 Color;
        bool Transparent;
    } expected[] = {
        {"TestWorld/Ground", "plane", "materials/grass", "Lit", Hex(0x5C9E3C), false},
        {"TestWorld/Barn", "models/barn", "materials/white", "Lit", Hex(0xFFFFFF), false},
        {"TestWorld/Crate", "box", "materials/barn_red", "Lit", Hex(0xA8322A), false},
        {"TestWorld/HayBale", "cylinder", "materials/hay", "Lit", Hex(0xE3C15A), false},
        {"TestWorld/Rock", "sphere", "materials/stone", "Lit", Hex(0x8C8F94), false},
        {"TestWorld/PickupZone", "sphere", "materials/trigger_zone", "Lit/Transparent", Hex(0xFFE066, 0x50),
         true},
    };
    // Opaque draws come sorted by shader, texture and mesh, so look each one up; the transparent one
    // is drawn last.
    const std::vector<RecordedDraw>& draws = frame.views[0].draws;
    // With the counts equal and each distinct name below found, no unexpected draw can slip in.
    // The assertion also keeps back() from being called on an empty list.
    ASSERT_EQ(draws.size(), std::size(expected));
    EXPECT_EQ(draws.back().object, "TestWorld/PickupZone");
    for (const auto& want : expected) {
        // Adds the object's name to any failure in this pass of the loop, since the checks
        // themselves look the same for each row.
        SCOPED_TRACE(want.Object);
        const auto found = std::find_if(draws.begin(), draws.end(),
                                        [&](const RecordedDraw& d) { return d.object == want.Object; });
        // Must stop the test: the iterator is dereferenced by the checks below.
        ASSERT_NE(found, draws.end());
        EXPECT_EQ(found->kind, DrawKind::Mesh);
        EXPECT_EQ(found->mesh, want.Mesh);
        EXPECT_EQ(found->material, want.Material);
        EXPECT_EQ(found->shader, want.Shader);
        EXPECT_EQ(found->transparent, want.Transparent);
        ExpectNear(found->baseColor, want.Color, "base colour");
        // The field is a plain character pointer, so one side is made a string to compare the text
        // and not the addresses.
        if (want.Mesh == std::string("models/barn")) {
            // The count is in triangles: a box has six faces of two triangles, 12 in all, so the
            // barn has 14 * 12 = 168.
            EXPECT_EQ(found->elements, 14u * 12u);  // the barn: fourteen boxes baked into one mesh
        }
    }

    // The sun is the authored light; the ambient light is the default (the world sets none).
    const glm::vec3 sun = frame.lighting.sunColor;
    EXPECT_NEAR(sun.x, 1.0f, 1e-5f);
    EXPECT_NEAR(sun.y, 0.96f, 1e-5f);
    EXPECT_NEAR(sun.z, 0.88f, 1e-5f);
    // The direction points downwards, more than 30 degrees below the horizon.
    EXPECT_LT(frame.lighting.sunDirection.y, -0.5f);
    EXPECT_EQ(frame.lighting.ambient, glm::vec3(0.4f, 0.42f, 0.48f));

    // Meshes and materials are the shared assets, not copies.
    const auto* crate = world.scene.Find("TestWorld/Crate")->GetComponent<MeshRenderer>();
    // Shared pointers compare by identity, so this holds only if loading the address again gives
    // the very material the renderer was built with.
    EXPECT_EQ(crate->SharedMaterial(), world.assets.Load<MaterialAsset>("materials/barn_red").GetMaterial());
    // Read through SharedMaterial above on purpose: GetMaterial gives a renderer a copy of its
    // own, and this check would then fail.
    EXPECT_FALSE(crate->OwnsMaterial(0));
    EXPECT_EQ(crate->GetMesh(), SharedPrimitive(PrimitiveType::Box));
}

// Covers both ways to get a mesh by address: a file that names a primitive with parameters, and
// the built-in addresses that need no parameters and give the shared primitives.
TEST(RenderContent, BuiltInPrimitivesHaveFixedAddressesAndMeshFilesTakeTheirParameters) {
    testing::ContentFolder content;
    // Files are written with their extension but loaded without it: "shapes/long_box.json" has the
    // address "shapes/long_box".
    content.Write("shapes/long_box.json", R"({"$kind": "mesh", "primitive": "box", "size": [2, 1, 3]})")
        .Write("shapes/ball.json", R"({"$kind": "mesh", "primitive": "sphere", "radius": 2, "segments": 8})")
        .Write("shapes/tile.json", R"({"$kind": "mesh", "primitive": "plane", "size": [4, 2]})")
        .Write("shapes/ring.json",
               R"({"$kind": "mesh", "primitive": "torus", "majorRadius": 1, "minorRadius": 0.25})");
    ContentScene own(content.Root());
    const struct {
        const char* Address;
        // Full extents on x, y and z, not half extents. A ball of radius 2 is 4 across. The tile's
        // two sizes go to x and z, so it is flat in y. The ring reaches 1 + 0.25 = 1.25 from its
        // centre, 2.5 across, and is 2 * 0.25 = 0.5 thick in y.
        glm::vec3 Size;
    } cases[] = {
        {"shapes/long_box", {2, 1, 3}},
        {"shapes/ball", {4, 4, 4}},
        {"shapes/tile", {4, 0, 2}},
        {"shapes/ring", {2.5f, 0.5f, 2.5f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Address);
        const std::shared_ptr<Mesh>& mesh = own.assets.Load<MeshAsset>(c.Address).GetMesh();
        // A mesh from a file carries its address as its name, which is also what a recorded draw
        // shows for its mesh.
        EXPECT_EQ(mesh->Name(), c.Address);
        const glm::vec3 size = mesh->ComputeBounds().Size();
        for (int i = 0; i < 3; ++i) {
            // Round shapes are built from computed vertices, so their extents are compared with a
            // tolerance.
            EXPECT_NEAR(size[i], c.Size[i], 1e-3f) << "axis " << i;
        }
        EXPECT_EQ(mesh->Problem(), "");
    }

    // The second half needs the bundled content root, so it uses a database separate from the
    // temporary folder above.
    ContentScene bundled(AssetDatabase::DefaultRoot());
    for (PrimitiveType type :
         {PrimitiveType::Box, PrimitiveType::Sphere, PrimitiveType::Cylinder, PrimitiveType::Cone,
          PrimitiveType::Capsule, PrimitiveType::Plane, PrimitiveType::Torus}) {
        // The name of the primitive completes the address, so the box is found at "meshes/box".
        const std::string address = "meshes/" + std::string(PrimitiveName(type));
        // An identity check: the address must give the same mesh object that code gets from
        // SharedPrimitive, not an equal one. A primitive added to the engine should be added to
        // the list above too.
        EXPECT_EQ(bundled.assets.Load<MeshAsset>(address).GetMesh(), SharedPrimitive(type)) << address;
    }
}

// Writes one file that sets the fields of each drawing component, then reads them back through the
// getters. Most values are picked to stand out, and three lie outside the allowed range (intensity
// -3, cone angle 200, spot angle 200) to show that authored values go through the same clamping as
// the setters.
TEST(RenderContent, EveryDrawingComponentReadsItsAuthoredFields) {
    testing::ContentFolder content;
    // Width and height differ, so a swap of the two would show in the sprite's rectangle below.
    Image image;
    image.width = 4;
    image.height = 2;
    // Four bytes for each of the 4 * 2 pixels, 32 in all, each 255: opaque white.
    image.rgba.assign(4 * 2 * 4, 255);
    // The image is written straight to disk and not through the content folder's Write, so its
    // directory is made first.
    std::filesystem::create_directories(content.Root() / "sprites");
    WritePng(image, content.Path("sprites/dot.png"));
    content
        .Write("materials/glow.json", R"({"$kind": "material", "shader": "Unlit/Additive",
            "floats": {"_Progress": 0.25}, "colors": {"_BaseColor": [1, 0.5, 0, 0.5]},
            "vectors": {"_Scroll": [1, 2, 3, 4]}, "textures": {"_BaseMap": "sprites/dot"}})")
        .Write("templates/all.json", R"({"$kind": "template", "children": [
            {"name": "Eye", "components": [{"$type": "Camera", "m_fieldOfView": 45, "m_nearClip": 0.5,
                "m_farClip": 200, "m_clearMode": "DepthOnly", "m_backgroundColor": [0, 0, 0, 1],
                "m_cullingMask": 5, "m_depth": 2}]},
            {"name": "Sun", "components": [{"$type": "Light", "m_color": [1, 0, 0], "m_intensity": -3}]},
            {"name": "Ambient", "components": [{"$type": "AmbientLight", "m_color": [0.1, 0.2, 0.3]}]},
            {"name": "Sign", "components": [{"$type": "SpriteRenderer", "m_sprite": "sprites/dot",
                "m_color": [1, 1, 0, 1], "m_flipX": true, "m_material": "materials/glow"}]},
            {"name": "Sparks", "components": [{"$type": "ParticleSystem", "m_duration": 2, "m_looping": false,
                "m_playOnAwake": false, "m_startLifetime": {"min": 1, "max": 2}, "m_startSpeed": {"min": 3, "max": 3},
                "m_startSize": {"min": 0.1, "max": 0.2}, "m_startColor": [1, 0, 0, 1], "m_endColor": [1, 1, 1, 0],
                "m_gravityModifier": 0.5, "m_emissionRate": 7, "m_burstCount": 3, "m_maxParticles": 50,
                "m_shapeRadius": 0.25, "m_coneAngle": 200, "m_randomSeed": 7, "m_material": "materials/glow"}]},
            {"name": "Beam", "components": [{"$type": "LightBeam", "m_spotAngle": 200, "m_fallOffEnd": 6,
                "m_gradient": {"ColorKeys": [{"Color": [0, 1, 0, 1], "Time": 0}], "AlphaKeys": [{"Alpha": 0.3, "Time": 0}]},
                "m_material": "materials/glow"}]}
        ]})");
    ContentScene own(content.Root());
    // Has to come before Build, because both the glow material and the sign refer to "sprites/dot"
    // and need a loader for it.
    RegisterUiLoaders(own.assets);  // sprite images are the UI's kind
    SceneObject& root = own.Build("templates/all");
    // Build has already loaded this material through the template's references. Loading it again
    // gives the same object, which is what the comparisons with glow further down rely on.
    const std::shared_ptr<Material>& glow = own.assets.Load<MaterialAsset>("materials/glow").GetMaterial();

    EXPECT_EQ(glow->Name(), "materials/glow");
    EXPECT_EQ(glow->Shader(), "Unlit/Additive");
    EXPECT_EQ(glow->GetFloat("_Progress"), 0.25f);
    // MainColor and MainTexture are views of the "_BaseColor" and "_BaseMap" properties, so the
    // authored entries must show up through them.
    EXPECT_EQ(glow->MainColor(), glm::vec4(1, 0.5f, 0, 0.5f));
    EXPECT_EQ(glow->GetVector("_Scroll"), glm::vec4(1, 2, 3, 4));
    ASSERT_NE(glow->MainTexture(), nullptr);
    EXPECT_EQ(glow->MainTexture()->Width(), 4);
    // Properties keep the order in which they were added, here floats, colors, vectors and
    // textures. Sorted by name, "_BaseColor" would come first.
    std::vector<std::string> order;
    for (const auto& [name, property] : glow->Properties()) {
        order.push_back(name);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"_Progress", "_BaseColor", "_Scroll", "_BaseMap"}));

    const auto& camera = *root.Find("Eye")->GetComponent<Camera>();
    EXPECT_EQ(camera.FieldOfView(), 45.0f);
    EXPECT_EQ(camera.NearClip(), 0.5f);
    EXPECT_EQ(camera.FarClip(), 200.0f);
    EXPECT_EQ(camera.ClearMode(), CameraClear::DepthOnly);
    EXPECT_EQ(camera.BackgroundColor(), glm::vec4(0, 0, 0, 1));
    // 5 is binary 101, so bits 0 and 2 of the mask are set.
    EXPECT_EQ(camera.CullingMask(), 5u);
    EXPECT_EQ(camera.Depth(), 2.0f);

    const auto& sun = *root.Find("Sun")->GetComponent<Light>();
    EXPECT_EQ(sun.Color(), glm::vec3(1, 0, 0));
    EXPECT_EQ(sun.Intensity(), 0.0f);  // clamped as SetIntensity clamps

    // The component holds no light in the frame by itself: its colour ends up in the scene's
    // RenderSettings system. GetSystem returns a pointer, so it is checked before the next line
    // reads through it.
    ASSERT_NE(own.scene.GetSystem<RenderSettings>(), nullptr);
    // 0.1, 0.2 and 0.3 have no exact binary form, but the exact comparison works because the
    // parsed numbers and the literals round to the same floats.
    EXPECT_EQ(own.scene.GetSystem<RenderSettings>()->AmbientColor(), glm::vec3(0.1f, 0.2f, 0.3f));

    const auto& sign = *root.Find("Sign")->GetComponent<SpriteRenderer>();
    ASSERT_NE(sign.GetSprite().texture, nullptr);
    // The sign and the material name the same sprite address, and both must end up with one shared
    // texture.
    EXPECT_EQ(sign.GetSprite().texture, glow->MainTexture());
    // The rectangle is in pixels and covers the whole 4 by 2 image.
    EXPECT_EQ(sign.GetSprite().rect, glm::vec4(0, 0, 4, 2));
    EXPECT_EQ(sign.Color(), glm::vec4(1, 1, 0, 1));
    EXPECT_TRUE(sign.FlipX());
    // Not given in the file, so it keeps its default.
    EXPECT_FALSE(sign.FlipY());
    EXPECT_EQ(sign.SharedMaterial(), glow);

    const auto& sparks = *root.Find("Sparks")->GetComponent<ParticleSystem>();
    EXPECT_EQ(sparks.Duration(), 2.0f);
    EXPECT_FALSE(sparks.Looping());
    EXPECT_FALSE(sparks.PlayOnAwake());
    // Follows from "m_playOnAwake" being false: building the object must not start the system.
    EXPECT_FALSE(sparks.IsPlaying());
    EXPECT_EQ(sparks.StartLifetime().min, 1.0f);
    EXPECT_EQ(sparks.StartLifetime().max, 2.0f);
    EXPECT_EQ(sparks.StartSpeed().max, 3.0f);
    EXPECT_EQ(sparks.StartSize().max, 0.2f);
    EXPECT_EQ(sparks.StartColor(), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(sparks.EndColor(), glm::vec4(1, 1, 1, 0));
    EXPECT_EQ(sparks.GravityModifier(), 0.5f);
    EXPECT_EQ(sparks.EmissionRate(), 7.0f);
    EXPECT_EQ(sparks.BurstCount(), 3);
    EXPECT_EQ(sparks.MaxParticles(), 50);
    EXPECT_EQ(sparks.ShapeRadius(), 0.25f);
    EXPECT_EQ(sparks.ConeAngle(), 180.0f);  // clamped as SetConeAngle clamps
    EXPECT_EQ(sparks.SharedMaterial(), glow);

    const auto& beam = *root.Find("Beam")->GetComponent<LightBeam>();
    EXPECT_EQ(beam.SpotAngle(), 179.0f);  // clamped as SetSpotAngle clamps
    EXPECT_EQ(beam.FallOffEnd(), 6.0f);
    // With a single colour key and a single alpha key, both at time 0, the gradient is constant.
    // At 0.5 it gives the key's green and the separate alpha key's 0.3, which replaces the 1
    // written in the colour.
    EXPECT_EQ(beam.GetGradient().Evaluate(0.5f), glm::vec4(0, 1, 0, 0.3f));
    EXPECT_EQ(beam.SharedMaterial(), glow);
    // The beam's mesh extends along +Z up to the authored fall-off distance.
    EXPECT_NEAR(beam.GetMesh().ComputeBounds().max.z, 6.0f, 1e-4f);

    // The ambient light reaches the frame.
    own.renderer.Render(own.scene, nullptr);
    EXPECT_EQ(own.renderer.LastFrame().lighting.ambient, glm::vec3(0.1f, 0.2f, 0.3f));
}

// Two systems with seed 7 and one with seed 8 each emit the same number of particles. Equal seeds
// must give equal particles and different seeds different ones.
TEST(RenderContent, AnAuthoredParticleSeedGivesItsOwnRepeatableSequence) {
    testing::ContentFolder content;
    // Writes the JSON of one child object. The radius and the speed range are wide so that the
    // random numbers show in both the position and the velocity; with fixed values all seeds would
    // look alike. Playing on awake is off, so nothing is emitted before the test asks for it.
    const auto system = [](const char* name, int seed) {
        return std::string(R"({"name": ")") + name +
               R"(", "components": [{"$type": "ParticleSystem", "m_playOnAwake": false, "m_shapeRadius": 2,
                "m_startSpeed": {"min": 1, "max": 5}, "m_randomSeed": )" +
               std::to_string(seed) + "}]}";
    };
    content.Write("templates/seeds.json", R"({"$kind": "template", "children": [)" + system("A", 7) + ", " +
                                              system("B", 7) + ", " + system("C", 8) + "]}");
    ContentScene own(content.Root());
    SceneObject& root = own.Build("templates/seeds");
    // Emits four particles and returns eight numbers, an x position and a speed for each. Call it
    // once per system: a second call would add to the particles already there and go on in the
    // random sequence.
    const auto emitted = [&](const char* name) {
        auto& particles = *root.Find(name)->GetComponent<ParticleSystem>();
        particles.Emit(4);
        std::vector<float> values;
        for (const Particle& particle : particles.Particles()) {
            values.push_back(particle.position.x);
            values.push_back(glm::length(particle.velocity));
        }
        return values;
    };
    const std::vector<float> a = emitted("A");
    // The values are compared exactly. It also shows that each system has a generator of its own:
    // with a shared one, B would carry on where A stopped and get other numbers.
    EXPECT_EQ(a, emitted("B"));
    EXPECT_NE(a, emitted("C"));
}

// Each case loads one broken file and checks the error's file, location and text, then that
// nothing was left in the database.
TEST(RenderContent, MalformedDrawingFilesAreRefusedWithTheirFileAndLocation) {
    const struct {
        const char* File;
        const char* Text;
        const char* Pointer;
        // Only a part of the message has to match, so the wording around it is free to change.
        const char* Message;
    } cases[] = {
        {"meshes/bad.json", R"({"$kind": "mesh", "primitive": "pyramid"})", "/primitive",
         "unknown primitive 'pyramid'; expected one of box, sphere, cylinder, cone, capsule, plane, torus"},
        {"meshes/bad.json", R"({"$kind": "mesh", "size": [1, 1, 1]})", "", "expected \"primitive\""},
        {"meshes/bad.json", R"({"$kind": "mesh", "primitive": "box", "radius": 1})", "/radius",
         "unknown parameter 'radius' of a box (box takes: size)"},
        {"meshes/bad.json", R"({"$kind": "mesh", "primitive": "sphere", "segments": 2})", "/segments",
         "expected an integer from 3 to 512, got 2"},
        {"meshes/bad.json", R"({"$kind": "mesh", "primitive": "torus", "sides": 100000})", "/sides",
         "expected an integer from 3 to 512, got 100000"},
        {"meshes/bad.json", R"({"$kind": "mesh", "primitive": "cylinder", "height": -1})", "/height",
         "expected a number above 0, got -1"},
        {"meshes/bad.json", R"({"$kind": "mesh", "primitive": "plane", "size": [1, 1, 1]})", "/size",
         "expected an array of 2 numbers"},
        {"materials/bad.json", R"({"$kind": "material", "colors": {"_BaseColor": 3}})", "/colors/_BaseColor",
         "expected a colour"},
        {"materials/bad.json", R"({"$kind": "material", "floats": {"_Progress": "full"}})",
         "/floats/_Progress", "expected a number, got a string \"full\""},
        {"materials/bad.json", R"({"$kind": "material", "vectors": {"_Scroll": [1, 2]}})", "/vectors/_Scroll",
         "expected an array of 4 numbers"},
        {"materials/bad.json", R"({"$kind": "material", "shader": "Lti"})", "/shader",
         "unknown shader 'Lti'"},
        {"materials/bad.json", R"({"$kind": "material", "colours": {}})", "/colours",
         "unknown field 'colours'"},
        {"materials/bad.json",
         R"({"$kind": "material", "colors": {"_X": "#FF0000"}, "vectors": {"_X": [0, 0, 0, 0]}})",
         "/vectors/_X", "property '_X' is already given in colors"},
        {"materials/bad.json", R"({"$kind": "material", "textures": {"_BaseMap": "materials/grass"}})",
         "/textures/_BaseMap", "does not resolve: the asset is a MaterialAsset"},
        {"models/bad.model", "part box\npart pyramid pos 0 0 0\n", "line 2", "unknown primitive 'pyramid'"},
        {"models/bad.model", "# a wall\npart box scale 1 2\n", "line 2",
         "expected scale z but the line ends"},
        {"models/bad.model", "part box color #12345\n", "line 1", "expected a colour"},
        {"models/bad.model", "# nothing here\n", "", "the model has no 'part' line"},
        {"templates/bad.json",
         R"({"$kind": "template", "components": [{"$type": "MeshRenderer", "m_mesh": "materials/grass"}]})",
         "/components/0/m_mesh", "reference to asset 'materials/grass' (a MeshAsset) does not resolve"},
        {"templates/bad.json",
         R"({"$kind": "template", "components": [{"$type": "MeshRenderer", "m_material": "meshes/nope"}]})",
         "/components/0/m_material", "reference to asset 'meshes/nope' (a MaterialAsset) does not resolve"},
        {"templates/bad.json",
         R"({"$kind": "template", "components": [{"$type": "Camera", "m_nearClip": 0}]})",
         "/components/0/m_nearClip", "expected a near clip distance above 0"},
        {"templates/bad.json",
         R"({"$kind": "template", "components": [{"$type": "Camera", "m_fieldOfView": 180}]})",
         "/components/0/m_fieldOfView", "expected a field of view between 0 and 180 degrees"},
        {"templates/bad.json",
         R"({"$kind": "template", "components": [{"$type": "Camera", "m_clearMode": "Sky"}]})",
         "/components/0/m_clearMode", "expected one of SolidColor, DepthOnly, Nothing"},
        {"templates/bad.json",
         R"({"$kind": "template", "components": [{"$type": "ParticleSystem", "m_startSize": 1}]})",
         "/components/0/m_startSize", "expected an object (FloatRange)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        // A new folder and database for each case, because the cases reuse the same few file
        // names.
        testing::ContentFolder content;
        // A valid material that is present in each case, so a reference to it from a mesh or
        // texture field fails because of its kind and not because the file is absent.
        content.Write("materials/grass.json",
                      R"({"$kind": "material", "colors": {"_BaseColor": "#00FF00"}})");
        content.Write(c.File, c.Text);
        ContentScene own(content.Root());
        std::string address = c.File;
        // Cuts at the last dot to turn the path into an address: "models/bad.model" becomes
        // "models/bad".
        address = address.substr(0, address.rfind('.'));
        try {
            own.assets.Load(address);
            // Reached only when the load did not throw. Without it, a file that is wrongly
            // accepted would skip the checks in the handler.
            ADD_FAILURE() << "accepted";
        } catch (const ContentError& error) {
            EXPECT_EQ(error.File(), content.Path(c.File));
            EXPECT_EQ(error.Pointer(), c.Pointer) << error.what();
            // The whole error text is added to the failure output, since the message alone does
            // not show where it came from.
            EXPECT_NE(error.Message().find(c.Message), std::string::npos) << error.what();
        }
        // A failed load must not leave a half-built asset behind for a later lookup to find.
        EXPECT_EQ(own.assets.Find(address), nullptr);
    }
}

}  // namespace
}  // namespace engine
