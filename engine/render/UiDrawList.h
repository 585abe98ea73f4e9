// What the UI canvas hands the renderer each frame: triangles in canvas units, grouped in batches.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Texture;
class Material;

struct UiVertex {
    /// Canvas units (the reference resolution scaled to the screen), origin at the bottom-left corner.
    glm::vec2 position{0.0f};
    /// Texture coordinates: (0, 0) is the top-left corner of the texture's image, (1, 1) the
    /// bottom-right (see `SpriteUvRect`).
    glm::vec2 uv{0.0f};
    /// Linear RGBA multiplier, alpha included (canvas-group alpha already applied).
    glm::vec4 color{1.0f};
};

/// A run of indices drawn with one texture, one material and one clip rectangle, in list order.
struct UiDrawBatch {
    /// Null draws untextured (white).
    const Texture* texture = nullptr;
    /// Null uses the default UI material; otherwise its shader and named properties apply.
    const Material* material = nullptr;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    /// Rectangular mask in canvas units (x, y, width, height); nothing outside it is drawn.
    std::optional<glm::vec4> clip;
};

/// Valid for the frame it was built in: the pointers it holds are not kept across frames.
struct UiDrawList {
    /// Size of the canvas in canvas units; the renderer maps it onto the whole window.
    glm::vec2 canvasSize{1080.0f, 1920.0f};
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<UiDrawBatch> batches;
};

}  // namespace engine
