// What a rendered check needs around its test: a hidden GL window (or the reason there is none), the
// leak checker looking away from the driver while the window lives, and where screenshots go.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/core/Scene.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/IRenderer.h"
#include "engine/render/Window.h"
#include "engine/ui/UiFrame.h"

namespace engine::testing {

/// A hidden window with a GL context, or none with `Unavailable()` saying why (no display): skip then.
/// Mesa and SDL keep a few small allocations past unloading their modules; they are not ours, so the
/// leak checker looks away for the life of this object. Destroy renderers before it.
class RenderedCheckWindow {
public:
    RenderedCheckWindow() {
#if defined(__SANITIZE_ADDRESS__)
        __lsan_disable();
#endif
        try {
            WindowOptions options;
            options.hidden = true;
            options.vsync = false;
            options.allowOffscreen = true;
            m_window = Window::Create(options);
        } catch (const WindowUnavailable& e) {
            m_unavailable = e.what();
        }
    }
    ~RenderedCheckWindow() {
        m_window.reset();
#if defined(__SANITIZE_ADDRESS__)
        __lsan_enable();
#endif
    }
    RenderedCheckWindow(const RenderedCheckWindow&) = delete;
    RenderedCheckWindow& operator=(const RenderedCheckWindow&) = delete;

    explicit operator bool() const {
        return m_window != nullptr;
    }
    Window& Get() const {
        return *m_window;
    }
    const std::string& Unavailable() const {
        return m_unavailable;
    }

private:
    std::unique_ptr<Window> m_window;
    std::string m_unavailable;
};

/// Steps a scene and draws each frame, world and UI, into a check window as the game does. Make it
/// before the scene and let it go before the window.
class RenderedFrames {
public:
    explicit RenderedFrames(const RenderedCheckWindow& window)
        : m_window(window.Get()), m_renderer(std::make_unique<GlRenderer>(window.Get())) {}

    /// `count` frames of a 60th of a second; `before(frame)`, when given, runs ahead of each step.
    void Run(Scene& scene, int count, const std::function<void(int)>& before = {}) {
        for (int frame = 0; frame < count; ++frame) {
            if (before) {
                before(frame);
            }
            scene.Step(1.0 / 60.0);
            BuildSceneUiDrawList(scene, glm::vec2(m_renderer->FrameSize()), m_ui);
            m_renderer->Render(scene, &m_ui);
            m_window.Swap();
        }
    }
    GlRenderer& Renderer() const { return *m_renderer; }

private:
    Window& m_window;
    std::unique_ptr<GlRenderer> m_renderer;
    UiDrawList m_ui;
};

/// Writes the renderer's last frame as `name` in `$QUELLAR_SCREENSHOT_DIR` (made when missing), else in
/// the temp folder, says where, and returns the path.
inline std::filesystem::path WriteCheckScreenshot(IRenderer& renderer, const std::string& name,
                                                  const char* what) {
    const char* out = std::getenv("QUELLAR_SCREENSHOT_DIR");
    const std::filesystem::path path =
        std::filesystem::path(out ? out : std::filesystem::temp_directory_path().string()) / name;
    std::filesystem::create_directories(path.parent_path());
    SaveScreenshot(renderer, path.string());
    std::cout << what << " screenshot: " << path.string() << "\n";
    return path;
}

}  // namespace engine::testing
