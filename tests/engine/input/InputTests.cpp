// The input service: pointer and key edges per frame, SDL events, focus loss and canvas positions.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/input/Input.h"

namespace engine {
namespace {

// Key::A just fills the field; pointer events have no key.
InputEvent Pointer(InputEventType type, float x, float y) {
    return {type, {x, y}, Key::A};
}
InputEvent KeyEvent(InputEventType type, Key key) {
    return {type, {}, key};
}

// Apply returns true when an event changed the state, and an ignored event must leave no trace.
// The test follows one press over several frames, checking that pressed and released last a single
// frame while held persists.
TEST(Input, PointerEdgesLastOneFrameAndMovesCountOnlyWhileHeld) {
    Input input;
    input.BeginFrame();
    EXPECT_FALSE(input.Apply(Pointer(InputEventType::PointerMove, 5, 5)));  // hovering is not touching
    EXPECT_TRUE(input.Apply(Pointer(InputEventType::PointerDown, 100, 200)));
    // A second press while already held is refused: the position stays at (100, 200) and the frame
    // still lists one event.
    EXPECT_FALSE(input.Apply(Pointer(InputEventType::PointerDown, 1, 1)));
    EXPECT_TRUE(input.PointerPressed());
    EXPECT_TRUE(input.PointerHeld());
    EXPECT_EQ(input.PointerPosition(), glm::vec2(100, 200));
    EXPECT_EQ(input.FrameEvents().size(), 1u);

    input.BeginFrame();
    EXPECT_FALSE(input.PointerPressed());
    EXPECT_TRUE(input.PointerHeld());
    EXPECT_TRUE(input.FrameEvents().empty());
    EXPECT_TRUE(input.Apply(Pointer(InputEventType::PointerMove, 110, 190)));
    // A move to the position the pointer already has changes nothing, so it is ignored.
    EXPECT_FALSE(input.Apply(Pointer(InputEventType::PointerMove, 110, 190)));
    EXPECT_EQ(input.PointerPosition(), glm::vec2(110, 190));

    input.BeginFrame();
    EXPECT_TRUE(input.Apply(Pointer(InputEventType::PointerUp, 120, 180)));
    // Releasing twice is ignored in the same way as pressing twice.
    EXPECT_FALSE(input.Apply(Pointer(InputEventType::PointerUp, 120, 180)));
    EXPECT_TRUE(input.PointerReleased());
    EXPECT_FALSE(input.PointerHeld());
    // Once released, moves no longer count, so the position stays at the release point (120, 180).
    EXPECT_FALSE(input.Apply(Pointer(InputEventType::PointerMove, 0, 0)));
    EXPECT_EQ(input.PointerPosition(), glm::vec2(120, 180));  // where the finger left

    input.BeginFrame();
    EXPECT_FALSE(input.PointerReleased());
    // A tap inside one frame shows both edges and ends up released.
    input.Apply(Pointer(InputEventType::PointerDown, 7, 8));
    input.Apply(Pointer(InputEventType::PointerUp, 7, 8));
    EXPECT_TRUE(input.PointerPressed());
    EXPECT_TRUE(input.PointerReleased());
    EXPECT_FALSE(input.PointerHeld());
    // BeginFrame has been called four times and the first call gives frame 0, hence 3.
    EXPECT_EQ(input.Frame(), 3);
}

TEST(Input, KeyEdgesAndRedundantKeyEventsAreIgnored) {
    Input input;
    EXPECT_EQ(input.Frame(), 0);
    // Applied before any BeginFrame, as happens with events that arrive during start-up. The press
    // must still show up as an edge in frame 0.
    input.Apply(KeyEvent(InputEventType::KeyDown, Key::W));
    input.BeginFrame();  // the first frame keeps what came before it
    EXPECT_EQ(input.Frame(), 0);
    EXPECT_TRUE(input.KeyPressed(Key::W));
    EXPECT_TRUE(input.KeyHeld(Key::W));
    EXPECT_FALSE(input.KeyHeld(Key::S));

    input.BeginFrame();
    EXPECT_EQ(input.Frame(), 1);
    EXPECT_FALSE(input.KeyPressed(Key::W));
    EXPECT_TRUE(input.KeyHeld(Key::W));
    // A press of a held key and a release of a key that is up are both ignored, so they cannot
    // create false edges.
    EXPECT_FALSE(input.Apply(KeyEvent(InputEventType::KeyDown, Key::W)));
    EXPECT_FALSE(input.Apply(KeyEvent(InputEventType::KeyUp, Key::S)));
    EXPECT_TRUE(input.Apply(KeyEvent(InputEventType::KeyUp, Key::W)));
    EXPECT_TRUE(input.KeyReleased(Key::W));
    EXPECT_FALSE(input.KeyHeld(Key::W));

    input.BeginFrame();
    EXPECT_FALSE(input.KeyReleased(Key::W));
}

TEST(Input, TranslatesSdlEventsAndReleasesEverythingWhenFocusIsLost) {
    Input input;
    input.BeginFrame();
    // Takes the event by value, so one variable can be changed and fed again below.
    auto feed = [&](SDL_Event event) { input.HandleSdlEvent(event); };

    SDL_Event right{};
    right.type = SDL_MOUSEBUTTONDOWN;
    // The pointer follows the left button alone; a right click must not start a press.
    right.button.button = SDL_BUTTON_RIGHT;
    feed(right);
    EXPECT_FALSE(input.PointerHeld());

    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 30;
    down.button.y = 40;
    feed(down);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 35;
    motion.motion.y = 45;
    feed(motion);
    EXPECT_EQ(input.PointerPosition(), glm::vec2(35, 45));

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_LEFT;
    feed(key);
    key.key.keysym.sym = SDLK_d;
    feed(key);
    key.key.keysym.sym = SDLK_F13;  // not tracked
    feed(key);
    key.key.keysym.sym = SDLK_UP;
    // SDL marks auto-repeated key events with this field. Up was never pressed, for example
    // because the key was already down when the window gained focus, so a repeat must not count as
    // a press.
    key.key.repeat = 1;  // a repeat without a press
    feed(key);
    EXPECT_TRUE(input.KeyHeld(Key::Left));
    EXPECT_TRUE(input.KeyHeld(Key::D));
    EXPECT_FALSE(input.KeyHeld(Key::Up));

    SDL_Event resized{};
    resized.type = SDL_WINDOWEVENT;
    // For this event SDL passes the new width in data1 and the height in data2.
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resized.window.data1 = 720;
    resized.window.data2 = 1280;
    feed(resized);
    EXPECT_EQ(input.WindowSize(), glm::vec2(720, 1280));

    SDL_Event unfocused{};
    unfocused.type = SDL_WINDOWEVENT;
    unfocused.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // After focus is lost the window may never see the matching up events, so whatever is held
    // must be let go here or it would stay stuck.
    feed(unfocused);
    EXPECT_FALSE(input.PointerHeld());
    EXPECT_FALSE(input.KeyHeld(Key::Left));
    EXPECT_FALSE(input.KeyHeld(Key::D));

    // Left was pressed before D, yet D is released first, because releases follow the key order
    // and not the press order. The right click, F13 and the repeated Up have no entry. The pointer
    // is released at its last position (35, 45).
    const std::vector<InputEvent> expected = {
        Pointer(InputEventType::PointerDown, 30, 40),      Pointer(InputEventType::PointerMove, 35, 45),
        KeyEvent(InputEventType::KeyDown, Key::Left),      KeyEvent(InputEventType::KeyDown, Key::D),
        {InputEventType::WindowSize, {720, 1280}, Key::A}, Pointer(InputEventType::PointerUp, 35, 45),
        KeyEvent(InputEventType::KeyUp, Key::D),           KeyEvent(InputEventType::KeyUp, Key::Left),
    };
    // Releases on focus loss go pointer first, then keys in key order.
    std::vector<InputEvent> got = input.FrameEvents();
    // Stops here on a mismatch, as the loop indexes both lists by the size of one.
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_TRUE(got[i] == expected[i]) << "event " << i;
    }
}

TEST(Input, WindowPixelsMapToCanvasUnitsWithTheOriginAtTheBottomLeft) {
    // Window y grows downwards and canvas y upwards, so y is scaled and then flipped. For pixel
    // (135, 720) the scale is 2: x = 270 and y = 1920 - 1440 = 480. In the last case the scale is
    // 1.8: x = 400 * 1.8 = 720 and y = 1080 - 270 = 810.
    const struct {
        glm::vec2 Window;
        glm::vec2 Canvas;
        glm::vec2 Pixel;
        glm::vec2 Expected;
    } cases[] = {
        {{540, 960}, {1080, 1920}, {0, 0}, {0, 1920}},
        {{540, 960}, {1080, 1920}, {540, 960}, {1080, 0}},
        {{540, 960}, {1080, 1920}, {135, 720}, {270, 480}},
        {{1080, 1920}, {1080, 1920}, {100, 1820}, {100, 100}},
        {{800, 600}, {1440, 1080}, {400, 150}, {720, 810}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Input::WindowToCanvas(c.Pixel, c.Window, c.Canvas), c.Expected);
    }
    Input input;
    input.SetWindowSize({540, 960});
    input.Apply(Pointer(InputEventType::PointerDown, 135, 720));
    EXPECT_EQ(input.PointerCanvasPosition({1080, 1920}), glm::vec2(270, 480));
    // The screen position stays in window pixels and is just flipped: 960 - 720 = 240.
    EXPECT_EQ(input.PointerScreenPosition(), glm::vec2(135, 240));
    // A width of 0 is refused, since mapping to the canvas divides by the window size.
    EXPECT_FALSE(input.Apply({InputEventType::WindowSize, {0, 960}, Key::A}));
}

TEST(InputKeys, NamesReadBackAndSdlCodesMap) {
    // Goes through all keys by index, so a newly added key without a name that reads back to
    // itself fails here.
    for (size_t i = 0; i < KeyCount; ++i) {
        const auto key = static_cast<Key>(i);
        EXPECT_EQ(KeyFromName(KeyName(key)), key) << KeyName(key);
    }
    // Names are case-sensitive: "left" is not a key although "Left" is.
    EXPECT_EQ(KeyFromName("left"), std::nullopt);
    EXPECT_EQ(KeyFromSdlKeycode(SDLK_a), Key::A);
    EXPECT_EQ(KeyFromSdlKeycode(SDLK_z), Key::Z);
    EXPECT_EQ(KeyFromSdlKeycode(SDLK_9), Key::Num9);
    EXPECT_EQ(KeyFromSdlKeycode(SDLK_F12), Key::F12);
    // The keypad's Enter maps to the same key as the main one, so game code has one key to check.
    EXPECT_EQ(KeyFromSdlKeycode(SDLK_KP_ENTER), Key::Enter);
    EXPECT_EQ(KeyFromSdlKeycode(SDLK_RCTRL), Key::RightControl);
    // An untracked key gives no value instead of some default key.
    EXPECT_EQ(KeyFromSdlKeycode(SDLK_CAPSLOCK), std::nullopt);
}

}  // namespace
}  // namespace engine
