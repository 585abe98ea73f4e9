// CPU-side images, the textures the renderer uploads from them, and sprites cut out of textures.
#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

/// RGBA8 pixels, rows from the top row down.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

/// An image the renderer draws from. The renderer uploads it on first use and again whenever
/// `Version()` has moved on since its last upload; headless runs never upload.
class Texture {
public:
    explicit Texture(Image image, std::string name = {})
        : m_image(std::move(image)), m_name(std::move(name)) {}

    const Image& GetImage() const { return m_image; }
    /// Gives write access to the pixels and marks the texture for a new upload.
    Image& EditImage() {
        ++m_version;
        return m_image;
    }
    std::uint64_t Version() const { return m_version; }
    int Width() const { return m_image.width; }
    int Height() const { return m_image.height; }
    const std::string& Name() const { return m_name; }
    /// Unique for the life of the process; the OpenGL renderer keys its uploads on it (with
    /// `Version()`), so a texture freed and another made at the same address never mix.
    std::uint64_t Id() const { return m_id; }

    /// The renderer's own handle for this texture (0 until uploaded); only the renderer touches it.
    std::uint32_t rendererHandle = 0;
    std::uint64_t rendererVersion = 0;

private:
    Image m_image;
    std::string m_name;
    std::uint64_t m_version = 1;
    std::uint64_t m_id = NextId();

    static std::uint64_t NextId() {
        static std::atomic<std::uint64_t> next{1};
        return next.fetch_add(1, std::memory_order_relaxed);
    }
};

/// A rectangle of a texture drawn as one picture: in the UI (simple, sliced, filled) or in the world.
struct Sprite {
    std::string name;
    /// Shared because the asset cache, every image showing it and the sheet it was cut from all keep
    /// the texture alive; whichever lets go last frees it.
    std::shared_ptr<Texture> texture;
    /// Pixel rectangle in the texture: x, y from the top-left corner, width, height.
    glm::vec4 rect{0.0f};
    /// Nine-slice borders in pixels: left, bottom, right, top.
    glm::vec4 border{0.0f};
    /// Pivot in the rectangle, (0, 0) bottom-left to (1, 1) top-right.
    glm::vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
};

/// Texture coordinates (`UiVertex::uv`, `MeshVertex::uv`) address the image as it is stored: (0, 0)
/// is the top-left corner of its first row, (1, 1) the bottom-right corner of its last row, so a
/// pixel (x, y) of a W x H image sits at (x / W, y / H).
///
/// The texture coordinates of the sprite's bottom-left corner (x, y of the result) and top-right
/// corner (z, w). Without a texture, those of the whole texture: (0, 1) and (1, 0).
inline glm::vec4 SpriteUvRect(const Sprite& sprite) {
    if (!sprite.texture || sprite.texture->Width() <= 0 || sprite.texture->Height() <= 0) {
        return {0.0f, 1.0f, 1.0f, 0.0f};
    }
    const float w = static_cast<float>(sprite.texture->Width());
    const float h = static_cast<float>(sprite.texture->Height());
    const glm::vec4& r = sprite.rect;
    return {r.x / w, (r.y + r.w) / h, (r.x + r.z) / w, r.y / h};
}

}  // namespace engine
