// The game window on SDL2 with an OpenGL 3.3 core context.
#include "engine/render/Window.h"

#include <fmt/format.h>

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <string>

namespace engine {
namespace {

[[noreturn]] void Unavailable(const std::string& what) {
    throw WindowUnavailable(fmt::format("cannot open a window: {}; the game can run headless instead", what));
}

}  // namespace

std::unique_ptr<Window> Window::Create(const WindowOptions& options) {
    // A failure here throws before a `Window` exists, so the destructor does not stop a video part
    // that never started.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Unavailable(fmt::format("no display available ({})", SDL_GetError()));
    }
    // From here on the object owns the started video part: any later throw destroys it, and the
    // destructor undoes just the steps that were reached.
    std::unique_ptr<Window> window(new Window());
    // Without a display SDL falls back to drivers that draw nowhere; a player would see nothing.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "dummy" || (driver == "offscreen" && !options.allowOffscreen)) {
        Unavailable(fmt::format("no display available (SDL found only its '{}' video driver)", driver));
    }
    // SDL reads these attributes when it creates the window and context, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // With high DPI allowed, the drawable area can have more pixels than the window has units,
    // which is why `Size` and `DrawableSize` are separate.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.resizable ? static_cast<Uint32>(SDL_WINDOW_RESIZABLE) : 0u;
    flags |= static_cast<Uint32>(options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    window->m_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        std::max(options.width, 1), std::max(options.height, 1), flags);
    if (!window->m_window) {
        // The destructor stops the video part again.
        Unavailable(fmt::format("SDL could not create the window ({})", SDL_GetError()));
    }
    window->m_context = SDL_GL_CreateContext(window->m_window);
    if (!window->m_context) {
        Unavailable(fmt::format("no OpenGL 3.3 core context ({})", SDL_GetError()));
    }
    SDL_GL_MakeCurrent(window->m_window, window->m_context);
    // The version is ten times the major number plus the minor, so 3.3 reads as 33 and 21 is
    // reported as 2.1. The query needs a current context, hence its place after
    // `SDL_GL_MakeCurrent`.
    if (epoxy_gl_version() < 33) {
        Unavailable(
            fmt::format("OpenGL {}.{} found, 3.3 needed", epoxy_gl_version() / 10, epoxy_gl_version() % 10));
    }
    // Acts on the current context, so it also has to follow `SDL_GL_MakeCurrent`.
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    return window;
}

// Tears down in reverse order of creation: context, window, video part. The null checks cover a
// `Create` that failed halfway.
Window::~Window() {
    if (m_context) {
        SDL_GL_DeleteContext(m_context);
    }
    if (m_window) {
        SDL_DestroyWindow(m_window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::PollEvents(const std::function<void(const SDL_Event&)>& handler) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Only records the request; the loop goes on emptying the queue, and closing is left to
        // whoever reads `CloseRequested`.
        if (event.type == SDL_QUIT) {
            m_closeRequested = true;
        }
        // Sizes are read from SDL when asked, so a resize needs no bookkeeping here.
        if (handler) {
            handler(event);
        }
    }
}

void Window::Swap() {
    SDL_GL_SwapWindow(m_window);
}

glm::ivec2 Window::Size() const {
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(m_window, &w, &h);
    return {w, h};
}

glm::ivec2 Window::DrawableSize() const {
    int w = 0;
    int h = 0;
    SDL_GL_GetDrawableSize(m_window, &w, &h);
    return {w, h};
}

void Window::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(m_window, title.c_str());
}

}  // namespace engine
