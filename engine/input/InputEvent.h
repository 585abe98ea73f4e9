// One input happening, as the input service applies it and as recordings store it.
#pragma once

#include "engine/input/Key.h"

#include <glm/glm.hpp>

namespace engine {

enum class InputEventType : uint8_t {
    /// The pointer (left mouse button, or a touch) went down at `Position`.
    PointerDown,
    /// The held pointer moved to `Position`.
    PointerMove,
    /// The pointer was lifted at `Position`.
    PointerUp,
    KeyDown,
    KeyUp,
    /// The window's size became `Position` (width, height) in window pixels.
    WindowSize,
};

/// Positions are window pixels, origin at the top-left corner, y down (as the window reports them).
struct InputEvent {
    InputEventType Type = InputEventType::PointerMove;
    glm::vec2 Position{0.0f};
    Key KeyCode = Key::A;

    friend bool operator==(const InputEvent& a, const InputEvent& b) {
        if (a.Type != b.Type) {
            return false;
        }
        if (a.Type == InputEventType::KeyDown || a.Type == InputEventType::KeyUp) {
            return a.KeyCode == b.KeyCode;
        }
        return a.Position == b.Position;
    }
};

}  // namespace engine
