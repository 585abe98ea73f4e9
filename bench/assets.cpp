// Loading and instantiating an object template of 5k objects.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Scene.h"
#include "engine/data/Fields.h"
#include "engine/di/Container.h"
#include "bench/support/FieldComponents.h"

namespace {

/// A content folder with a field of `rows * columns` crops under one root, each with two components
/// and a reference to its row.
class FieldContent {
public:
    // Writes the template as JSON text into a folder named after the process id, so that
    // benchmarks running at the same time do not overwrite each other's content.
    FieldContent(int rows, int columns) {
        m_root =
            std::filesystem::temp_directory_path() / ("quellar-bench-assets-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_root / "templates");
        std::string text = R"({"$kind": "template", "name": "Field", "children": [)";
        for (int r = 0; r < rows; ++r) {
            // The comma goes before every element but the first, since JSON allows none after the
            // last.
            text += r ? "," : "";
            text += R"({"name": "Row)" + std::to_string(r) + R"(", "children": [)";
            for (int c = 0; c < columns; ++c) {
                text += c ? "," : "";
                text += R"({"name": "Crop)" + std::to_string(c) +
                        R"(", "layer": 4, "transform": {"position": [)" + std::to_string(c) + ", 0, " +
                        std::to_string(r) + R"(], "rotation": [0, 45, 0]},
                    "components": [{"$type": "Crop", "m_weight": 2.5, "m_xp": 3, "m_kind": "Wheat",
                                    "m_anchor": "Row)" +
                        std::to_string(r) + R"("},
                                   {"$type": "Sway", "m_axis": [0, 0, 1], "m_amount": 0.2}]})";
            }
            text += "]}";
        }
        text += "]}";
        // The stream is a temporary that is destroyed at the end of this statement, which flushes
        // and closes the file before a database reads it.
        std::ofstream(m_root / "templates/field.json") << text;
        // The file names these two types in its "$type" entries, so the registry handed to the
        // database has to know them.
        m_types.Register<benchfield::Crop>();
        m_types.Register<benchfield::Sway>();
    }
    // Deletes the folder, so the object has to outlive the databases that read from it. The
    // benchmarks ensure this by declaring it first.
    ~FieldContent() { std::filesystem::remove_all(m_root); }

    const std::filesystem::path& Root() const { return m_root; }
    // The databases are given the address of this registry, which is a second reason to keep the
    // object alive longer than they are.
    const engine::TypeRegistry& Types() const { return m_types; }

private:
    std::filesystem::path m_root;
    engine::TypeRegistry m_types;
};

constexpr int Rows = 50;
constexpr int Columns = 99;  // with the rows and the root: 5001 objects

void LoadTemplateOf5kObjects(benchmark::State& state) {
    FieldContent content(Rows, Columns);
    size_t objects = 0;
    for (auto _ : state) {
        // A new database for each iteration means that nothing loaded earlier can be reused, so
        // each pass reads the template afresh. Constructing and destroying the database is part of
        // the measured time.
        engine::AssetDatabase assets(content.Root(), &content.Types());
        objects = assets.Load<engine::ObjectTemplate>("templates/field").ObjectCount();
        benchmark::DoNotOptimize(objects);
    }
    state.counters["objects"] = static_cast<double>(objects);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(objects));
}
BENCHMARK(LoadTemplateOf5kObjects)->Unit(benchmark::kMillisecond);

void InstantiateTemplateOf5kObjects(benchmark::State& state) {
    FieldContent content(Rows, Columns);
    engine::AssetDatabase assets(content.Root(), &content.Types());
    // Loaded once outside the loop, so that only the instantiation is timed.
    const auto& field = assets.Load<engine::ObjectTemplate>("templates/field");
    engine::Scene scene;
    engine::Container container;
    for (auto _ : state) {
        engine::SceneObject& root =
            engine::Instantiate(field, container, scene, nullptr, {0, 0, 0}, {1, 0, 0, 0});
        benchmark::DoNotOptimize(&root);
        // The clock stops while the copy is destroyed and the scene steps. Without this cleanup
        // the scene would gain 5001 objects per iteration and later passes would run in an ever
        // fuller scene.
        state.PauseTiming();
        root.Destroy();
        scene.Step(0.016);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(field.ObjectCount()));
}
BENCHMARK(InstantiateTemplateOf5kObjects)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
