// Screenshots through any renderer.
#include "engine/render/IRenderer.h"

#include <stdexcept>

#include "engine/render/ImageIO.h"

namespace engine {

// Takes the renderer's last frame and passes it to `WritePng`, whose `ImageError` is itself a
// `std::runtime_error`; with no frame it throws before any file is touched.
void SaveScreenshot(IRenderer& renderer, const std::string& path) {
    const std::optional<Image> frame = renderer.CaptureLastFrame();
    if (!frame) {
        throw std::runtime_error("cannot write screenshot '" + path +
                                 "': no frame was drawn (a headless run draws no pixels)");
    }
    WritePng(*frame, path);
}

}  // namespace engine
