// One run of the game: its assets, input, scene and the services they hang on, stepped frame by frame.
#include "app/GameSession.h"

#include <utility>

#include "app/GameApp.h"
#include "engine/Registration.h"
#include "engine/anim/CameraRigSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/IAudioDevice.h"
#include "engine/data/TypeRegistry.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Window.h"
#include "engine/ui/UiEventSystem.h"
#include "game/UI/Hud/PlayerControlPanel.h"

namespace Quellar {

namespace {

/// The canvas the joystick measures in: the reference width and the window's aspect. It comes from the
/// window size the input holds (recorded with it), so a replay moves the stick exactly as the run did.
glm::vec2 JoystickCanvasSize(glm::vec2 windowSize) {
    constexpr float kReferenceWidth = Scripts::PlayerControlPanel::JoystickCanvasWidth;
    if (windowSize.x <= 0.0f || windowSize.y <= 0.0f) {
        return {kReferenceWidth, kReferenceWidth * 16.0f / 9.0f};
    }
    return {kReferenceWidth, kReferenceWidth * windowSize.y / windowSize.x};
}

/// Hands the frame's pointer events to the scene's UI, in frame pixels from the lower-left corner.
void DispatchPointer(const engine::Input& input, engine::Scene& scene, const engine::Window* window) {
    engine::UiEventSystem* ui = engine::UiEventSystem::Of(scene);
    if (ui == nullptr) {
        return;
    }
    glm::vec2 pixelsPerUnit(1.0f);
    if (window != nullptr && window->Size().x > 0 && window->Size().y > 0) {
        pixelsPerUnit = glm::vec2(window->DrawableSize()) / glm::vec2(window->Size());
    }
    for (const engine::InputEvent& e : input.FrameEvents()) {
        const glm::vec2 at = input.WindowToScreen(e.Position) * pixelsPerUnit;
        switch (e.Type) {
            case engine::InputEventType::PointerDown:
                ui->PointerDown(0, at);
                break;
            case engine::InputEventType::PointerMove:
                ui->PointerMove(0, at);
                break;
            case engine::InputEventType::PointerUp:
                ui->PointerUp(0, at);
                break;
            default:
                break;
        }
    }
}

engine::TypeRegistry& RegisteredTypes() {
    engine::TypeRegistry& types = engine::TypeRegistry::Default();
    RegisterEverything(types);
    return types;
}

}  // namespace

GameSession::GameSession(std::unique_ptr<engine::IAudioDevice> audio)
    : m_audio(std::move(audio)),
      m_assets(engine::AssetDatabase::DefaultRoot(), &RegisteredTypes()),
      m_project(nullptr, "Project") {
    engine::RegisterEngineLoaders(m_assets);
    // What outlives the scene and its services may resolve: the asset database and the start-up errors.
    m_project.BindInstance(m_assets);
    m_project.BindInstance(m_startupErrors);
    m_scene.AddSystem<engine::AudioSystem>(*m_audio);
    m_scene.AddSystem<engine::CameraRigSystem>();
    m_scene.AddSystem<engine::InputSystem>(m_input, m_joystick);
}

GameSession::~GameSession() = default;

void GameSession::Build() {
    BuildStartScene(m_assets, m_scene, m_project);
}

void GameSession::Step(double dt, const engine::Window* window) {
    m_joystick.Update(m_input, JoystickCanvasSize(m_input.WindowSize()));
    DispatchPointer(m_input, m_scene, window);
    m_scene.Step(dt);
}

}  // namespace Quellar
