// A frame of level 1 in play: the saucer flying over the farm's props with the stick held, sinking what
// its beam passes, the spiral riding and the HUD counting. Headless (null renderer), as the tests run.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <sys/resource.h>
#include <unistd.h>

#include "app/GameSession.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/base/Log.h"
#include "engine/input/Key.h"
#include "engine/platform/DataFolder.h"

namespace benchlevel1 {

namespace fs = std::filesystem;

constexpr double kFrame = 1.0 / 60.0;

void Frames(Quellar::GameSession& session, int count) {
    for (int i = 0; i < count; ++i) {
        session.Input().BeginFrame();
        session.Step(kFrame);
    }
}

void Hold(Quellar::GameSession& session, engine::Key key, bool down) {
    session.Input().Apply({down ? engine::InputEventType::KeyDown : engine::InputEventType::KeyUp, {}, key});
}

/// Frames of play after the level has loaded, the saucer flying a square over the props around the
/// crossroads (east, north, west, south, two seconds each) without pause.
void BM_Level1Frame(benchmark::State& state) {
    const fs::path data = fs::temp_directory_path() / ("quellar-bench-level1-" + std::to_string(::getpid()));
    fs::remove_all(data);
    engine::ScopedDataFolder folder(data);
    engine::ScopedLogCapture quiet;
    Quellar::GameSession session(std::make_unique<engine::NullAudioDevice>());
    session.Build();
    Frames(session, 6 * 60);  // loading screen and level start
    const engine::Key square[] = {engine::Key::D, engine::Key::W, engine::Key::A, engine::Key::S};
    long frame = 0;
    for (auto _ : state) {
        const long leg = (frame / 120) % 4;
        if (frame % 120 == 0) {
            Hold(session, square[(leg + 3) % 4], false);
            Hold(session, square[leg], true);
        }
        session.Input().BeginFrame();
        session.Step(kFrame);
        ++frame;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["max_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    fs::remove_all(data);
}
BENCHMARK(BM_Level1Frame)->Unit(benchmark::kMicrosecond);

}  // namespace benchlevel1

BENCHMARK_MAIN();
