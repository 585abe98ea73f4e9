// Makes the run's input reachable from a scene: components read the pointer, keys and joystick here.
#pragma once

#include "engine/core/Scene.h"
#include "engine/core/SceneSystem.h"
#include "engine/input/Input.h"
#include "engine/input/Joystick.h"

namespace engine {

/// Holds the input the executable feeds each frame (live, or from a replay) and the on-screen joystick
/// driven from it. The scene does not own them; they outlive it.
class InputSystem : public SceneSystem {
public:
    InputSystem(Input& input, Joystick& joystick) : m_input(&input), m_joystick(&joystick) {}

    /// The system of `scene`, or null when the scene runs without input (most tests).
    static InputSystem* Of(const Scene& scene) { return scene.GetSystem<InputSystem>(); }

    const Input& GetInput() const { return *m_input; }
    const Joystick& GetJoystick() const { return *m_joystick; }
    Joystick& GetJoystick() { return *m_joystick; }

private:
    Input* m_input;
    Joystick* m_joystick;
};

}  // namespace engine
