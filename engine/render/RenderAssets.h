// The drawing's asset kinds (meshes, materials, sprite images and sheets) and the fields components name them
// and sprites with.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/data/Asset.h"
#include "engine/assets/AssetField.h"
#include "engine/base/Object.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SharedAsset.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/Texture.h"

namespace engine {

/// A mesh under the content root: a built-in primitive (`"$kind": "mesh"`) or a composed model file
/// (".model"). Shared and read-only: copy it before editing (`std::make_shared<Mesh>(*GetMesh())`); a
/// plain primitive is the one `SharedPrimitive` hands out.
class MeshAsset final : public SharedAsset<Mesh> {
public:
    using SharedAsset::SharedAsset;
    const std::shared_ptr<Mesh>& GetMesh() const { return Get(); }
};

/// A material under the content root (`"$kind": "material"`), named after its address. Shared and
/// read-only: a renderer that changes a property works on its own copy (`MeshRenderer::GetMaterial`).
class MaterialAsset final : public SharedAsset<Material> {
public:
    using SharedAsset::SharedAsset;
    const std::shared_ptr<Material>& GetMaterial() const { return Get(); }
};

/// A PNG image under the content root as one sprite showing the whole image, named after its file,
/// pivot in the centre, no borders, 100 pixels per unit.
class SpriteAsset final : public Asset {
public:
    explicit SpriteAsset(Sprite sprite) : m_sprite(std::move(sprite)) {}

    const Sprite& GetSprite() const { return m_sprite; }

private:
    Sprite m_sprite;
};

/// Sprites cut from one image by a `"$kind": "spritesheet"` file, in sheet order (the order a text's
/// `<sprite index=N>` counts in).
class SpriteSheetAsset final : public Asset {
public:
    explicit SpriteSheetAsset(SpriteSheet sheet)
        : m_texture(std::move(sheet.texture)),
          m_sprites(std::make_shared<const std::vector<Sprite>>(std::move(sheet.sprites))) {}

    const std::shared_ptr<Texture>& GetTexture() const { return m_texture; }
    /// Shared: every text showing inline sprites from the sheet keeps the list.
    const std::shared_ptr<const std::vector<Sprite>>& Sprites() const { return m_sprites; }
    /// The first sprite named `name`, or null.
    const Sprite* Find(std::string_view name) const;

private:
    std::shared_ptr<Texture> m_texture;
    std::shared_ptr<const std::vector<Sprite>> m_sprites;
};

/// A mesh field: the address of a `MeshAsset`.
using MeshAssetField = SharedAssetField<MeshAsset>;
/// A material field: the address of a `MaterialAsset` (a mesh renderer takes it through its setter,
/// which drops its own copies).
using MaterialAssetField = SharedAssetField<MaterialAsset>;

/// A world sprite field: the address of a sprite image (the UI's `SpriteAsset`, one sprite showing a
/// whole PNG). Binding copies the sprite into the component's sprite.
class SpriteAssetField final : public AssetField {
public:
    explicit SpriteAssetField(Sprite& target) : m_target(&target) {}

    /// Binds a `SpriteAsset`; false, and nothing changes, for anything else.
    bool Bind(Asset& asset);
    static const std::string& TargetTypeName();

private:
    Sprite* m_target;
};

}  // namespace engine
