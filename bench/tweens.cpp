// Cost of 10k concurrent tweens per frame: transform moves, float tweens, and sequences.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace {

// Each scene step advances by this fixed slice, about 16.7 ms, however long an iteration really
// takes, so runs on fast and slow machines play the same animation.
constexpr double FrameSeconds = 1.0 / 60.0;

// Endless back-and-forth moves of `count` objects, advanced by whole frames.
void BM_TransformTweensFrame(benchmark::State& state) {
    engine::Scene scene;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine::Transform& t = scene.CreateObject("o" + std::to_string(i)).GetTransform();
        // Endless loops keep the number of live tweens at `count` however many iterations the
        // library chooses; a finite move would end after some frames and leave later ones with
        // less work.
        engine::Tweens::Move(t, glm::vec3(static_cast<float>(i), 1.0f, 0.0f), 1.0f)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetEase(engine::Ease::InOutSine);
    }
    for (auto _ : state) {
        // The whole scene is stepped here, so the time includes whatever else a frame does for
        // these objects, unlike the two passes below.
        scene.Step(FrameSeconds);
    }
    // Counts one item per tween and frame, so the reported rate is tweens per second: 200
    // iterations over 10000 objects are 2000000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TransformTweensFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The tween pass alone over `count` float tweens with update callbacks.
void BM_FloatTweensPass(benchmark::State& state) {
    engine::Scene scene;
    engine::TweenManager& tweens = engine::TweenManager::Of(scene);
    const auto count = static_cast<size_t>(state.range(0));
    // Sized once and not resized afterwards, because the getters and setters below keep raw
    // pointers to its elements.
    std::vector<float> values(count, 0.0f);
    std::int64_t updates = 0;
    for (size_t i = 0; i < count; ++i) {
        float* v = &values[i];
        tweens
            .To<float>(
                nullptr, [v] { return *v; }, [v](const float& x) { *v = x; }, 1.0f, 2.0f)
            .SetLoops(-1, engine::LoopType::Restart)
            .OnUpdate([&updates] { ++updates; });
    }
    scene.Step(FrameSeconds);  // sets the frame's delta the passes below use
    for (auto _ : state) {
        // Called directly, without a scene step, so each pass reuses the delta of the one step
        // above.
        tweens.OnUpdate(scene);
    }
    benchmark::DoNotOptimize(updates);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FloatTweensPass)->Arg(10000)->Unit(benchmark::kMicrosecond);

// `count` / 4 looping sequences of four tweens each (10k tweens in all).
void BM_SequencesPass(benchmark::State& state) {
    engine::Scene scene;
    engine::TweenManager& tweens = engine::TweenManager::Of(scene);
    const auto count = static_cast<size_t>(state.range(0));
    std::vector<float> values(count, 0.0f);
    // The bound keeps `i + k` inside `values` and drops an incomplete last group: 10 values would
    // give two sequences and leave the last two values unused, while 10000 give 2500.
    for (size_t i = 0; i + 3 < count; i += 4) {
        engine::Sequence sequence = tweens.CreateSequence();
        for (size_t k = 0; k < 4; ++k) {
            float* v = &values[i + k];
            sequence.Append(tweens.To<float>(
                nullptr, [v] { return *v; }, [v](const float& x) { *v = x; }, 1.0f, 0.25f));
        }
        sequence.SetLoops(-1, engine::LoopType::Yoyo);
    }
    scene.Step(FrameSeconds);
    for (auto _ : state) {
        tweens.OnUpdate(scene);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SequencesPass)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
