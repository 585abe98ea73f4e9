// Draws a sprite in the world as a quad in its object's XY plane.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/Texture.h"
#include "engine/render/RenderLists.h"

namespace engine {

/// A sprite in the world: a quad of (rect size / pixels per unit) world units in the object's local
/// XY plane, placed by the sprite's pivot, seen from both sides. Drawn with the transparent pass
/// ("Sprite" shader unless a material is set), tinted by `Color`.
class SpriteRenderer : public Component {
public:
    const Sprite& GetSprite() const { return m_sprite; }
    /// A sprite without a texture draws nothing.
    SpriteRenderer& SetSprite(Sprite sprite);
    /// Linear RGBA tint.
    glm::vec4 Color() const { return m_color; }
    SpriteRenderer& SetColor(const glm::vec4& color);
    bool FlipX() const { return m_flipX; }
    bool FlipY() const { return m_flipY; }
    SpriteRenderer& SetFlip(bool flipX, bool flipY);

    /// Null draws with the built-in "Sprite" material.
    const std::shared_ptr<Material>& SharedMaterial() const { return m_material; }
    SpriteRenderer& SetSharedMaterial(std::shared_ptr<Material> material);

    /// The quad in the object's local space: four corners from the bottom-left, counter-clockwise as
    /// seen from -Z, tinted; empty without a texture.
    void AppendQuad(std::vector<MeshVertex>& vertices, std::vector<std::uint32_t>& indices) const;

    /// Authored fields: `m_sprite` names a sprite image, `m_material` a material asset (none: the
    /// built-in "Sprite" material).
    template <class V>
    void VisitFields(V& v) {
        v("m_sprite", m_spriteField);
        v("m_color", m_color);
        v("m_flipX", m_flipX);
        v("m_flipY", m_flipY);
        v("m_material", m_materialField);
    }

    /// Enter and leave the scene's drawing lists.
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class RenderLists;
    RenderListSlot m_renderSlot;
    Sprite m_sprite;
    glm::vec4 m_color{1.0f};
    bool m_flipX = false;
    bool m_flipY = false;
    std::shared_ptr<Material> m_material;
    // Authored: binding them fills the sprite and the material.
    SpriteAssetField m_spriteField{m_sprite};
    MaterialAssetField m_materialField{m_material};
};

}  // namespace engine
