// Sprite sheets: one texture cut into sprites by a grid or by a list of rectangles.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Texture.h"

namespace engine {

/// Sprites cut from one texture, in sheet order (the index an inline `<sprite index=N>` names).
struct SpriteSheet {
    std::shared_ptr<Texture> texture;
    std::vector<Sprite> sprites;

    /// The first sprite of that name, or null.
    const Sprite* Find(std::string_view name) const;
};

/// One sprite of a rectangle list.
struct SpriteRect {
    std::string name;
    /// Pixels: x, y from the top-left corner, width, height.
    glm::vec4 rect{0.0f};
    /// Nine-slice borders in pixels: left, bottom, right, top.
    glm::vec4 border{0.0f};
    glm::vec2 pivot{0.5f, 0.5f};
};

/// Cuts `texture` into cells of `cellWidth` x `cellHeight` pixels, row by row from the top-left,
/// named "<namePrefix><index>"; cells that would run past the right or bottom edge are left out.
/// `count` (when not negative) keeps only the first `count` cells. Throws `std::invalid_argument`
/// for a cell size that is not positive, a cell larger than the texture, or more cells asked for
/// than fit.
SpriteSheet CutSpriteGrid(std::shared_ptr<Texture> texture, int cellWidth, int cellHeight,
                          std::string_view namePrefix = {}, int count = -1, float pixelsPerUnit = 100.0f);
/// One sprite per rectangle, in list order. Throws `std::invalid_argument` naming the rectangle when
/// one is empty or reaches outside the texture, or when its borders overlap.
SpriteSheet CutSpriteRects(std::shared_ptr<Texture> texture, const std::vector<SpriteRect>& rects,
                           float pixelsPerUnit = 100.0f);

/// `LoadTexture(path)` cut by a grid; throws `ImageError` or `std::invalid_argument` naming the path.
SpriteSheet LoadSpriteSheetGrid(const std::string& path, int cellWidth, int cellHeight, int count = -1,
                                float pixelsPerUnit = 100.0f);
/// `LoadTexture(path)` cut by rectangles; throws `ImageError` or `std::invalid_argument` naming the path.
SpriteSheet LoadSpriteSheetRects(const std::string& path, const std::vector<SpriteRect>& rects,
                                 float pixelsPerUnit = 100.0f);

}  // namespace engine
