// The dynamic joystick's push from the pointer and from the keys.
#include "engine/input/Joystick.h"

#include "engine/input/Input.h"

#include <fmt/format.h>

#include <stdexcept>

namespace engine {

// Turns the pointer and key state of a frame into two pushes that are kept apart. Update runs the
// pointer through down, drag and up in that order, then reads the keys even while the pointer
// holds the stick, so the key push is already current when the pointer lets go.
Joystick::Joystick(float radius) : m_radius(1.0f) {
    SetRadius(radius);
}

void Joystick::SetRadius(float radius) {
    // Written as a negated comparison so that NaN is refused too; PointerDrag divides by the
    // radius.
    if (!(radius > 0.0f)) {
        throw std::invalid_argument(fmt::format("Joystick: radius {} is not positive", radius));
    }
    m_radius = radius;
}

void Joystick::Update(const Input& input, glm::vec2 canvasSize) {
    const glm::vec2 at = input.PointerCanvasPosition(canvasSize);
    // The press comes first so that the drag below measures from the new base.
    if (input.PointerPressed()) {
        PointerDown(at);
    }
    if (input.PointerHeld()) {
        PointerDrag(at);
    } else if (input.PointerReleased()) {
        // A press and release within one frame still ends released.
        PointerUp();
    }
    ReadKeys(input);
}

void Joystick::PointerDown(glm::vec2 canvasPosition) {
    m_pressed = true;
    m_base = canvasPosition;
    m_pointerDirection = glm::vec2(0.0f);
}

void Joystick::PointerDrag(glm::vec2 canvasPosition) {
    if (!m_pressed) {
        return;
    }
    glm::vec2 offset = canvasPosition - m_base;
    const float length = glm::length(offset);
    // With radius 150, base (0, 0) and pointer (200, 0), the offset shrinks to (150, 0), the base
    // moves to (50, 0) and the push is (1, 0).
    if (length > m_radius) {
        offset *= m_radius / length;
        m_base = canvasPosition - offset;
    }
    m_pointerDirection = offset / m_radius;
}

void Joystick::PointerUp() {
    m_pressed = false;
    m_pointerDirection = glm::vec2(0.0f);
}

void Joystick::ReadKeys(const Input& input) {
    auto held = [&](Key a, Key b) { return input.KeyHeld(a) || input.KeyHeld(b) ? 1.0f : 0.0f; };
    glm::vec2 push{held(Key::Right, Key::D) - held(Key::Left, Key::A),
                   held(Key::Up, Key::W) - held(Key::Down, Key::S)};
    const float length = glm::length(push);
    // Right and Up give (1, 1), shortened to about (0.71, 0.71); opposite keys cancel to zero,
    // which is never divided.
    m_keyDirection = length > 1.0f ? push / length : push;
}

}  // namespace engine
