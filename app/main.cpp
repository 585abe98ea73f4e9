// The quellar executable: parses the command line and runs the game loop.
#include <cstdio>
#include <string>
#include <vector>

#include "app/Options.h"
#include "engine/core/Scene.h"

namespace {

/// Without a window every run is bounded; this is the game time a bare `quellar` runs for.
constexpr double kDefaultHeadlessSeconds = 10.0;
constexpr double kFrameSeconds = 1.0 / 60.0;

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const Quellar::ParsedOptions parsed = Quellar::ParseOptions(args);
    if (!parsed.Ok()) {
        std::fprintf(stderr, "quellar: %s\n%s", parsed.Error.c_str(), Quellar::UsageText().c_str());
        return 2;
    }
    const Quellar::Options& options = parsed.Value;
    if (options.Help) {
        std::printf("%s", Quellar::UsageText().c_str());
        return 0;
    }

    engine::Scene scene;
    long frames = 0;
    if (options.Frames) {
        frames = *options.Frames;
    } else {
        const double seconds = options.Seconds.value_or(kDefaultHeadlessSeconds);
        frames = static_cast<long>(seconds / kFrameSeconds + 0.5);
    }
    for (long i = 0; i < frames; ++i) {
        scene.Step(kFrameSeconds);
    }
    const engine::Time& time = scene.GetTime();
    std::printf("quellar: headless run finished: %ld frames, %.2f s of game time, %zu root objects\n",
                static_cast<long>(time.FrameCount()), time.TimeSinceStart(), scene.Roots().size());
    return 0;
}
