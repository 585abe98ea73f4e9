// Key names and the mapping from SDL key codes.
#include "engine/input/Key.h"

#include <SDL.h>

#include <array>

namespace engine {
namespace {

// Translates between keys, their names and SDL key codes. The position of a name in this table is
// the numeric value of its key, and both name lookups rest on that, so the table must keep the
// order of the enum. A name too many does not compile, but a missing one shifts the names after it
// and leaves an empty one at the end. SDL codes do not use the table; they are matched by range or
// one by one.
constexpr std::array<std::string_view, KeyCount> Names = {
    "A",      "B",    "C",         "D",         "E",          "F",           "G",
    "H",      "I",    "J",         "K",         "L",          "M",           "N",
    "O",      "P",    "Q",         "R",         "S",          "T",           "U",
    "V",      "W",    "X",         "Y",         "Z",          "Num0",        "Num1",
    "Num2",   "Num3", "Num4",      "Num5",      "Num6",       "Num7",        "Num8",
    "Num9",   "Left", "Right",     "Up",        "Down",       "Space",       "Enter",
    "Escape", "Tab",  "Backspace", "LeftShift", "RightShift", "LeftControl", "RightControl",
    "F1",     "F2",   "F3",        "F4",        "F5",         "F6",          "F7",
    "F8",     "F9",   "F10",       "F11",       "F12",
};

// Does no range check: the caller keeps the step inside a run of keys that are consecutive in the
// enum.
Key Offset(Key first, int32_t by) {
    return static_cast<Key>(static_cast<int32_t>(first) + by);
}

}  // namespace

std::string_view KeyName(Key key) {
    const auto index = static_cast<size_t>(key);
    // Key::Count and values beyond it give "?", which KeyFromName does not turn back into a key.
    return index < KeyCount ? Names[index] : std::string_view("?");
}

std::optional<Key> KeyFromName(std::string_view name) {
    for (size_t i = 0; i < KeyCount; ++i) {
        if (Names[i] == name) {
            return static_cast<Key>(i);
        }
    }
    return std::nullopt;
}

std::optional<Key> KeyFromSdlKeycode(int32_t keycode) {
    // SDL letter codes are consecutive lower-case ASCII, so SDLK_c is 2 past SDLK_a and gives
    // Key::C.
    if (keycode >= SDLK_a && keycode <= SDLK_z) {
        return Offset(Key::A, keycode - SDLK_a);
    }
    if (keycode >= SDLK_0 && keycode <= SDLK_9) {
        return Offset(Key::Num0, keycode - SDLK_0);
    }
    // SDL numbers F1 to F12 without gaps, so SDLK_F5 is 4 past SDLK_F1 and gives Key::F5.
    if (keycode >= SDLK_F1 && keycode <= SDLK_F12) {
        return Offset(Key::F1, keycode - SDLK_F1);
    }
    switch (keycode) {
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
            return Key::Enter;
        // Both Enter keys become one key and cannot be told apart afterwards. The keypad digits
        // have no such case and yield nothing.
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_LSHIFT:
            return Key::LeftShift;
        case SDLK_RSHIFT:
            return Key::RightShift;
        case SDLK_LCTRL:
            return Key::LeftControl;
        case SDLK_RCTRL:
            return Key::RightControl;
        default:
            return std::nullopt;
    }
}

}  // namespace engine
