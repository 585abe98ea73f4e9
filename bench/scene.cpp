// The scene's costs at world scale, each beside its reference in the same run: the hook passes against
// a raw loop of the same virtual calls, pool take/return against instantiate/destroy of the same
// template, and destroying scenes of many roots.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectPool.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Scene.h"
#include "engine/data/Fields.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/Container.h"
#include "bench/support/FieldComponents.h"

namespace benchscene {

/// Overrides the three update hooks; each bumps a counter.
class ThreeHooks : public engine::Component {
public:
    void OnFixedUpdate() override { ++m_ticks; }
    void OnUpdate() override { ++m_ticks; }
    void OnLateUpdate() override { ++m_ticks; }
    long m_ticks = 0;
};

/// Waits a frame at a time for as long as it lives, as an idle prop's routine would.
class Idler : public engine::Component {
public:
    void OnEnabled() override { StartRoutine(Idle()); }

private:
    static engine::Routine Idle() {
        while (true) {
            co_await engine::NextFrame{};
        }
    }
};

}  // namespace benchscene

namespace {

using Clock = std::chrono::steady_clock;

double Millis(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// One frame of the scene (one fixed step, update, late update) over `count` components with three
// hooks each, and the same three passes as raw loops of virtual calls over the same components.
void HookDispatchAgainstRawLoop(benchmark::State& state) {
    const auto count = static_cast<size_t>(state.range(0));
    engine::Scene scene;
    std::vector<engine::Component*> raw;
    raw.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        raw.push_back(&scene.CreateObject("Prop").AddComponent<benchscene::ThreeHooks>());
    }
    const double fixed = static_cast<double>(scene.GetTime().FixedDeltaTime());
    scene.Step(fixed);
    Clock::duration sceneTime{};
    Clock::duration rawTime{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        scene.Step(fixed);
        const auto t1 = Clock::now();
        for (engine::Component* c : raw) {
            c->OnFixedUpdate();
        }
        for (engine::Component* c : raw) {
            c->OnUpdate();
        }
        for (engine::Component* c : raw) {
            c->OnLateUpdate();
        }
        benchmark::ClobberMemory();
        const auto t2 = Clock::now();
        sceneTime += t1 - t0;
        rawTime += t2 - t1;
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["scene_ms"] = Millis(sceneTime) / n;
    state.counters["raw_ms"] = Millis(rawTime) / n;
    state.counters["ratio"] = Millis(sceneTime) / Millis(rawTime);
}
BENCHMARK(HookDispatchAgainstRawLoop)->Arg(100000)->Unit(benchmark::kMillisecond);

/// A content folder with a crate template: a root and `parts` children, each with a prop (whose anchor
/// is the first part) and a sway.
class CrateContent {
public:
    explicit CrateContent(int parts) {
        m_root =
            std::filesystem::temp_directory_path() / ("quellar-bench-scene-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_root / "templates");
        const std::string components =
            R"("components": [{"$type": "Crop", "m_weight": 2.5, "m_xp": 3, "m_kind": "Plank", "m_anchor": "Part0"},
            {"$type": "Sway", "m_axis": [0, 0, 1], "m_amount": 0.2}])";
        std::string text = R"({"$kind": "template", "name": "Crate", )" + components + R"(, "children": [)";
        for (int i = 0; i < parts; ++i) {
            text += i ? "," : "";
            text += R"({"name": "Part)" + std::to_string(i) + R"(", "transform": {"position": [0, )" +
                    std::to_string(i) + R"(, 0], "rotation": [0, 45, 0]}, )" + components + "}";
        }
        text += "]}";
        std::ofstream(m_root / "labels.json") << "{}";
        std::ofstream(m_root / "templates/crate.json") << text;
        m_types.Register<benchfield::Crop>();
        m_types.Register<benchfield::Sway>();
    }
    ~CrateContent() { std::filesystem::remove_all(m_root); }
    const std::filesystem::path& Root() const { return m_root; }
    const engine::TypeRegistry& Types() const { return m_types; }

private:
    std::filesystem::path m_root;
    engine::TypeRegistry m_types;
};

// Taking and returning a pooled crate against instantiating and destroying it, for a crate of 8 objects
// and 24 components, 10 or 100 crates a frame; each copy lives through one frame (its start included)
// and goes in the next, whose end carries out the destruction.
void PoolAgainstInstantiate(benchmark::State& state) {
    CrateContent content(7);
    engine::AssetDatabase assets(content.Root(), &content.Types());
    const auto& crate = assets.Load<engine::ObjectTemplate>("templates/crate");
    engine::Scene scene;
    engine::Container container;
    engine::ObjectPool pool(crate, container, scene);
    const auto batch = static_cast<size_t>(state.range(0));
    pool.Prewarm(batch);
    std::vector<engine::SceneObject*> taken(batch);
    Clock::duration poolTime{};
    Clock::duration instantiateTime{};
    for (auto _ : state) {
        // Each copy lives through one frame, as a spawned prop would, before it goes.
        const auto t0 = Clock::now();
        for (auto& object : taken) {
            object = &pool.Take(nullptr, {1, 0, 0}, {1, 0, 0, 0});
        }
        scene.Step(0.016);
        for (auto* object : taken) {
            pool.Return(*object);
        }
        scene.Step(0.016);
        const auto t1 = Clock::now();
        for (auto& object : taken) {
            object = &engine::Instantiate(crate, container, scene, nullptr, {1, 0, 0}, {1, 0, 0, 0});
        }
        scene.Step(0.016);
        for (auto* object : taken) {
            object->Destroy();
        }
        scene.Step(0.016);
        const auto t2 = Clock::now();
        poolTime += t1 - t0;
        instantiateTime += t2 - t1;
    }
    const auto n = static_cast<double>(state.iterations() * state.range(0));
    state.counters["pool_us"] = Millis(poolTime) * 1000.0 / n;
    state.counters["instantiate_us"] = Millis(instantiateTime) * 1000.0 / n;
    state.counters["speedup"] = Millis(instantiateTime) / Millis(poolTime);
}
BENCHMARK(PoolAgainstInstantiate)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

// Destroying a scene of `count` root objects (each with a transform only), and destroying the same
// number of roots in one frame of a scene that goes on.
void DestroyManyRoots(benchmark::State& state) {
    const auto count = static_cast<size_t>(state.range(0));
    Clock::duration sceneTime{};
    Clock::duration frameTime{};
    for (auto _ : state) {
        auto scene = std::make_unique<engine::Scene>();
        for (size_t i = 0; i < count; ++i) {
            scene->CreateObject("Root");
        }
        const auto t0 = Clock::now();
        scene.reset();
        const auto t1 = Clock::now();

        engine::Scene live;
        std::vector<engine::SceneObject*> roots;
        for (size_t i = 0; i < count; ++i) {
            roots.push_back(&live.CreateObject("Root"));
        }
        const auto t2 = Clock::now();
        for (auto* root : roots) {
            root->Destroy();
        }
        live.Step(0.016);
        const auto t3 = Clock::now();
        sceneTime += t1 - t0;
        frameTime += t3 - t2;
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["scene_ms"] = Millis(sceneTime) / n;
    state.counters["one_frame_ms"] = Millis(frameTime) / n;
}
BENCHMARK(DestroyManyRoots)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Destroying a scene of `count` roots that each run a routine.
void DestroyRootsWithRoutines(benchmark::State& state) {
    const auto count = static_cast<size_t>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<engine::Scene>();
        for (size_t i = 0; i < count; ++i) {
            scene->CreateObject("Root").AddComponent<benchscene::Idler>();
        }
        scene->Step(0.016);
        state.ResumeTiming();
        scene.reset();
    }
}
BENCHMARK(DestroyRootsWithRoutines)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
