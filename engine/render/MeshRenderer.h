// Draws a mesh with one material per sub-mesh, on its object's layer.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/RenderLists.h"

namespace engine {

/// Draws its mesh at its object's transform for every camera whose culling mask holds the object's
/// layer. Material i draws sub-mesh i (the whole mesh when it has no sub-meshes); with no material it
/// draws white "Lit".
///
/// Meshes and materials are shared: the asset cache and every renderer showing one hold it. Reading
/// `SharedMaterial` changes nothing; `GetMaterial` and `GetMaterials` give this renderer its own
/// copies the first time they are called (named "<name> (Instance)"), so writing a property there
/// changes this object only. Setting shared materials again drops the copies.
class MeshRenderer : public Component {
public:
    const std::shared_ptr<Mesh>& GetMesh() const { return m_mesh; }
    MeshRenderer& SetMesh(std::shared_ptr<Mesh> mesh);

    /// The first material as set, without making a copy; null when there is none.
    const std::shared_ptr<Material>& SharedMaterial() const;
    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return m_materials; }
    /// Replaces every material with this one.
    MeshRenderer& SetSharedMaterial(std::shared_ptr<Material> material);
    MeshRenderer& SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

    /// This renderer's own copy of the first material (a white "Lit" one when it had none).
    Material& GetMaterial();
    /// This renderer's own copies of every material, in order.
    std::vector<Material*> GetMaterials();
    /// True once material `index` is this renderer's own copy.
    bool OwnsMaterial(std::size_t index) const { return index < m_owned.size() && m_owned[index]; }

    /// Authored fields: `m_mesh` names a mesh asset, `m_material` a material asset that becomes the one
    /// shared material (as `SetSharedMaterial` sets it).
    template <class V>
    void VisitFields(V& v) {
        v("m_mesh", m_meshField);
        v("m_material", m_materialField);
    }

    /// Enter and leave the scene's drawing lists.
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class RenderLists;
    RenderListSlot m_renderSlot;
    Material& OwnCopy(std::size_t index);

    std::shared_ptr<Mesh> m_mesh;
    std::vector<std::shared_ptr<Material>> m_materials;
    std::vector<bool> m_owned;
    // Authored: binding them fills the mesh and the shared material.
    MeshAssetField m_meshField{[this](std::shared_ptr<Mesh> mesh) { SetMesh(std::move(mesh)); }};
    MaterialAssetField m_materialField{
        [this](std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }};
};

}  // namespace engine
