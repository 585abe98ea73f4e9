/*
 * Scales viewport fractions by the canvas rect, measured from its centre; screen pixels are first
 * divided by the screen size.
 */
#include "engine/ui/CanvasExtensions.h"

namespace engine::CanvasExtensions {

glm::vec3 ViewportToCanvasPosition(const Canvas& canvas, const glm::vec3& viewport) {
    const glm::vec2 size = canvas.GetRectTransform().Size();
    // On a 1080-wide rect, x 0.75 gives 0.25 * 1080 = 270.
    return {(viewport.x - 0.5f) * size.x, (viewport.y - 0.5f) * size.y, 0.0f};
}

glm::vec3 ScreenToCanvasPosition(const Canvas& canvas, const glm::vec3& screen) {
    const glm::vec2 pixels = canvas.ScreenSize();
    return ViewportToCanvasPosition(canvas, {screen.x / pixels.x, screen.y / pixels.y, 0.0f});
}

}  // namespace engine::CanvasExtensions
