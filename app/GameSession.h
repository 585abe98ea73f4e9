// One run of the game: its assets, input, scene and the services they hang on, stepped frame by frame.
#pragma once

#include <memory>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/input/Input.h"
#include "engine/input/Joystick.h"
#include "framework/States/StartupErrors.h"

namespace engine {
class IAudioDevice;
class Window;
}  // namespace engine

namespace Quellar {

/// The game as the executable runs it, without the window and its loop: the executable and the end-to-end
/// tests drive the same frames. Registers every type on construction (once per process).
class GameSession {
public:
    /// `audio` is kept for the session's life; the scene plays through it.
    explicit GameSession(std::unique_ptr<engine::IAudioDevice> audio);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    /// Builds and activates the start scene. Throws `engine::ContentError` for bad content.
    void Build();

    /// One frame after the frame's input was gathered (`Input()` began the frame and received its events):
    /// the stick follows the input, the UI gets the pointer, the scene steps by `dt`. `window` (may be
    /// null) converts window points to frame pixels.
    void Step(double dt, const engine::Window* window = nullptr);

    engine::Input& Input() { return m_input; }
    engine::Joystick& Joystick() { return m_joystick; }
    engine::Scene& Scene() { return m_scene; }
    engine::AssetDatabase& Assets() { return m_assets; }
    /// Set when the first state's start-up failed.
    const Corvane::StartupErrors& StartupErrors() const { return m_startupErrors; }

private:
    std::unique_ptr<engine::IAudioDevice> m_audio;
    engine::AssetDatabase m_assets;
    engine::Input m_input;
    engine::Joystick m_joystick;
    engine::Container m_project;
    Corvane::StartupErrors m_startupErrors;
    engine::Scene m_scene;
};

}  // namespace Quellar
