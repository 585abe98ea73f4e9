// Draws a sprite in the world.
#include "engine/render/SpriteRenderer.h"

#include <utility>

namespace engine {

// Stores a sprite with its tint, flips and material, and builds its quad on request. AppendQuad
// reads the current state on each call, so the setters need not notify the drawing lists, which
// the enable and disable hooks enter and leave.
SpriteRenderer& SpriteRenderer::SetSprite(Sprite sprite) {
    m_sprite = std::move(sprite);
    return *this;
}

SpriteRenderer& SpriteRenderer::SetColor(const glm::vec4& color) {
    m_color = color;
    return *this;
}

SpriteRenderer& SpriteRenderer::SetFlip(bool flipX, bool flipY) {
    m_flipX = flipX;
    m_flipY = flipY;
    return *this;
}

SpriteRenderer& SpriteRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    m_material = std::move(material);
    return *this;
}

void SpriteRenderer::AppendQuad(std::vector<MeshVertex>& vertices,
                                std::vector<std::uint32_t>& indices) const {
    if (!m_sprite.texture) {
        return;
    }
    // A zero or negative scale falls back to 100, avoiding a division by zero.
    const float ppu = m_sprite.pixelsPerUnit > 0.0f ? m_sprite.pixelsPerUnit : 100.0f;
    const glm::vec2 size = glm::vec2(m_sprite.rect.z, m_sprite.rect.w) / ppu;
    // The pivot is a fraction of the size: 200 by 100 pixels at 100 per unit with pivot (0.5, 0.5)
    // spans -1 to 1 and -0.5 to 0.5.
    const glm::vec2 low = -m_sprite.pivot * size;
    const glm::vec2 high = low + size;
    glm::vec4 uv = SpriteUvRect(m_sprite);
    if (m_flipX) {
        // Swapping texture edges mirrors the image without changing the winding.
        std::swap(uv.x, uv.z);
    }
    if (m_flipY) {
        std::swap(uv.y, uv.w);
    }
    const glm::vec3 normal(0.0f, 0.0f, -1.0f);
    // Offsetting the indices lets several quads share the buffers.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.push_back({{low.x, low.y, 0.0f}, normal, {uv.x, uv.y}, m_color});
    vertices.push_back({{high.x, low.y, 0.0f}, normal, {uv.z, uv.y}, m_color});
    vertices.push_back({{high.x, high.y, 0.0f}, normal, {uv.z, uv.w}, m_color});
    vertices.push_back({{low.x, high.y, 0.0f}, normal, {uv.x, uv.w}, m_color});
    for (std::uint32_t i : {0u, 2u, 1u, 0u, 3u, 2u}) {
        indices.push_back(base + i);
    }
}

void SpriteRenderer::OnEnabled() {
    RenderLists::Enter(*this);
}

void SpriteRenderer::OnDisabled() {
    RenderLists::Leave(*this);
}

}  // namespace engine
