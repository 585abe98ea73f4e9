// World, viewport and screen points to canvas positions (from the canvas centre, in canvas units).
#pragma once

#include <glm/glm.hpp>

#include "engine/render/Camera.h"
#include "engine/ui/CanvasExtensions.h"

namespace Corvane {

class CanvasExtensions {
public:
    static glm::vec3 ViewportToCanvasPosition(const engine::Canvas& canvas,
                                              const glm::vec3& viewportPosition) {
        return engine::CanvasExtensions::ViewportToCanvasPosition(canvas, viewportPosition);
    }
    /// (0, 0, 0) when there is no camera.
    static glm::vec3 WorldToCanvasPosition(const engine::Canvas& canvas, const glm::vec3& worldPosition,
                                           const engine::Camera* viewCamera) {
        return engine::CanvasExtensions::WorldToCanvasPosition(canvas, worldPosition, viewCamera);
    }
    static glm::vec3 ScreenToCanvasPosition(const engine::Canvas& canvas, const glm::vec3& screenPosition) {
        return engine::CanvasExtensions::ScreenToCanvasPosition(canvas, screenPosition);
    }
};

}  // namespace Corvane
