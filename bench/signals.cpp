// Cost of notifying many listeners: a signal fired to 1k subscribers, an event with 1k listeners.
#include "engine/di/SignalBus.h"
#include "engine/reactive/Event.h"
#include "engine/reactive/Property.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

// Times a signal bus, an event and a property as each notifies as many listeners as the benchmark
// argument asks for. Those listeners are subscribed before the timed loop, so their setup is not
// measured. Each adds what it receives to a local total, which is passed to DoNotOptimize so the
// compiler must keep the additions. Items processed are iterations times the argument, so rates
// read per listener and runs of different sizes compare directly.
struct ScoreSignal {
    int Amount = 0;
};

void BM_SignalBusFire(benchmark::State& state) {
    engine::SignalBus bus;
    bus.Declare<ScoreSignal>();
    std::int64_t total = 0;
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        bus.Subscribe<ScoreSignal>([&total](const ScoreSignal& s) { total += s.Amount; });
    }
    for (auto _ : state) {
        bus.Fire(ScoreSignal{1});
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SignalBusFire)->Arg(1)->Arg(1000);

void BM_EventInvoke(benchmark::State& state) {
    engine::Event<int> event;
    std::int64_t total = 0;
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        event.Subscribe([&total](int amount) { total += amount; });
    }
    for (auto _ : state) {
        event.Invoke(1);
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EventInvoke)->Arg(1)->Arg(1000);

// A notification during which one listener leaves and comes back: the list is copied once per call.
void BM_EventInvokeWithChurn(benchmark::State& state) {
    engine::Event<int> event;
    std::int64_t total = 0;
    // Declared ahead of the listener that captures it by reference, because that listener replaces
    // the handle during every Invoke.
    engine::Subscription churner;
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        event.Subscribe([&total](int amount) { total += amount; });
    }
    churner = event.Subscribe([&](int) {});
    event.Subscribe([&](int) {
        // Dropping one listener and adding one keeps the count level between calls, at 1002 for an
        // argument of 1000.
        churner.Dispose();
        churner = event.Subscribe([&](int) {});
    });
    for (auto _ : state) {
        event.Invoke(1);
        benchmark::DoNotOptimize(total);
    }
    // Counts the adding listeners only, not the two that make the churn.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EventInvokeWithChurn)->Arg(1000);

void BM_PropertySetValue(benchmark::State& state) {
    engine::Property<int> property(0);
    std::int64_t total = 0;
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        property.Subscribe([&total](const int& value) { total += value; });
    }
    int value = 0;
    for (auto _ : state) {
        // Incrementing first gives 1, 2, 3 and so on, so no call sets the value already held, not
        // even the first after the initial 0.
        property.SetValue(++value);
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PropertySetValue)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
