// Cost of the physics step and queries: one fixed step over a field of static sinkable colliders with
// the saucer's beam trigger moving across it, one fixed step of resting and of moving dynamic bodies,
// and fans of ray casts into 32-hit buffers for many agents.
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

/// Counts what stays in the beam, as the beam's sink zone does on every step.
class StayCounter final : public engine::Component {
public:
    void OnTriggerStay(engine::Collider&) override { ++Stays; }
    int64_t Stays = 0;
};

/// A square field of `count` unit crates, 2 units apart, centred on the origin.
void BuildField(engine::Scene& scene, int count) {
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    engine::SceneObject& field = scene.CreateObject("Field");
    for (int i = 0; i < count; ++i) {
        engine::SceneObject& crop = scene.CreateObject("Crop", &field);
        const float x = 2.0f * static_cast<float>(i % side - side / 2);
        const float z = 2.0f * static_cast<float>(i / side - side / 2);
        crop.GetTransform().SetLocalPosition({x, 0.5f, z});
        crop.AddComponent<engine::BoxCollider>(glm::vec3(1.0f));
    }
}

void BM_FixedStepWithSaucerOverStaticField(benchmark::State& state) {
    engine::Scene scene;
    engine::PhysicsWorld& world = engine::PhysicsWorld::Of(scene);
    BuildField(scene, static_cast<int>(state.range(0)));

    // The saucer: a velocity-driven body hovering above the field with a capsule beam trigger below.
    engine::SceneObject& saucer = scene.CreateObject("Saucer");
    saucer.GetTransform().SetPosition({0, 6, 0});
    auto& body = saucer.AddComponent<engine::Rigidbody>();
    body.SetUseGravity(false).SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    auto& counter = saucer.AddComponent<StayCounter>();
    engine::SceneObject& beam = scene.CreateObject("Beam", &saucer);
    beam.GetTransform().SetLocalPosition({0, -4, 0});
    beam.AddComponent<engine::CapsuleCollider>(3.0f, 8.0f).SetIsTrigger(true);
    // Builds the world; the broadphase files the new static crates away on the second step, a one-off
    // cost on load that is not measured here.
    scene.Run(3, 0.02);
    counter.Stays = 0;

    int64_t step = 0;
    for (auto _ : state) {
        // Circle over the middle of the field, one lap every ten seconds.
        const float angle = 0.0126f * static_cast<float>(step++);
        body.SetVelocity({-5.0f * std::sin(angle), 0, 5.0f * std::cos(angle)});
        scene.Step(0.02);
    }
    benchmark::DoNotOptimize(counter.Stays);
    benchmark::DoNotOptimize(world.StepCount());
    state.counters["stays/step"] = benchmark::Counter(static_cast<double>(counter.Stays) /
                                                      static_cast<double>(std::max<int64_t>(step, 1)));
}
BENCHMARK(BM_FixedStepWithSaucerOverStaticField)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond);

/// A square grid of `count` unit crates on a wide static ground, 1.5 units apart; returns their bodies.
std::vector<engine::Rigidbody*> BuildCrates(engine::Scene& scene, int count, float height) {
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    const float extent = 1.5f * static_cast<float>(side) + 10.0f;
    engine::SceneObject& ground = scene.CreateObject("Ground");
    ground.GetTransform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<engine::BoxCollider>(glm::vec3(extent, 1.0f, extent));
    std::vector<engine::Rigidbody*> bodies;
    for (int i = 0; i < count; ++i) {
        engine::SceneObject& crate = scene.CreateObject("Crate");
        const float x = 1.5f * static_cast<float>(i % side - side / 2);
        const float z = 1.5f * static_cast<float>(i / side - side / 2);
        crate.GetTransform().SetPosition({x, height, z});
        crate.AddComponent<engine::BoxCollider>(glm::vec3(1.0f));
        bodies.push_back(&crate.AddComponent<engine::Rigidbody>());
    }
    return bodies;
}

