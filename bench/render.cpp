// 10k CPU particles: a simulation step, building their camera-facing quads, and gathering a frame.
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/ParticleSystem.h"

#include <benchmark/benchmark.h>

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

}  // namespace

BENCHMARK_MAIN();
