// The renderer interface: draws a scene and the UI over it, and hands out the last frame's pixels.
#pragma once

#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/Texture.h"

namespace engine {

class Scene;
struct UiDrawList;

/// Draws frames. Per frame, after `Scene::Step`: `Render(scene, &uiList)`, then (with a window)
/// `Window::Swap`. Each frame draws every enabled camera by ascending depth (see `CollectFrame`),
/// each camera's opaque pass sorted by shader, texture, mesh and material (identical draws instanced)
/// and then its transparent pass from far to near, and last the UI draw list over the whole frame in
/// list order.
class IRenderer {
public:
    virtual ~IRenderer() = default;

    /// Draws one frame. `ui` may be null (no UI this frame); it is read during the call only.
    virtual void Render(Scene& scene, const UiDrawList* ui) = 0;
    /// The frame size in pixels.
    virtual glm::ivec2 FrameSize() const = 0;
    /// The pixels of the last frame drawn (rows from the top, alpha 255), or nothing when this
    /// renderer draws no pixels or has not drawn a frame yet.
    virtual std::optional<Image> CaptureLastFrame() = 0;
};

/// Writes the last frame to a PNG file; throws `std::runtime_error` with the reason when there is
/// no frame to write (headless) or the file cannot be written.
void SaveScreenshot(IRenderer& renderer, const std::string& path);

}  // namespace engine
