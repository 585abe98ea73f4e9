// The input service: the pointer (mouse as touch) and the keyboard, frame by frame.
#pragma once

#include "engine/input/InputEvent.h"
#include "engine/input/Key.h"

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <vector>

union SDL_Event;

namespace engine {

/// State of the pointer and keys for the current frame. Main thread only.
///
/// Each frame: `BeginFrame()` clears the pressed and released edges of the last frame; then the window's
/// events go in through `HandleSdlEvent` (or a replay's through `Apply`); then the game reads. The left
/// mouse button is the touch; the pointer only moves while it is held, as a finger would. A key-repeat, a
/// second press of something held and a release of something not held are ignored. When the window loses
/// focus, whatever is held is released. Every event that changed the state is kept, in order, in
/// `FrameEvents()` (what a recording stores and what the UI dispatches from).
class Input {
public:
    /// Starts the next frame. The first call starts frame 0; events before it also belong to frame 0.
    void BeginFrame();
    /// The current frame's number (the count of `BeginFrame` calls, less one).
    int64_t Frame() const { return m_frame; }

    /// Applies a window event: the left mouse button, mouse motion, key presses, the window's size and
    /// focus. Other events are ignored.
    void HandleSdlEvent(const SDL_Event& event);
    /// Applies one event; false when it changed nothing (and so was not kept).
    bool Apply(const InputEvent& event);
    /// The events that changed the state this frame, in order.
    const std::vector<InputEvent>& FrameEvents() const { return m_events; }

    /// The window's size in window pixels. Also recorded, so a replay sees the same size.
    void SetWindowSize(glm::vec2 size) { Apply({InputEventType::WindowSize, size, Key::A}); }
    glm::vec2 WindowSize() const { return m_windowSize; }

    /// The pointer went down this frame.
    bool PointerPressed() const { return m_pointerPressed; }
    /// The pointer is down now.
    bool PointerHeld() const { return m_pointerHeld; }
    /// The pointer was lifted this frame (a press and a release in one frame set both).
    bool PointerReleased() const { return m_pointerReleased; }
    /// Where the pointer is, or was last, in window pixels (origin top-left, y down).
    glm::vec2 PointerPosition() const { return m_pointer; }
    /// The pointer in canvas units: origin at the bottom-left corner, y up, the window spanning `canvasSize`.
    glm::vec2 PointerCanvasPosition(glm::vec2 canvasSize) const {
        return WindowToCanvas(m_pointer, m_windowSize, canvasSize);
    }
    /// The pointer in screen pixels: origin at the bottom-left corner, y up (what the UI event system takes).
    glm::vec2 PointerScreenPosition() const { return WindowToScreen(m_pointer); }
    /// A window-pixel position (an event's) in screen pixels, for the current window size.
    glm::vec2 WindowToScreen(glm::vec2 windowPosition) const {
        return {windowPosition.x, m_windowSize.y - windowPosition.y};
    }
    /// Converts a window-pixel position to canvas units, as `PointerCanvasPosition` does.
    static glm::vec2 WindowToCanvas(glm::vec2 windowPosition, glm::vec2 windowSize, glm::vec2 canvasSize);

    /// The key went down this frame.
    bool KeyPressed(Key key) const { return Flags(key) & PressedFlag; }
    /// The key is down now.
    bool KeyHeld(Key key) const { return Flags(key) & HeldFlag; }
    /// The key was released this frame.
    bool KeyReleased(Key key) const { return Flags(key) & ReleasedFlag; }

private:
    static constexpr uint8_t HeldFlag = 1;
    static constexpr uint8_t PressedFlag = 2;
    static constexpr uint8_t ReleasedFlag = 4;

    uint8_t Flags(Key key) const { return m_keys[static_cast<size_t>(key)]; }
    void ReleaseAll();

    int64_t m_frame = 0;
    bool m_begun = false;
    std::vector<InputEvent> m_events;
    glm::vec2 m_windowSize{540.0f, 960.0f};
    glm::vec2 m_pointer{0.0f};
    bool m_pointerHeld = false;
    bool m_pointerPressed = false;
    bool m_pointerReleased = false;
    std::array<uint8_t, KeyCount> m_keys{};
};

}  // namespace engine
