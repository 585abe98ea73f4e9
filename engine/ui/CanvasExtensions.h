// Conversions of viewport, screen and world points to canvas positions measured from the canvas centre.
#pragma once

#include <glm/glm.hpp>

#include "engine/ui/Canvas.h"

namespace engine {

/// Canvas positions here are canvas units from the centre of the canvas (x right, y up), the way
/// anchored positions of elements anchored at the middle of a full-screen panel are measured.
namespace CanvasExtensions {

/// ((vx - 0.5) * width, (vy - 0.5) * height, 0) with the canvas rect's width and height.
glm::vec3 ViewportToCanvasPosition(const Canvas& canvas, const glm::vec3& viewport);

/// The screen point in pixels (origin at the lower-left corner) through its viewport point.
glm::vec3 ScreenToCanvasPosition(const Canvas& canvas, const glm::vec3& screen);

/// The world point through `camera`'s viewport point; (0, 0, 0) without a camera. Any camera type with
/// `glm::vec3 WorldToViewportPoint(const glm::vec3&) const` will do. Points behind the camera are not
/// treated specially.
template <class CameraType>
glm::vec3 WorldToCanvasPosition(const Canvas& canvas, const glm::vec3& world, const CameraType* camera) {
    if (!camera) {
        return glm::vec3(0.0f);
    }
    return ViewportToCanvasPosition(canvas, camera->WorldToViewportPoint(world));
}

}  // namespace CanvasExtensions
}  // namespace engine
