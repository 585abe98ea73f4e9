// A frame of level 1 in play: the recorded minute over the farm (the saucer sweeping the pumpkins and
// cabbages, objects riding the spiral, the stash paying out, the HUD counting), replayed headless with
// the null renderer as the tests run it. The time is that of the frames after the loading screen.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include <sys/resource.h>
#include <unistd.h>

#include "app/GameSession.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/base/Log.h"
#include "engine/input/InputReplay.h"
#include "engine/platform/DataFolder.h"

namespace benchlevel1 {

namespace fs = std::filesystem;

/// Frames before this one are the loading screen and the level's start, left out of the time.
constexpr int64_t kFirstPlayFrame = 300;

void BM_Level1RecordedFlight(benchmark::State& state) {
    const fs::path data = fs::temp_directory_path() / ("quellar-bench-level1-" + std::to_string(::getpid()));
    const engine::InputReplay replay =
        engine::InputReplay::Load(fs::path(QUELLAR_SOURCE_DIR) / "tests/e2e/recordings/level1-flight.rec");
    engine::ScopedLogCapture quiet;
    int64_t played = 0;
    double seconds = 0.0;
    for (auto _ : state) {
        fs::remove_all(data);
        engine::ScopedDataFolder folder(data);
        Quellar::GameSession session(std::make_unique<engine::NullAudioDevice>());
        session.Build();
        engine::Input& input = session.Input();
        auto start = std::chrono::steady_clock::now();
        for (;;) {
            input.BeginFrame();
            if (!replay.Feed(input)) {
                break;
            }
            if (input.Frame() == kFirstPlayFrame) {
                start = std::chrono::steady_clock::now();
            }
            session.Step(replay.FrameDelta(input.Frame()).value_or(1.0 / 60.0));
            played += input.Frame() >= kFirstPlayFrame ? 1 : 0;
        }
        const double elapsed =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(elapsed);
        seconds += elapsed;
    }
    // The mean cost of one frame of play, and how many frames of play a second of CPU runs.
    state.counters["frame_us"] = played > 0 ? seconds / static_cast<double>(played) * 1e6 : 0.0;
    state.counters["frames_per_s"] = seconds > 0.0 ? static_cast<double>(played) / seconds : 0.0;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["max_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    fs::remove_all(data);
}
BENCHMARK(BM_Level1RecordedFlight)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace benchlevel1

BENCHMARK_MAIN();
