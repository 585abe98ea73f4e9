// Frames of many animators, spline samples by distance, and frames of many tentacle bone chains.
#include "engine/anim/Animator.h"
#include "engine/anim/BoneChain.h"
#include "engine/anim/Spline.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Idle and Walk switch on a speed of 0.1, and a speed of exactly 0.1 meets neither condition. No
// benchmark here sets "Scared", so Flee is not entered, but its transition from any state remains
// part of the graph.
engine::AnimatorGraph WalkGraph() {
    engine::AnimatorGraph g;
    g.Parameters = {{"Speed", engine::AnimatorParameterType::Float, 0.0f},
                    {"Scared", engine::AnimatorParameterType::Trigger, 0.0f}};
    for (const char* name : {"Idle", "Walk", "Flee"}) {
        engine::AnimatorStateDescription state;
        state.Name = name;
        g.States.push_back(state);
    }
    g.EntryState = "Idle";
    auto when = [](const char* from, const char* to, engine::AnimatorCondition condition) {
        engine::AnimatorTransition t;
        t.From = from;
        t.To = to;
        t.Conditions = {condition};
        return t;
    };
    g.Transitions = {
        when(engine::AnimatorGraph::AnyState, "Flee", {"Scared", engine::AnimatorConditionMode::If, 0.0f}),
        when("Idle", "Walk", {"Speed", engine::AnimatorConditionMode::Greater, 0.1f}),
        when("Walk", "Idle", {"Speed", engine::AnimatorConditionMode::Less, 0.1f}),
    };
    return g;
}

void FrameOfAnimators(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    engine::Scene scene;
    std::vector<engine::Animator*> animators;
    const engine::AnimatorGraph graph = WalkGraph();
    for (int i = 0; i < count; ++i) {
        auto& animator = scene.CreateObject("Agent").AddComponent<engine::Animator>();
        animator.SetGraph(graph);
        animators.push_back(&animator);
    }
    // This step runs before timing starts, which keeps the first frame of the new objects out of
    // the result.
    scene.Step(0.016);
    int frame = 0;
    for (auto _ : state) {
        // Flips the speed every 30 frames so that both transitions get used: frames 1 to 29 have
        // speed 1, frames 30 to 59 have 0, and frame 60 starts again with 1.
        const float speed = (++frame % 60) < 30 ? 1.0f : 0.0f;
        for (engine::Animator* animator : animators) {
            animator->SetFloat("Speed", speed);
        }
        scene.Step(0.016);
    }
    // Counts one item per animator and frame, so the rates for 1000 and 10000 animators can be
    // compared directly.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(FrameOfAnimators)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void SplineSampleAtDistance(benchmark::State& state) {
    engine::SplineDescription road;
    for (int i = 0; i < 64; ++i) {
        // The knots lie 10 apart in x and alternate between 0 and 6 in z, which makes a zigzag and
        // not a straight line.
        road.Knots.push_back(
            {{static_cast<float>(i) * 10.0f, 0.0f, static_cast<float>(i % 2) * 6.0f}, {}, {}});
    }
    const engine::Spline spline(road);
    float distance = 0.0f;
    for (auto _ : state) {
        distance += 0.37f;
        // Starting again past the end keeps the distance within the spline, and the small steps
        // spread the samples over its whole length.
        if (distance > spline.Length()) {
            distance = 0.0f;
        }
        benchmark::DoNotOptimize(spline.SampleAtDistance(distance));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SplineSampleAtDistance);

void FrameOfTentacles(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    engine::Scene scene;
    engine::SceneObject& saucer = scene.CreateObject("Saucer");
    for (int t = 0; t < count; ++t) {
        engine::SceneObject& tentacle = saucer.CreateChild("Tentacle" + std::to_string(t));
        engine::SceneObject* parent = &tentacle;
        for (int b = 0; b < 12; ++b) {
            parent = &parent->CreateChild("Bone");
            // The first bone sits at the tentacle's origin and each further one 0.3 below its
            // parent, so the twelfth hangs 11 * 0.3 = 3.3 down.
            parent->GetTransform().SetLocalPosition({0.0f, b == 0 ? 0.0f : -0.3f, 0.0f});
        }
        // Added once all twelve bones exist, so the component joins a complete chain.
        tentacle.AddComponent<engine::BoneChain>();
    }
    scene.Step(0.016);
    float x = 0.0f;
    for (auto _ : state) {
        x += 0.05f;
        // Moving the common parent each frame carries all the tentacles along, so the chains have
        // motion to respond to and are not measured at rest.
        saucer.GetTransform().SetPosition({x, 0.0f, 0.0f});
        scene.Step(0.016);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(FrameOfTentacles)->Arg(8)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
