// The game window: an SDL2 window with an OpenGL 3.3 core context, its events and buffer swaps.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include <glm/glm.hpp>

struct SDL_Window;
union SDL_Event;

namespace engine {

/// No window could be opened (no display, or no OpenGL 3.3 core); the message says why and that
/// the game can run headless instead.
class WindowUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowOptions {
    std::string title = "Quellar";
    /// Size in window units; portrait by default.
    int width = 540;
    int height = 960;
    bool resizable = true;
    /// Never shown on screen (tests render off-screen through it).
    bool hidden = false;
    /// Waits for the display's refresh on swap.
    bool vsync = true;
    /// Accepts SDL's off-screen video driver, which works without any display; otherwise finding only
    /// that driver counts as having no display. Tests that render without showing anything set it.
    bool allowOffscreen = false;
};

/// One window and its OpenGL context, current on the thread that created it (the main thread).
/// Creating it starts SDL's video part; destroying it stops it again.
class Window {
public:
    /// Opens the window; throws `WindowUnavailable` when there is no display (SDL finds only its
    /// off-screen or dummy driver and `allowOffscreen` is not set) or no OpenGL 3.3 core context.
    static std::unique_ptr<Window> Create(const WindowOptions& options = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Takes every pending event. A quit request sets `CloseRequested`, a resize updates the sizes;
    /// then every event, those included, goes to `handler` (for example the input system) in order.
    void PollEvents(const std::function<void(const SDL_Event&)>& handler = {});
    /// Shows the frame just drawn.
    void Swap();

    bool CloseRequested() const { return m_closeRequested; }
    void RequestClose() { m_closeRequested = true; }

    /// Size in window units (what mouse positions are in).
    glm::ivec2 Size() const;
    /// Size in pixels of the drawable area (what the renderer draws).
    glm::ivec2 DrawableSize() const;
    void SetTitle(const std::string& title);

    /// The SDL window, for code that needs SDL directly.
    SDL_Window* Handle() const { return m_window; }

private:
    Window() = default;

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    bool m_closeRequested = false;
};

}  // namespace engine
