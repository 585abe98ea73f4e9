// Object churn, the per-frame hook pass and resolving through a container chain.
#include <benchmark/benchmark.h>

#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"

namespace {

// Its hook does next to nothing, so the time measured is mainly that of the scene reaching and
// calling each component.
class Ticker : public engine::Component {
public:
    void OnUpdate() override { ++m_ticks; }
    long m_ticks = 0;
};

void CreateAndDestroyObjects(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    engine::Scene scene;
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            // Each object is destroyed before it has seen a frame. The step after the loop is
            // timed as well, so any work the scene leaves until then is included.
            scene.CreateObject("Object").Destroy();
        }
        scene.Step(0.016);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(CreateAndDestroyObjects)->Arg(100000)->Unit(benchmark::kMillisecond);

void FrameWithUpdatingComponents(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    engine::Scene scene;
    for (int i = 0; i < count; ++i) {
        scene.CreateObject("Ticker").AddComponent<Ticker>();
    }
    // Takes the components through their first frame before the timed loop starts.
    scene.Step(0.016);
    for (auto _ : state) {
        scene.Step(0.016);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(FrameWithUpdatingComponents)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

class IService {
public:
    virtual ~IService() = default;
};
// The interface list is what allows an instance bound as `Service` to be resolved as `IService`.
class Service : public IService {
public:
    using ContainerInterfaces = engine::Interfaces<IService>;
};

// Only the root holds the binding, so each request made at the innermost container has to pass
// through both parents.
void ResolveThroughThreeLevels(benchmark::State& state) {
    engine::Container root;
    engine::Container level(&root);
    engine::Container spawned(&level);
    Service service;
    root.BindInstance(service);
    for (auto _ : state) {
        benchmark::DoNotOptimize(&spawned.Resolve<IService>());
    }
}
BENCHMARK(ResolveThroughThreeLevels);

}  // namespace

BENCHMARK_MAIN();
