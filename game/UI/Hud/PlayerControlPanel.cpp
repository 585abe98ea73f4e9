// The steering panel.
#include "game/UI/Hud/PlayerControlPanel.h"

#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"

namespace Quellar::Scripts {

// Draws the on-screen stick as a ring and a knob from whichever joystick is in effect. Both
// Joystick overloads look the input system up again on each call and fall back to the panel's own
// member when the scene has none, so reading and drawing share one source. OnLateUpdate scales
// that stick's state to panel units and moves the two rects.
const engine::Joystick& PlayerControlPanel::Joystick() const {
    if (const engine::InputSystem* input = engine::InputSystem::Of(GetScene())) {
        return input->GetJoystick();
    }
    return m_joystick;
}

engine::Joystick& PlayerControlPanel::Joystick() {
    if (engine::InputSystem* input = engine::InputSystem::Of(GetScene())) {
        return input->GetJoystick();
    }
    return m_joystick;
}

void PlayerControlPanel::OnLateUpdate() {
    engine::RectTransform* base = m_base.Get();
    const auto* panel = dynamic_cast<const engine::RectTransform*>(&GetTransform());
    if (!base || !panel) {
        return;
    }
    const glm::vec2 size = panel->Size();
    // An unsized panel would give a zero scale and shrink the ring to nothing, so the rects stay
    // as they were.
    if (size.x <= 0.0f || size.y <= 0.0f) {
        return;
    }
    // Stick units to the panel's canvas units: the stick's canvas has the panel's aspect.
    const float scale = size.x / JoystickCanvasWidth;
    const engine::Joystick& stick = Joystick();
    // On a panel 540 units wide the scale is 540 / 1080 = 0.5, so a press at (400, 600) puts the
    // ring at (200, 300). The idle place is a fraction of the panel and takes its size instead of
    // the scale.
    const glm::vec2 at = stick.IsPressed() ? stick.BasePosition() * scale : m_restPosition * size;
    const float reach = stick.Radius() * scale;
    base->SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
    base->SetAnchoredPosition(at);
    base->SetSizeDelta(glm::vec2(2.0f * reach));
    if (engine::RectTransform* handle = m_handle.Get()) {
        handle->SetAnchoredPosition(stick.Direction() * reach);
    }
}

}  // namespace Quellar::Scripts
