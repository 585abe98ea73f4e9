// Builds the game from content and runs its loop, headless or in a window.
#include "app/GameApp.h"

#include "app/GameSession.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <thread>

#include "engine/Registration.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/Context.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecordFormat.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputReplay.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/IRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Window.h"
#include "engine/ui/UiFrame.h"
#include "framework/Registration.h"
#include "game/Registration.h"

namespace Quellar {

namespace {

/// A bounded run without a window lasts this much game time unless told otherwise.
constexpr double kDefaultHeadlessSeconds = 10.0;
/// The time step of a headless frame.
constexpr double kHeadlessFrameSeconds = 1.0 / 60.0;
/// A windowed frame never advances the game by more than this, however long the frame took.
constexpr double kMaxFrameSeconds = engine::MaxFrameSeconds;

/// The window and renderer of the run; a null renderer (and no window) when headless.
struct Presentation {
    std::unique_ptr<engine::Window> Window;
    std::unique_ptr<engine::IRenderer> Renderer;
};

// Gives three results: a headless run without a screenshot gets the null renderer and no window, a
// headless run with one gets a hidden window, and a windowed run gets a visible window. Each path
// sets the renderer, but the window may be null, so callers test it before use.
Presentation OpenPresentation(const Options& options) {
    Presentation p;
    if (options.Headless && options.ScreenshotFile.empty()) {
        p.Renderer = std::make_unique<engine::NullRenderer>();
        return p;
    }
    engine::WindowOptions windowOptions;
    if (options.Headless) {
        // Headless with a screenshot: draw into a window nobody sees, off-screen if need be.
        windowOptions.hidden = true;
        windowOptions.allowOffscreen = true;
        // Nobody watches a hidden window, so its frames need not wait for a display refresh.
        windowOptions.vsync = false;
    }
    try {
        p.Window = engine::Window::Create(windowOptions);
        p.Renderer = std::make_unique<engine::GlRenderer>(*p.Window);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quellar: %s\nquellar: running headless\n", e.what());
        // The renderer's constructor can throw after the window has opened. Dropping the window
        // here leaves it null, which is what makes `RunGame` treat the run as headless.
        p.Window.reset();
        p.Renderer = std::make_unique<engine::NullRenderer>();
    }
    return p;
}

// A sound device that cannot be opened costs the run its sound, not its start: the message is
// printed and the null device takes over.
std::unique_ptr<engine::IAudioDevice> OpenAudio(bool headless) {
    if (!headless) {
        try {
            return engine::SdlAudioDevice::Open();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "quellar: no sound: %s\n", e.what());
        }
    }
    return std::make_unique<engine::NullAudioDevice>();
}

}  // namespace

void RegisterEverything(engine::TypeRegistry& types) {
    static bool done = false;
    if (done) {
        return;
    }
    // The flag belongs to the process and not to `types`: the first call registers, and a later
    // one returns at once whatever registry it passes.
    done = true;
    engine::RegisterEngineTypes(types);
    Corvane::RegisterFrameworkTypes(types);
    Quellar::Scripts::RegisterGameTypes(types);
}

void BuildStartScene(engine::AssetDatabase& assets, engine::Scene& scene, engine::Container& project) {
    engine::SceneObject& root = engine::LoadStartScene(assets, scene);
    // The context runs before the root goes active, and a start scene without a context is
    // activated all the same.
    if (auto* context = root.GetComponentInChildren<engine::SceneContext>(true)) {
        context->Run(&project);
    }
    root.SetActive(true);
}

