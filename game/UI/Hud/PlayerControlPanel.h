// The steering panel: the on-screen joystick the saucer reads, drawn as a base ring and a knob.
#pragma once

#include <glm/glm.hpp>

#include "engine/input/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "framework/UI/UIPanel.h"

namespace Quellar::Scripts {

/// Carries the joystick. The player presses anywhere and drags (or holds the arrow keys or W, A, S, D);
/// `Horizontal` and `Vertical` read the push in [−1, 1]. The stick is the run's own (`engine::InputSystem`,
/// fed each frame by the executable from live input or a replay) when the scene has one, else the
/// panel's `m_joystick` (tests and tools push that one directly). Each frame after the updates it places
/// `m_base` (the ring, sized to the stick's reach) where the stick was pressed, or at `m_restPosition`
/// (fractions of the panel) while idle, and `m_handle` (the knob, a child of the ring) at the push.
class PlayerControlPanel : public Corvane::UIPanel {
public:
    /// Width of the canvas the executable measures the stick in (its height follows the window's
    /// aspect), in stick units.
    static constexpr float JoystickCanvasWidth = 1080.0f;

    const engine::Joystick& Joystick() const;
    engine::Joystick& Joystick();
    float Horizontal() const { return Joystick().Horizontal(); }
    float Vertical() const { return Joystick().Vertical(); }

    void OnLateUpdate() override;

    template <class V>
    void VisitFields(V& v) {
        UIPanel::VisitFields(v);
        v("m_base", m_base);
        v("m_handle", m_handle);
        v("m_restPosition", m_restPosition);
    }

private:
    engine::Joystick m_joystick;
    engine::Ref<engine::RectTransform> m_base;
    engine::Ref<engine::RectTransform> m_handle;
    glm::vec2 m_restPosition{0.5f, 0.2f};
};

}  // namespace Quellar::Scripts
