// The dynamic joystick: push from a drag, the base pulled along, the keys, and the pointer read from input.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "engine/input/Input.h"
#include "engine/input/Joystick.h"

namespace engine {
namespace {

// The tolerance suits pushes between -1 and 1. For canvas positions it is practically an exact
// match: near 740, neighbouring floats are about 0.00006 apart, more than the 0.00001 allowed
// here.
void ExpectNear(glm::vec2 got, glm::vec2 expected, const char* what) {
    EXPECT_NEAR(got.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(got.y, expected.y, 1e-5f) << what;
}

TEST(Joystick, PushIsTheDragOverTheRadiusAndLongDragsPullTheBase) {
    // With a radius of 100, a drag within the rim is divided by the radius and the base stays put.
    // A drag of (300, 400) is 500 long: the push is cut to length 1, giving (0.6, 0.8), and the
    // base follows by the excess 400 in that direction, (240, 320). The handle thus ends at most
    // one radius from the base.
    const struct {
        const char* Name;
        glm::vec2 Drag;  // from the press point
        glm::vec2 Push;
        glm::vec2 BaseShift;
    } cases[] = {
        {"half right", {50, 0}, {0.5f, 0}, {0, 0}},
        {"full down", {0, -100}, {0, -1}, {0, 0}},
        {"inside diagonal", {30, 40}, {0.3f, 0.4f}, {0, 0}},
        {"past the rim", {300, 400}, {0.6f, 0.8f}, {240, 320}},
        {"far left", {-1000, 0}, {-1, 0}, {-900, 0}},
    };
    for (const auto& c : cases) {
        Joystick stick(100.0f);
        const glm::vec2 press{500, 800};
        stick.PointerDown(press);
        EXPECT_TRUE(stick.IsPressed());
        // A press alone does not push; it just sets the base from which the drag is measured.
        EXPECT_EQ(stick.Direction(), glm::vec2(0.0f));
        stick.PointerDrag(press + c.Drag);
        ExpectNear(stick.Direction(), c.Push, c.Name);
        ExpectNear(stick.BasePosition(), press + c.BaseShift, c.Name);
        ExpectNear(stick.HandlePosition(), press + c.Drag, c.Name);
        EXPECT_LE(std::abs(stick.Horizontal()), 1.0f);
        EXPECT_LE(std::abs(stick.Vertical()), 1.0f);
    }
}

TEST(Joystick, TurningBackAfterAPulledDragAnswersAtOnceAndReleaseRests) {
    Joystick stick(100.0f);
    stick.PointerDown({0, 0});
    stick.PointerDrag({400, 0});  // base pulled to (300, 0)
    stick.PointerDrag({250, 0});  // 50 back past the pulled base
    // Measured from the pulled base: (250 - 300) / 100 = -0.5. Measured from the first press
    // point, the stick would still push fully to the right.
    ExpectNear(stick.Direction(), {-0.5f, 0}, "back");
    stick.PointerUp();
    EXPECT_FALSE(stick.IsPressed());
    EXPECT_EQ(stick.Direction(), glm::vec2(0.0f));
    stick.PointerDrag({999, 999});  // a drag without a press does nothing
    EXPECT_EQ(stick.Direction(), glm::vec2(0.0f));
    // The push is divided by the radius, so zero is refused.
    EXPECT_THROW(stick.SetRadius(0.0f), std::invalid_argument);
}

TEST(Joystick, ArrowKeysAndWasdPushFullyWithDiagonalsNormalised) {
    // Each part of a unit-length diagonal, about 0.707. Without normalising, a diagonal would have
    // length 1.41 and move faster than a straight push.
    const float d = std::sqrt(0.5f);
    // Opposite keys cancel on their own axis and leave the other axis alone: Up, S and A together
    // push fully left.
    const struct {
        std::initializer_list<Key> Held;
        glm::vec2 Push;
    } cases[] = {
        {{}, {0, 0}},
        {{Key::Right}, {1, 0}},
        {{Key::A}, {-1, 0}},
        {{Key::Up}, {0, 1}},
        {{Key::S}, {0, -1}},
        {{Key::W, Key::D}, {d, d}},
        {{Key::Left, Key::Down}, {-d, -d}},
        {{Key::Left, Key::Right}, {0, 0}},
        {{Key::Up, Key::W, Key::Right}, {d, d}},  // both keys of one direction count once
        {{Key::Up, Key::S, Key::A}, {-1, 0}},
    };
    for (const auto& c : cases) {
        Input input;
        input.BeginFrame();
        for (Key key : c.Held) {
            input.Apply({InputEventType::KeyDown, {}, key});
        }
        Joystick stick;
        stick.ReadKeys(input);
        ExpectNear(stick.Direction(), c.Push, "keys");
    }
}

TEST(Joystick, UpdateReadsThePointerInCanvasUnitsAndThePointerWinsOverKeys) {
    Input input;
    input.SetWindowSize({540, 960});
    const glm::vec2 canvas{1080, 1920};
    Joystick stick(100.0f);

    input.BeginFrame();
    // Right stays held until the last frame, so every check in between also shows whether the
    // pointer hides the keys.
    input.Apply({InputEventType::KeyDown, {}, Key::Right});
    stick.Update(input, canvas);
    ExpectNear(stick.Direction(), {1, 0}, "keys alone");

    input.BeginFrame();
    // The window is scaled by 2 and flipped: x = 540 and y = 1920 - 960 = 960.
    input.Apply({InputEventType::PointerDown, {270, 480}, Key::A});  // canvas (540, 960)
    stick.Update(input, canvas);
    ExpectNear(stick.BasePosition(), {540, 960}, "pressed where it landed");
    EXPECT_EQ(stick.Direction(), glm::vec2(0.0f));  // held, not pushed: keys do not count

    input.BeginFrame();
    input.Apply({InputEventType::PointerMove, {270, 505}, Key::A});  // 25 pixels down = 50 units down
    stick.Update(input, canvas);
    // 50 canvas units over a radius of 100 give 0.5, negative because down in the window is down
    // on the canvas.
    ExpectNear(stick.Direction(), {0, -0.5f}, "pushed down");

    input.BeginFrame();
    // No event arrives in this frame, so the push must come from the held state and not from a new
    // move.
    stick.Update(input, canvas);  // held still
    ExpectNear(stick.Direction(), {0, -0.5f}, "held");

    input.BeginFrame();
    input.Apply({InputEventType::PointerUp, {270, 505}, Key::A});
    stick.Update(input, canvas);
    EXPECT_FALSE(stick.IsPressed());
    ExpectNear(stick.Direction(), {1, 0}, "back to the keys");

    input.BeginFrame();  // a tap inside one frame leaves the stick at rest
    // Right is released first; otherwise its push would show after the tap and the stick would not
    // be at rest.
    input.Apply({InputEventType::KeyUp, {}, Key::Right});
    input.Apply({InputEventType::PointerDown, {10, 10}, Key::A});
    input.Apply({InputEventType::PointerUp, {10, 10}, Key::A});
    stick.Update(input, canvas);
    EXPECT_FALSE(stick.IsPressed());
    EXPECT_EQ(stick.Direction(), glm::vec2(0.0f));
}

}  // namespace
}  // namespace engine
