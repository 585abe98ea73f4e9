// Recording input to a file and replaying it frame-exact, and the errors of broken recordings.
#include <gtest/gtest.h>

#include <SDL.h>

#include <bit>
#include <filesystem>
#include <fstream>
#include <functional>

#include <unistd.h>

#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputReplay.h"
#include "engine/input/Joystick.h"

namespace engine {
namespace {

// Creates a scratch folder and deletes it with everything inside at the end of the test. The
// process id in the name keeps test processes running at the same time apart. Two instances in one
// process would share the path, and the first to be destroyed would remove the other's files, so
// use one at a time.
class TempDir {
public:
    TempDir()
        : m_path(std::filesystem::temp_directory_path() / ("quellar-input-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(m_path);
    }
    ~TempDir() { std::filesystem::remove_all(m_path); }
    std::filesystem::path operator/(const char* name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

// Reads the whole file through stream iterators. A file that cannot be opened gives an empty
// string, not an error, so a comparison with the expected text then fails.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Moves its object by the stick on each fixed step, as the saucer does.
class StickMover : public Component {
public:
    // Keeps a reference, so the stick must stay alive for as long as the scene is being stepped.
    explicit StickMover(const Joystick& stick) : m_stick(stick) {}
    void OnFixedUpdate() override {
        const float dt = GetScene().GetTime().DeltaTime();
        // The stick's vertical axis drives world z and y stays at 0. A full push moves the object
        // 7.5 units per second.
        GetTransform().Translate(glm::vec3(m_stick.Horizontal(), 0.0f, m_stick.Vertical()) * 7.5f * dt);
    }

private:
    const Joystick& m_stick;
};

// What a played game sends over 120 frames of uneven length: drags, a tap, keys.
void ScriptedEvents(int frame, const std::function<void(const SDL_Event&)>& send) {
    // One event is shared by both helpers. SDL_Event is a union, so each helper clears it before
    // filling it; otherwise bytes of the previous event could be read as fields of the next.
    SDL_Event e{};
    auto mouse = [&](Uint32 type, int x, int y) {
        e = {};
        e.type = type;
        // Motion and button events use different members of the union, so the coordinates have to
        // be written through the one that matches the type.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        send(e);
    };
    auto key = [&](Uint32 type, SDL_Keycode code) {
        e = {};
        e.type = type;
        e.key.keysym.sym = code;
        send(e);
    };
    if (frame == 3) {
        mouse(SDL_MOUSEBUTTONDOWN, 270, 600);
    } else if (frame > 3 && frame < 40) {
        // The remainders make the drag jump about instead of gliding. Frame 4 gives x = 270 + 28 =
        // 298 and y = 600 - 52 = 548; at frame 13 the x offset wraps from 84 to 1.
        mouse(SDL_MOUSEMOTION, 270 + (frame * 7) % 90, 600 - (frame * 13) % 70);
        // Every fifth frame sends a second move, so a replay must keep several events of one frame
        // and their order.
        if (frame % 5 == 0) {
            mouse(SDL_MOUSEMOTION, 271 + frame, 590);
        }
    } else if (frame == 40) {
        mouse(SDL_MOUSEBUTTONUP, 300, 580);
    } else if (frame == 50) {
        // Two keys are held together from here to frame 70, then W alone until frame 80, which
        // covers a diagonal and a straight push from the keys.
        key(SDL_KEYDOWN, SDLK_w);
        key(SDL_KEYDOWN, SDLK_LEFT);
    } else if (frame == 70) {
        key(SDL_KEYUP, SDLK_LEFT);
    } else if (frame == 80) {
        key(SDL_KEYUP, SDLK_w);
        // Press and release fall in the same frame, so both edges must survive recording although
        // the pointer ends up released.
        mouse(SDL_MOUSEBUTTONDOWN, 50, 50);
        mouse(SDL_MOUSEBUTTONUP, 50, 50);
    } else if (frame == 90) {
        // This press gets no matching button-up event. The focus loss at frame 110 has to release
        // it.
        mouse(SDL_MOUSEBUTTONDOWN, 400, 400);
        mouse(SDL_MOUSEMOTION, 330, 520);
    } else if (frame == 110) {
        e = {};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
        send(e);
    }
}

// What two runs are compared by. The hash covers the path taken, so runs that drift apart and
// happen to end at the same place still differ; the events help to find the frame where they
// parted.
struct RunResult {
    uint64_t Hash = 1469598103934665603ull;  // FNV-1a over the object's position after each frame
    glm::vec3 Position{0.0f};
    std::vector<std::vector<InputEvent>> Events;

    void Mix(float value) {
        // Hashes the exact bits, with no tolerance: even 0.0 and -0.0 give different results. The
        // bytes go in from the lowest to the highest, and the 64-bit product is meant to wrap.
        const auto bits = std::bit_cast<uint32_t>(value);
        for (int i = 0; i < 4; ++i) {
            Hash = (Hash ^ ((bits >> (8 * i)) & 0xFF)) * 1099511628211ull;
        }
    }
};

// One game loop: input, stick, (recording), scene step; `feed` supplies the frame's events and time step.
RunResult RunGame(int frames, const std::function<double(int, Input&)>& feed, InputRecorder* recorder) {
    ScopedLogCapture log;
    Scene scene;
    Input input;
    Joystick stick(100.0f);
    SceneObject& saucer = scene.CreateObject("saucer");
    saucer.AddComponent<StickMover>(stick);
    RunResult result;
    for (int frame = 0; frame < frames; ++frame) {
        // The order inside the loop matters. BeginFrame drops the previous frame's events, feed
        // brings in the new ones, the stick then reads them, and the scene steps last so that the
        // mover sees this frame's push.
        input.BeginFrame();
        const double dt = feed(frame, input);
        // The canvas is twice the 540 by 960 window set by the live run, so one window pixel
        // counts as two canvas units.
        stick.Update(input, {1080, 1920});
        if (recorder) {
            recorder->RecordFrame(input, dt);
        }
        scene.Step(dt);
        // Copied now, because the next BeginFrame clears the list.
        result.Events.push_back(input.FrameEvents());
        const glm::vec3 p = saucer.GetTransform().Position();
        // Only x and z are hashed, since the mover never changes y.
        result.Mix(p.x);
        result.Mix(p.z);
    }
    result.Position = saucer.GetTransform().Position();
    return result;
}

// Plays the script once while recording, then feeds the recording through the same loop twice and
// requires identical positions and events. The second replay shows that feeding leaves nothing
// behind in the replay object.
TEST(InputReplay, ReplayReproducesARecordedGameFrameForFrameEveryTime) {
    TempDir dir;
    const auto path = dir / "played.input";
    RunResult live;
    {
        // The inner scope destroys the recorder before the file is loaded below, so that its
        // output is complete by then.
        InputRecorder recorder(path);
        live = RunGame(
            120,
            [](int frame, Input& input) {
                if (frame == 0) {
                    // The window size becomes an event of frame 0 and so part of the recording.
                    // The replayed runs do not set it themselves, and without it their pointer
                    // positions would map to the canvas differently.
                    input.SetWindowSize({540, 960});
                }
                ScriptedEvents(frame, [&](const SDL_Event& e) { input.HandleSdlEvent(e); });
                // The steps cycle through 0.013, 0.0171, 0.0212 and 0.0253 seconds, all below the
                // 0.1 second limit that the parser enforces.
                return 0.013 + 0.0041 * (frame % 4);  // uneven frames, as a real display gives
            },
            &recorder);
        EXPECT_TRUE(recorder.Good());
    }
    // Guards against an empty success: if nothing had moved, the hashes would agree whatever the
    // replay did.
    EXPECT_GT(std::abs(live.Position.x) + std::abs(live.Position.z), 1.0f);  // the stick really moved it

    const InputReplay replay = InputReplay::Load(path);
    ASSERT_EQ(replay.FrameCount(), 120);
    // Compared exactly, so the time step must survive the trip through text without losing a bit.
    // Frame 5 has 5 % 4 = 1, hence one addition of 0.0041.
    EXPECT_EQ(replay.FrameDelta(5), 0.013 + 0.0041);
    auto replayed = [&](int frame, Input& input) {
        // Feed is given no frame number; it goes by the frame the input service is in. RunGame
        // must therefore have called BeginFrame first.
        EXPECT_TRUE(replay.Feed(input));
        EXPECT_EQ(replay.FrameDelta(frame), 0.013 + 0.0041 * (frame % 4)) << "frame " << frame;
        return *replay.FrameDelta(frame);
    };
    const RunResult first = RunGame(120, replayed, nullptr);
    const RunResult second = RunGame(120, replayed, nullptr);
    EXPECT_EQ(first.Hash, live.Hash);
    EXPECT_EQ(second.Hash, live.Hash);
    EXPECT_EQ(first.Position, live.Position);
    // An assertion rather than an expectation, because the loop below indexes both lists by the
    // same frame.
    ASSERT_EQ(first.Events.size(), live.Events.size());
    for (size_t frame = 0; frame < live.Events.size(); ++frame) {
        EXPECT_TRUE(first.Events[frame] == live.Events[frame]) << "frame " << frame;
    }

    Input past;
    // The first BeginFrame gives frame 0, so 121 calls reach frame 120, one past the last recorded
    // frame 119. Feed then returns false.
    for (int i = 0; i <= 120; ++i) {
        past.BeginFrame();
    }
    EXPECT_FALSE(replay.Feed(past));
}

TEST(InputReplay, WritesOneReadableLinePerFrameAndEvent) {
    TempDir dir;
    const auto path = dir / "small.input";
    {
        InputRecorder recorder(path);
        Input input;
        input.BeginFrame();
        input.SetWindowSize({540.5f, 960});
        recorder.RecordFrame(input, 0.1);
        input.BeginFrame();
        // The key is a filler for pointer events: the expected line for this one holds just the
        // position.
        input.Apply({InputEventType::PointerDown, {1.25f, 2}, Key::A});
        input.Apply({InputEventType::KeyDown, {}, Key::Space});
        // A third does not fit a decimal exactly, so the file needs enough digits to read back the
        // same double: 0.016666666666666666.
        recorder.RecordFrame(input, 1.0 / 60.0);
        // A frame can be recorded once. The refused call must also write nothing, as the text
        // below has no third frame line.
        EXPECT_THROW(recorder.RecordFrame(input, 0.1), std::logic_error);
    }
    EXPECT_EQ(ReadText(path),
              "quellar-input 1\n"
              "frame 0 0.1\n"
              "window 540.5 960\n"
              "frame 1 0.016666666666666666\n"
              "down 1.25 2\n"
              "key_down Space\n");

    // Hand-edited files may contain comments, blank lines, Windows line ends, indentation and
    // repeated spaces. The single frame line is numbered 4, so the count is 5 and frames 0 to 3
    // exist without a time step.
    const auto replay =
        InputReplay::Parse("# by hand\r\nquellar-input 1\r\n\r\nframe 4 0.05\r\n  up   3 4 \r\n", "hand");
    EXPECT_EQ(replay.FrameCount(), 5);
    EXPECT_EQ(replay.FrameDelta(2), std::nullopt);  // frames without a line have no events
    EXPECT_TRUE(replay.Events(2).empty());
    ASSERT_EQ(replay.Events(4).size(), 1u);
    EXPECT_TRUE((replay.Events(4)[0] == InputEvent{InputEventType::PointerUp, {3, 4}, Key::A}));
}

TEST(InputReplay, BrokenRecordingsNameTheFileAndLine) {
    const struct {
        const char* Text;
        const char* Message;
    } cases[] = {
        {"", "rec.input: empty (an input recording starts with 'quellar-input 1')"},
        {"hello\n", "rec.input:1: not an input recording ('quellar-input 1' expected as the first line)"},
        {"quellar-input 2\n", "rec.input:1: version 2 is not supported (1 expected)"},
        {"quellar-input one\n", "rec.input:1: 'one' is not a number (a version expected)"},
        {"quellar-input 1\ndown 1 2\n", "rec.input:2: 'down' before the first frame line"},
        {"quellar-input 1\nframe 0 0.016\njump 1\n",
         "rec.input:3: unknown line 'jump' (frame, down, move, up, key_down, key_up or window expected)"},
        {"quellar-input 1\nframe 0 0.016\ndown 1\n",
         "rec.input:3: 'down' takes 2 values (x and y in window pixels), found 1"},
        {"quellar-input 1\nframe 0 0.016\nkey_up\n",
         "rec.input:3: 'key_up' takes 1 value (a key name), found 0"},
        {"quellar-input 1\nframe 0 abc\n",
         "rec.input:2: 'abc' is not a number (a time step in seconds expected)"},
        {"quellar-input 1\nframe 0 0.1x\n",
         "rec.input:2: '0.1x' is not a number (a time step in seconds expected)"},
        {"quellar-input 1\nframe 0 -0.1\n", "rec.input:2: time step -0.1 is negative"},
        {"quellar-input 1\nframe 3 0.1\nframe 3 0.1\n",
         "rec.input:3: frame 3 comes after frame 3 (frame numbers must increase)"},
        {"quellar-input 1\nframe 9223372036854775807 0.1\n",
         "rec.input:2: frame 9223372036854775807 is too large (at most 2147483647)"},
        {"quellar-input 1\nframe 2147483648 0.1\n",
         "rec.input:2: frame 2147483648 is too large (at most 2147483647)"},
        {"quellar-input 1\nframe 99999999999999999999 0.1\n",
         "rec.input:2: '99999999999999999999' is out of range (a frame number expected)"},
        {"quellar-input 1\nframe 0 1e308\n",
         "rec.input:2: time step 1e308 is longer than a frame takes (at most 0.1 seconds)"},
        {"quellar-input 1\nframe 0 0.10001\n",
         "rec.input:2: time step 0.10001 is longer than a frame takes (at most 0.1 seconds)"},
        {"quellar-input 1\nframe 0 1e999\n",
         "rec.input:2: '1e999' is out of range (a time step in seconds expected)"},
        {"quellar-input 1\nframe 0 0.1\nkey_down Jump\n", "rec.input:3: unknown key 'Jump'"},
        {"quellar-input 1\nframe 0 0.1\nmove 1 inf\n",
         "rec.input:3: 'inf' is not a finite number (a y position expected)"},
        {"quellar-input 1\nframe 0 0.1\nwindow 0 960\n", "rec.input:3: window size must be positive"},
        {"# note\n\nquellar-input 1\nframe x 0\n",
         "rec.input:4: 'x' is not a number (a frame number expected)"},
    };
    for (const auto& c : cases) {
        try {
            InputReplay::Parse(c.Text, "rec.input");
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.Text;
        } catch (const InputRecordError& error) {
            EXPECT_EQ(std::string(error.what()), c.Message);
        }
    }
}

TEST(InputReplay, MissingOrUnwritableFilesAreReportedByPath) {
    TempDir dir;
    const auto missing = dir / "none.input";
    try {
        InputReplay::Load(missing);
        ADD_FAILURE() << "loaded a missing file";
    } catch (const InputRecordError& error) {
        EXPECT_EQ(std::string(error.what()), missing.string() + ": cannot be opened");
    }
    // A folder needs its own case because on Linux a file stream can open a directory and fail
    // only when reading, which would otherwise look like an empty recording.
    const auto folder = dir / "recordings";
    std::filesystem::create_directories(folder);
    try {
        InputReplay::Load(folder);
        ADD_FAILURE() << "loaded a folder";
    } catch (const InputRecordError& error) {
        EXPECT_EQ(std::string(error.what()), folder.string() + ": is a folder, not a recording");
    }
    // The parent folder does not exist. The recorder must report that from its constructor instead
    // of creating the folder or failing at the first frame.
    const auto unwritable = dir / "no-such-folder/rec.input";
    try {
        InputRecorder recorder(unwritable);
        ADD_FAILURE() << "wrote into a missing folder";
    } catch (const InputRecordError& error) {
        EXPECT_EQ(std::string(error.what()), unwritable.string() + ": cannot be written");
    }
}

}  // namespace
}  // namespace engine
