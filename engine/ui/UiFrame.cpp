/*
 * Merges the draw lists of a scene's canvases into one list that shares a single vertex and index
 * array. Each canvas gets the screen size before it builds, and its output is then copied with
 * positions, indices and batch offsets shifted to fit behind what is already there.
 */
#include "engine/ui/UiFrame.h"

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"

namespace engine {

bool BuildSceneUiDrawList(Scene& scene, const glm::vec2& screenPixels, UiDrawList& out) {
    out.vertices.clear();
    out.indices.clear();
    out.batches.clear();
    const std::vector<Canvas*> canvases = Canvas::CanvasesOf(scene);
    if (canvases.empty()) {
        return false;
    }
    bool first = true;
    for (Canvas* canvas : canvases) {
        canvas->SetScreenSize(screenPixels);
        const UiDrawList& list = canvas->BuildDrawList();
        if (first) {
            out.canvasSize = list.canvasSize;
            first = false;
        }
        // Converts this canvas's units to the first canvas's: with sizes 1920x1080 and 960x540 the
        // scale is 2, so (100, 50) becomes (200, 100).
        const glm::vec2 scale = out.canvasSize / list.canvasSize;
        const auto vertexBase = static_cast<std::uint32_t>(out.vertices.size());
        const auto indexBase = static_cast<std::uint32_t>(out.indices.size());
        // Copied by value, so the canvas's own list stays unscaled.
        for (UiVertex v : list.vertices) {
            v.position *= scale;
            out.vertices.push_back(v);
        }
        for (std::uint32_t index : list.indices) {
            out.indices.push_back(vertexBase + index);
        }
        for (UiDrawBatch batch : list.batches) {
            // The indices already carry the vertex offset, so a batch only has to move along the
            // index array.
            batch.firstIndex += indexBase;
            if (batch.clip) {
                *batch.clip *= glm::vec4(scale, scale);
            }
            out.batches.push_back(batch);
        }
    }
    return true;
}

}  // namespace engine
