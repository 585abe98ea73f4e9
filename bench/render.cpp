// Drawing: 10k CPU particles (a simulation step, their camera-facing quads, a headless frame), and a
// frame of a field of N props (a static box collider with a child mesh renderer) gathered and
// submitted through the null renderer and, where a display is there, through OpenGL.
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/Window.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int ParticleCount = 10000;

engine::ParticleSystem& AddParticles(engine::Scene& scene) {
    auto& particles = scene.CreateObject("fx").AddComponent<engine::ParticleSystem>();
    particles.SetPlayOnAwake(false);
    particles.Stop();
    particles.SetMaxParticles(ParticleCount)
        .SetConeAngle(180.0f)
        .SetStartSpeed({1.0f, 3.0f})
        .SetStartSize({0.1f, 0.3f})
        .SetStartLifetime({1e6f, 1e6f})
        .SetGravityModifier(0.1f)
        .SetEndColor({1, 1, 1, 0});
    particles.Emit(ParticleCount);
    return particles;
}

void SimulateTenThousandParticles(benchmark::State& state) {
    engine::Scene scene;
    engine::ParticleSystem& particles = AddParticles(scene);
    for (auto _ : state) {
        particles.Simulate(1.0f / 60.0f);
        benchmark::DoNotOptimize(particles.Particles().data());
    }
    state.SetItemsProcessed(state.iterations() * ParticleCount);
}
BENCHMARK(SimulateTenThousandParticles);

void BuildQuadsOfTenThousandParticles(benchmark::State& state) {
    engine::Scene scene;
    engine::ParticleSystem& particles = AddParticles(scene);
    std::vector<engine::MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    for (auto _ : state) {
        vertices.clear();
        indices.clear();
        particles.AppendQuads({1, 0, 0}, {0, 1, 0}, vertices, indices);
        benchmark::DoNotOptimize(vertices.data());
    }
    state.SetItemsProcessed(state.iterations() * ParticleCount);
}
BENCHMARK(BuildQuadsOfTenThousandParticles);

/// One headless frame of the loop: step the scene (particles simulate) and gather what to draw.
void HeadlessFrameWithTenThousandParticles(benchmark::State& state) {
    engine::Scene scene;
    scene.CreateObject("camera").AddComponent<engine::Camera>().GetTransform().SetPosition({0, 0, -10});
    AddParticles(scene);
    engine::NullRenderer renderer;
    for (auto _ : state) {
        scene.Step(1.0 / 60.0);
        renderer.Render(scene, nullptr);
    }
}
BENCHMARK(HeadlessFrameWithTenThousandParticles);

/// A square field of `count` still props, two units apart, in three meshes and four shared paints;
/// every tenth prop has its own colour. The camera looks straight down from high enough to see them
/// all, so culling leaves nothing out and every prop is gathered and submitted.
void BuildPropField(engine::Scene& scene, int count) {
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    const float half = static_cast<float>(side);
    const std::shared_ptr<engine::Mesh> meshes[] = {engine::SharedPrimitive(engine::PrimitiveType::Box),
                                                    engine::SharedPrimitive(engine::PrimitiveType::Cylinder),
                                                    engine::SharedPrimitive(engine::PrimitiveType::Sphere)};
    std::vector<std::shared_ptr<engine::Material>> paints;
    for (int i = 0; i < 4; ++i) {
        paints.push_back(std::make_shared<engine::Material>("Lit", "paint"));
        paints.back()->SetMainColor({0.2f * static_cast<float>(i), 0.6f, 0.3f, 1.0f});
    }
    engine::SceneObject& field = scene.CreateObject("Field");
    for (int i = 0; i < count; ++i) {
        engine::SceneObject& prop = scene.CreateObject("Prop", &field);
        prop.GetTransform().SetPosition(
            {2.0f * static_cast<float>(i % side) - half, 0.5f, 2.0f * static_cast<float>(i / side) - half});
        prop.AddComponent<engine::BoxCollider>(glm::vec3(1.0f));
        engine::SceneObject& model = scene.CreateObject("Model", &prop);
        auto& renderer = model.AddComponent<engine::MeshRenderer>();
        renderer.SetMesh(meshes[i % 3]).SetSharedMaterial(paints[static_cast<std::size_t>(i / 3) % 4]);
        if (i % 10 == 0) {
            renderer.GetMaterial().SetMainColor({1.0f, 0.5f, 0.2f, 1.0f});
        }
    }
    auto& camera = scene.CreateObject("Camera").AddComponent<engine::Camera>();
    camera.SetClipPlanes(0.3f, 10000.0f);
    camera.GetTransform().SetPosition({0.0f, 4.0f * half + 10.0f, 0.0f});
    camera.GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});
}

/// Gathering and submitting one frame of the prop field through the null renderer (recording off, as
/// the headless game runs it).
void PropFrameNull(benchmark::State& state) {
    engine::Scene scene;
    BuildPropField(scene, static_cast<int>(state.range(0)));
    scene.Step(0.02);
    engine::NullRenderer renderer;
    renderer.SetRecording(false);
    renderer.Render(scene, nullptr);
    for (auto _ : state) {
        renderer.Render(scene, nullptr);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(PropFrameNull)->Arg(1000)->Arg(5000)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

/// The same frame when one prop leaves and comes back each frame (as spawned loot would), so the drawing
/// order is brought up to date every frame.
void PropFrameNullWithOneChange(benchmark::State& state) {
    engine::Scene scene;
    BuildPropField(scene, static_cast<int>(state.range(0)));
    scene.Step(0.02);
    engine::NullRenderer renderer;
    renderer.SetRecording(false);
    renderer.Render(scene, nullptr);
    engine::SceneObject& prop = scene.Find("Field")->Child(0);
    for (auto _ : state) {
        prop.SetActive(false);
        prop.SetActive(true);
        renderer.Render(scene, nullptr);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(PropFrameNullWithOneChange)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(20000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

/// The same frame drawn by OpenGL into a hidden window; skipped without a display.
void PropFrameGl(benchmark::State& state) {
    std::unique_ptr<engine::Window> window;
    try {
        engine::WindowOptions options;
        options.hidden = true;
        options.vsync = false;
        window = engine::Window::Create(options);
    } catch (const engine::WindowUnavailable& e) {
        state.SkipWithError(e.what());
        return;
    }
    engine::GlRenderer renderer(*window);
    engine::Scene scene;
    BuildPropField(scene, static_cast<int>(state.range(0)));
    scene.Step(0.02);
    renderer.Render(scene, nullptr);
    for (auto _ : state) {
        renderer.Render(scene, nullptr);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(PropFrameGl)->Arg(1000)->Arg(5000)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
