// One draw list for all the canvases of a scene, as the renderer takes it each frame.
#pragma once

#include <glm/glm.hpp>

#include "engine/render/UiDrawList.h"

namespace engine {

class Scene;

/// Gives every active canvas of `scene` the screen size (pixels), builds their draw lists back to front
/// (`Canvas::CanvasesOf`) and appends them to `out`, which is cleared first. Canvases with another scale
/// are brought into the canvas units of the first (back) canvas, so `out.canvasSize` is the first
/// canvas's size. Returns false, with `out` empty, when the scene has no active canvas.
bool BuildSceneUiDrawList(Scene& scene, const glm::vec2& screenPixels, UiDrawList& out);

}  // namespace engine