int64_t CountSleeping(const std::vector<engine::Rigidbody*>& bodies) {
    return std::count_if(bodies.begin(), bodies.end(),
                         [](const engine::Rigidbody* b) { return b->IsSleeping(); });
}

void BM_FixedStepRestingBodies(benchmark::State& state) {
    engine::Scene scene;
    engine::PhysicsWorld& world = engine::PhysicsWorld::Of(scene);
    const std::vector<engine::Rigidbody*> bodies = BuildCrates(scene, static_cast<int>(state.range(0)), 0.5f);
    // Settle: resting bodies fall asleep after two seconds of stillness.
    scene.Run(150, 0.02);
    for (auto _ : state) {
        scene.Step(0.02);
    }
    benchmark::DoNotOptimize(world.StepCount());
    state.counters["sleeping"] = static_cast<double>(CountSleeping(bodies));
}
BENCHMARK(BM_FixedStepRestingBodies)->Arg(500)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_FixedStepMovingBodies(benchmark::State& state) {
    engine::Scene scene;
    engine::PhysicsWorld& world = engine::PhysicsWorld::Of(scene);
    // Floating crates, each circling on its own with a velocity set every step (so none sleeps).
    const std::vector<engine::Rigidbody*> bodies = BuildCrates(scene, static_cast<int>(state.range(0)), 2.0f);
    for (engine::Rigidbody* body : bodies) {
        body->SetUseGravity(false);
    }
    scene.Run(3, 0.02);
    int64_t step = 0;
    for (auto _ : state) {
        const float angle = 0.05f * static_cast<float>(step++);
        for (size_t i = 0; i < bodies.size(); ++i) {
            const float a = angle + 0.7f * static_cast<float>(i);
            bodies[i]->SetVelocity({0.5f * std::sin(a), 0, 0.5f * std::cos(a)});
        }
        scene.Step(0.02);
    }
    benchmark::DoNotOptimize(world.StepCount());
    state.counters["sleeping"] = static_cast<double>(CountSleeping(bodies));
}
BENCHMARK(BM_FixedStepMovingBodies)->Arg(500)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_RayFansForAgents(benchmark::State& state) {
    engine::Scene scene;
    engine::PhysicsWorld& world = engine::PhysicsWorld::Of(scene);
    BuildField(scene, 2000);  // obstacles
    const int agents = static_cast<int>(state.range(0));
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(agents))));
    std::vector<engine::Transform*> roots;
    for (int i = 0; i < agents; ++i) {
        engine::SceneObject& agent = scene.CreateObject("Agent");
        // Between the crates, so every fan has something to see.
        const float x = 2.0f * static_cast<float>(i % side - side / 2) + 1.0f;
        const float z = 2.0f * static_cast<float>(i / side - side / 2) + 1.0f;
        agent.GetTransform().SetPosition({x, 0.5f, z});
        agent.AddComponent<engine::CapsuleCollider>(0.3f, 1.0f);
        agent.AddComponent<engine::Rigidbody>().SetKinematic(true);
        roots.push_back(&agent.GetTransform());
    }
    scene.Run(3, 0.02);

    std::array<engine::RaycastHit, 32> hits{};
    int64_t total = 0;
    constexpr int Rays = 10;
    for (auto _ : state) {
        for (engine::Transform* root : roots) {
            const glm::vec3 origin = root->Position();
            for (int r = 0; r < Rays; ++r) {
                // A fan of 10 rays, 10 degrees apart; the middle ones longest.
                const float angle = glm::radians(-45.0f + 10.0f * static_cast<float>(r));
                const float length = 3.0f - 0.3f * std::abs(static_cast<float>(r) - 4.5f);
                const glm::vec3 direction(std::sin(angle), 0.0f, std::cos(angle));
                total += world.RaycastAll(origin, direction, hits, length);
            }
        }
    }
    benchmark::DoNotOptimize(total);
    state.SetItemsProcessed(state.iterations() * agents * Rays);
}
BENCHMARK(BM_RayFansForAgents)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
