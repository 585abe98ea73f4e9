// The drawing's asset kinds (meshes, materials) and the fields components name them and sprites with.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetField.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine {

/// A mesh under the content root: a built-in primitive (`"$kind": "mesh"`) or a composed model file
/// (".model"). Shared and read-only: copy it before editing (`std::make_shared<Mesh>(*GetMesh())`).
class MeshAsset final : public Asset {
public:
    explicit MeshAsset(std::shared_ptr<Mesh> mesh) : m_mesh(std::move(mesh)) {}

    /// Shared with every renderer drawing it (and, for a plain primitive, with `SharedPrimitive`).
    const std::shared_ptr<Mesh>& GetMesh() const { return m_mesh; }

private:
    std::shared_ptr<Mesh> m_mesh;
};

/// A material under the content root (`"$kind": "material"`), named after its address. Shared and
/// read-only: a renderer that changes a property works on its own copy (`MeshRenderer::GetMaterial`).
class MaterialAsset final : public Asset {
public:
    explicit MaterialAsset(std::shared_ptr<Material> material) : m_material(std::move(material)) {}

    /// Shared with every renderer drawing with it.
    const std::shared_ptr<Material>& GetMaterial() const { return m_material; }

private:
    std::shared_ptr<Material> m_material;
};

/// A mesh field: the address of a `MeshAsset`. Binding puts the shared mesh into the component's mesh.
class MeshAssetField final : public AssetField {
public:
    explicit MeshAssetField(std::shared_ptr<Mesh>& target) : m_target(&target) {}

    /// Binds a `MeshAsset`; false, and nothing changes, for anything else.
    bool Bind(Asset& asset);
    static const std::string& TargetTypeName();

private:
    std::shared_ptr<Mesh>* m_target;
};

/// A material field: the address of a `MaterialAsset`. Binding hands the shared material to the
/// component, either into a member or through a setter (a mesh renderer drops its own copies then).
class MaterialAssetField final : public AssetField {
public:
    using Apply = std::function<void(std::shared_ptr<Material>)>;

    explicit MaterialAssetField(std::shared_ptr<Material>& target)
        : m_apply([&target](std::shared_ptr<Material> material) { target = std::move(material); }) {}
    explicit MaterialAssetField(Apply apply) : m_apply(std::move(apply)) {}

    /// Binds a `MaterialAsset`; false, and nothing changes, for anything else.
    bool Bind(Asset& asset);
    static const std::string& TargetTypeName();

private:
    Apply m_apply;
};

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
