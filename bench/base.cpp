// Cost of formatting the counter texts the HUD rewrites when a value changes: an int and a one-decimal float.
#include "engine/base/CompositeFormat.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void BM_FormatInt(benchmark::State& state) {
    int coins = 12345;
    for (auto _ : state) {
        std::string text = engine::Format("{0}", coins);
        benchmark::DoNotOptimize(text);
        ++coins;
    }
}
BENCHMARK(BM_FormatInt);

void BM_FormatOneDecimalFloat(benchmark::State& state) {
    float distance = 12.34f;
    for (auto _ : state) {
        std::string text = engine::Format("{0:0.0}m", distance);
        benchmark::DoNotOptimize(text);
        distance += 0.1f;
    }
}
BENCHMARK(BM_FormatOneDecimalFloat);

}  // namespace

BENCHMARK_MAIN();
