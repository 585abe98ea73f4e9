// The OpenGL 3.3 renderer: draws the scene's cameras and the UI into the window.
#pragma once

#include <memory>

#include "engine/render/IRenderer.h"

namespace engine {

class Window;

/// Draws into an off-screen frame the size of the window's drawable area and copies it to the
/// window, so the last frame can be read back (screenshots) whether or not the window is shown.
/// Uploads meshes and textures on first use and again when their version moves on; uploads unused
/// for a few seconds are freed. A mesh or UI list with bad indices is skipped with one error line,
/// never drawn. Main thread only, with the window's context current.
class GlRenderer final : public IRenderer {
public:
    /// Throws `std::runtime_error` with the driver's log when the built-in shaders do not compile.
    explicit GlRenderer(Window& window);
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    void Render(Scene& scene, const UiDrawList* ui) override;
    glm::ivec2 FrameSize() const override;
    std::optional<Image> CaptureLastFrame() override;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace engine