int RunGame(const Options& options) {
    if (!options.DataDir.empty()) {
        // Set before the recorder and the session exist, so that whatever looks up the data folder
        // during their construction already finds the override.
        engine::DataFolder::SetOverride(options.DataDir);
    }
    std::optional<engine::InputReplay> replay;
    std::unique_ptr<engine::InputRecorder> recorder;
    // Both files are opened before the window and the sound device, so a bad path ends the run
    // with 1 without a window flashing up.
    try {
        if (!options.ReplayFile.empty()) {
            replay = engine::InputReplay::Load(options.ReplayFile);
        }
        if (!options.RecordFile.empty()) {
            recorder = std::make_unique<engine::InputRecorder>(options.RecordFile);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quellar: %s\n", e.what());
        return 1;
    }

    Presentation presentation = OpenPresentation(options);
    engine::Window* window = presentation.Window.get();
    // False for the hidden screenshot window and also when opening a window failed. It decides the
    // sound device, the default time bound, the source of the time step and the frame pacing.
    const bool visible = window != nullptr && !options.Headless;
    // Declared after the presentation, so on every return the session and its scene are destroyed
    // while the window and renderer still exist.
    GameSession session(OpenAudio(!visible));
    engine::Input& input = session.Input();
    engine::Scene& scene = session.Scene();
    // A failed start-up (the first state's asset batch) ends the run as bad content does.
    const auto startupFailed = [&] {
        // Asked after `Build` and again after each step, because the first state's loading can
        // still fail once frames are running.
        if (!session.StartupErrors().HasError()) {
            return false;
        }
        std::fprintf(stderr, "quellar: the game could not start: %s\n",
                     session.StartupErrors().Message().c_str());
        return true;
    };
    try {
        session.Build();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quellar: cannot build the start scene: %s\n", e.what());
        return 1;
    }
    if (startupFailed()) {
        return 1;
    }

    // A windowed run goes until the window closes unless a bound was given; a headless run is bounded.
    std::optional<long> frameLimit = options.Frames;
    std::optional<double> timeLimit = options.Seconds;
    // A replay needs no default bound, since it ends when its recording does. With `--headless`
    // alone the limit is 10 s, which at 1/60 s a frame makes 600 frames.
    if (!visible && !frameLimit && !timeLimit && !replay) {
        timeLimit = kDefaultHeadlessSeconds;
    }
    if (window != nullptr) {
        input.SetWindowSize(glm::vec2(window->Size()));
    }
    engine::UiDrawList uiList;
    // Read after the scene is built, so the time spent building does not count towards the first
    // frame's step.
    auto last = std::chrono::steady_clock::now();
    long frames = 0;
    for (;;) {
        // Both limits are checked before a frame begins, so a limit of 0 runs no frame at all.
        if (frameLimit && frames >= *frameLimit) {
            break;
        }
        // The small tolerance absorbs rounding: 600 steps of 1/60 s may add up to slightly less
        // than 10, and without it a 601st frame would run.
        if (timeLimit && scene.GetTime().UnscaledTimeSinceStart() + 1e-9 >= *timeLimit) {
            break;
        }
        input.BeginFrame();
        double dt = kHeadlessFrameSeconds;
        if (window != nullptr) {
            // Events are polled during a replay too, so that closing the window still works, but
            // they are kept from the input, where they would mix with the recorded ones.
            window->PollEvents([&](const SDL_Event& event) {
                if (!replay) {
                    input.HandleSdlEvent(event);
                }
            });
            if (window->CloseRequested()) {
                break;
            }
        }
        if (replay) {
            if (!replay->Feed(input)) {
                break;
            }
            // A replay steps by its recorded times even in a visible window, so the game advances
            // as it did when recorded and not at the speed of this machine.
            dt = replay->FrameDelta(input.Frame()).value_or(kHeadlessFrameSeconds);
        } else if (visible) {
            const auto now = std::chrono::steady_clock::now();
            dt = std::min(std::chrono::duration<double>(now - last).count(), kMaxFrameSeconds);
            // Moves on by the full elapsed time even when the step was capped, so time lost in a
            // stall is dropped and not caught up later.
            last = now;
        }
        if (recorder) {
            // Must come after the frame's input is complete and before the step uses it. It stores
            // the final `dt`, cap included, so that a replay repeats the same step.
            recorder->RecordFrame(input, dt);
        }
        session.Step(dt, window);
        ++frames;
        if (startupFailed()) {
            return 1;
        }

        const glm::vec2 pixels = glm::vec2(presentation.Renderer->FrameSize());
        const bool hasUi = engine::BuildSceneUiDrawList(scene, pixels, uiList);
        presentation.Renderer->Render(scene, hasUi ? &uiList : nullptr);
        if (window != nullptr) {
            window->Swap();
        }
        if (visible && engine::Application::TargetFrameRate() > 0) {
            // In a live run the sleep is measured from the time the frame read its clock, so work
            // already done counts: at 30 frames a second the period is about 33 ms, and a frame
            // that took 10 ms sleeps about 23. A due time already past causes no wait.
            const auto period = std::chrono::duration<double>(1.0 / engine::Application::TargetFrameRate());
            const auto due = last + std::chrono::duration_cast<std::chrono::steady_clock::duration>(period);
            std::this_thread::sleep_until(due);
        }
    }

    int code = 0;
    if (!options.ScreenshotFile.empty()) {
        try {
            engine::SaveScreenshot(*presentation.Renderer, options.ScreenshotFile);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "quellar: cannot write the screenshot: %s\n", e.what());
            code = 1;
        }
    }
    // A failed write does not stop the game; it shows only here, as exit code 1 after the run.
    if (recorder && !recorder->Good()) {
        std::fprintf(stderr, "quellar: the input recording could not be written completely\n");
        code = 1;
    }
    const engine::Time& time = scene.GetTime();
    std::printf("quellar: %s run finished: %ld frames, %.2f s of game time, %zu root objects\n",
                visible ? "windowed" : "headless", frames, time.TimeSinceStart(), scene.Roots().size());
    std::fflush(stdout);
    return code;
}

}  // namespace Quellar
