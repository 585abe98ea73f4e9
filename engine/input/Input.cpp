// Pointer and keyboard state, and the translation of SDL events into input events.
#include "engine/input/Input.h"

#include <SDL.h>

namespace engine {

void Input::BeginFrame() {
    if (!m_begun) {
        m_begun = true;  // what came before the first frame is part of it
        return;
    }
    ++m_frame;
    m_events.clear();
    m_pointerPressed = false;
    m_pointerReleased = false;
    // Only the held bit carries over: 3 (held and pressed) becomes 1, 4 (released) becomes 0.
    for (uint8_t& flags : m_keys) {
        flags &= HeldFlag;
    }
}

void Input::HandleSdlEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                const glm::vec2 at{static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
                // The key is a filler here: comparing and formatting a pointer event both ignore
                // `KeyCode`.
                Apply({event.type == SDL_MOUSEBUTTONDOWN ? InputEventType::PointerDown
                                                         : InputEventType::PointerUp,
                       at, Key::A});
            }
            break;
        case SDL_MOUSEMOTION:
            Apply({InputEventType::PointerMove,
                   {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)},
                   Key::A});
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // SDL marks auto-repeated key-downs with a nonzero `repeat`; only the real press goes
            // on.
            if (event.key.repeat == 0) {
                if (const auto key = KeyFromSdlKeycode(event.key.keysym.sym)) {
                    Apply({event.type == SDL_KEYDOWN ? InputEventType::KeyDown : InputEventType::KeyUp,
                           {},
                           *key});
                }
            }
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                SetWindowSize(
                    {static_cast<float>(event.window.data1), static_cast<float>(event.window.data2)});
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // The button or key may come up while another window has the focus, and that
                // release might never arrive here, leaving it held.
                ReleaseAll();
            }
            break;
        default:
            break;
    }
}

// Live events, replayed events, size changes and focus-loss releases all pass through here. An
// event is kept only if it changed the state, so applying the kept ones again from the same start
// gives the same result.
bool Input::Apply(const InputEvent& event) {
    switch (event.Type) {
        case InputEventType::PointerDown:
            if (m_pointerHeld) {
                return false;
            }
            m_pointerHeld = true;
            m_pointerPressed = true;
            m_pointer = event.Position;
            break;
        case InputEventType::PointerMove:
            if (!m_pointerHeld || m_pointer == event.Position) {
                return false;
            }
            m_pointer = event.Position;
            break;
        case InputEventType::PointerUp:
            if (!m_pointerHeld) {
                return false;
            }
            m_pointerHeld = false;
            m_pointerReleased = true;
            m_pointer = event.Position;
            break;
        case InputEventType::KeyDown:
        case InputEventType::KeyUp: {
            const auto index = static_cast<size_t>(event.KeyCode);
            // Guards the array access below against an enum value outside the key table.
            if (index >= KeyCount) {
                return false;
            }
            uint8_t& flags = m_keys[index];
            const bool down = event.Type == InputEventType::KeyDown;
            if (static_cast<bool>(flags & HeldFlag) == down) {
                return false;
            }
            // The pressed bit survives a release, so a tap within one frame goes 0, 3, 6: pressed
            // and released both read true while held reads false.
            flags = down ? static_cast<uint8_t>(flags | HeldFlag | PressedFlag)
                         : static_cast<uint8_t>((flags & ~HeldFlag) | ReleasedFlag);
            break;
        }
        case InputEventType::WindowSize:
            // The starting size counts as known, so a first report of 540 by 960 is not kept as an
            // event.
            if (event.Position.x <= 0.0f || event.Position.y <= 0.0f || event.Position == m_windowSize) {
                return false;
            }
            m_windowSize = event.Position;
            break;
    }
    m_events.push_back(event);
    return true;
}

// Releases go through `Apply` rather than clearing the flags, so they set the released edges and
// reach the frame's events, and with them a recording.
void Input::ReleaseAll() {
    if (m_pointerHeld) {
        Apply({InputEventType::PointerUp, m_pointer, Key::A});
    }
    for (size_t i = 0; i < KeyCount; ++i) {
        if (m_keys[i] & HeldFlag) {
            Apply({InputEventType::KeyUp, {}, static_cast<Key>(i)});
        }
    }
}

// Scales each axis separately and flips y. With a 540x960 window and a 1080x1920 canvas, (270,
// 240) becomes (540, 1440). A window without area gives the origin instead of dividing by zero.
glm::vec2 Input::WindowToCanvas(glm::vec2 windowPosition, glm::vec2 windowSize, glm::vec2 canvasSize) {
    if (windowSize.x <= 0.0f || windowSize.y <= 0.0f) {
        return {0.0f, 0.0f};
    }
    return {windowPosition.x / windowSize.x * canvasSize.x,
            (windowSize.y - windowPosition.y) / windowSize.y * canvasSize.y};
}

}  // namespace engine
