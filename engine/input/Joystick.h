// The on-screen dynamic joystick: where it is pressed and how far it is pushed (logic only; the game draws
// it).
#pragma once

#include <glm/glm.hpp>

namespace engine {

class Input;

/// A stick that appears where the pointer goes down and is pushed by dragging. Positions are canvas units
/// (origin bottom-left, y up). The push is (pointer − base) ÷ radius, at most 1 long, so `Horizontal` and
/// `Vertical` lie in [−1, 1] and a half push gives half values. Dragging past the radius pulls the base
/// along behind the pointer, so turning back answers at once. While the stick is not pressed, the arrow
/// keys and W, A, S, D push it fully (a diagonal is normalised to length 1); the pointer wins over the keys.
class Joystick {
public:
    /// `radius`: canvas units of a full push.
    explicit Joystick(float radius = 150.0f);

    float Radius() const { return m_radius; }
    /// Positive; takes effect on the next pointer event.
    void SetRadius(float radius);

    /// Reads the pointer and keys of this frame straight from `input` (press anywhere on the canvas).
    void Update(const Input& input, glm::vec2 canvasSize);

    /// For a UI element that receives the pointer itself: the press starts the stick here.
    void PointerDown(glm::vec2 canvasPosition);
    /// The held pointer is now here; ignored while not pressed.
    void PointerDrag(glm::vec2 canvasPosition);
    /// The pointer was lifted: the stick returns to rest.
    void PointerUp();
    /// Sets the key push from the keys held in `input`.
    void ReadKeys(const Input& input);

    /// The push, x to the right and y up, at most 1 long.
    glm::vec2 Direction() const { return m_pressed ? m_pointerDirection : m_keyDirection; }
    float Horizontal() const { return Direction().x; }
    float Vertical() const { return Direction().y; }
    /// The pointer holds the stick.
    bool IsPressed() const { return m_pressed; }
    /// Where the stick's base is drawn (where it was pressed, pulled along by long drags).
    glm::vec2 BasePosition() const { return m_base; }
    /// Where the stick's knob is drawn: the base plus the push times the radius.
    glm::vec2 HandlePosition() const { return m_base + m_pointerDirection * m_radius; }

private:
    float m_radius;
    bool m_pressed = false;
    glm::vec2 m_base{0.0f};
    glm::vec2 m_pointerDirection{0.0f};
    glm::vec2 m_keyDirection{0.0f};
};

}  // namespace engine
