// Sprite sheets.
#include "engine/render/SpriteSheet.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/render/ImageIO.h"

namespace engine {

// Scans in sheet order, so when two sprites share a name the earlier one is returned. The pointer
// aims into `sprites` and is good only while the sheet lives and that vector is left unchanged.
const Sprite* SpriteSheet::Find(std::string_view name) const {
    for (const Sprite& sprite : sprites) {
        if (sprite.name == name) {
            return &sprite;
        }
    }
    return nullptr;
}

SpriteSheet CutSpriteGrid(std::shared_ptr<Texture> texture, int cellWidth, int cellHeight,
                          std::string_view namePrefix, int count, float pixelsPerUnit) {
    // Comes first because the later error messages read the texture's name.
    if (!texture) {
        throw std::invalid_argument("sprite grid: no texture");
    }
    // Must precede the divisions below: a zero cell size would divide by zero.
    if (cellWidth <= 0 || cellHeight <= 0) {
        throw std::invalid_argument(fmt::format("sprite grid of '{}': cell size {}x{} must be positive",
                                                texture->Name(), cellWidth, cellHeight));
    }
    // Integer division leaves out partial cells: a 100 pixel wide texture with 32 pixel cells has
    // 3 columns, and the last 4 pixels belong to no sprite.
    const int columns = texture->Width() / cellWidth;
    const int rows = texture->Height() / cellHeight;
    if (columns == 0 || rows == 0) {
        throw std::invalid_argument(
            fmt::format("sprite grid of '{}': cell {}x{} is larger than the {}x{} texture", texture->Name(),
                        cellWidth, cellHeight, texture->Width(), texture->Height()));
    }
    const int available = columns * rows;
    // A negative count passes here, since at least one cell fits by now, and then selects every
    // cell. A count of 0 gives a sheet with a texture and no sprites.
    if (count > available) {
        throw std::invalid_argument(fmt::format("sprite grid of '{}': {} cells asked for, {} fit",
                                                texture->Name(), count, available));
    }
    SpriteSheet sheet;
    sheet.texture = texture;
    const int total = count < 0 ? available : count;
    for (int i = 0; i < total; ++i) {
        Sprite sprite;
        sprite.name = fmt::format("{}{}", namePrefix, i);
        sprite.texture = texture;
        // With 4 columns of 32x16 cells, index 6 is column 2 of row 1, so its rectangle is (64,
        // 16, 32, 16).
        sprite.rect = {static_cast<float>((i % columns) * cellWidth),
                       static_cast<float>((i / columns) * cellHeight), static_cast<float>(cellWidth),
                       static_cast<float>(cellHeight)};
        sprite.pixelsPerUnit = pixelsPerUnit;
        sheet.sprites.push_back(std::move(sprite));
    }
    return sheet;
}

SpriteSheet CutSpriteRects(std::shared_ptr<Texture> texture, const std::vector<SpriteRect>& rects,
                           float pixelsPerUnit) {
    if (!texture) {
        throw std::invalid_argument("sprite rectangles: no texture");
    }
    SpriteSheet sheet;
    sheet.texture = texture;
    const auto w = static_cast<float>(texture->Width());
    const auto h = static_cast<float>(texture->Height());
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const SpriteRect& r = rects[i];
        const glm::vec4& px = r.rect;
        // Touching the edge is allowed: x 96 plus width 32 fits a 128 pixel wide texture.
        if (px.z <= 0.0f || px.w <= 0.0f || px.x < 0.0f || px.y < 0.0f || px.x + px.z > w ||
            px.y + px.w > h) {
            throw std::invalid_argument(fmt::format(
                "sprite rectangle {} ('{}') of '{}': ({}, {}, {}, {}) is empty or outside the {}x{} texture",
                i, r.name, texture->Name(), px.x, px.y, px.z, px.w, w, h));
        }
        // Left plus right is held against the width, bottom plus top against the height. Borders
        // that exactly fill the rectangle pass and leave no middle.
        if (glm::any(glm::lessThan(r.border, glm::vec4(0.0f))) || r.border.x + r.border.z > px.z ||
            r.border.y + r.border.w > px.w) {
            throw std::invalid_argument(
                fmt::format("sprite rectangle {} ('{}') of '{}': borders do not fit inside it", i, r.name,
                            texture->Name()));
        }
        Sprite sprite;
        sprite.name = r.name;
        sprite.texture = texture;
        sprite.rect = r.rect;
        sprite.border = r.border;
        sprite.pivot = r.pivot;
        sprite.pixelsPerUnit = pixelsPerUnit;
        // A bad rectangle throws instead of being skipped, so sprite i always comes from
        // `rects[i]`.
        sheet.sprites.push_back(std::move(sprite));
    }
    return sheet;
}

SpriteSheet LoadSpriteSheetGrid(const std::string& path, int cellWidth, int cellHeight, int count,
                                float pixelsPerUnit) {
    // The empty prefix makes the sprite names plain indices: "0", "1" and so on.
    return CutSpriteGrid(LoadTexture(path), cellWidth, cellHeight, {}, count, pixelsPerUnit);
}

SpriteSheet LoadSpriteSheetRects(const std::string& path, const std::vector<SpriteRect>& rects,
                                 float pixelsPerUnit) {
    return CutSpriteRects(LoadTexture(path), rects, pixelsPerUnit);
}

}  // namespace engine
