// Draws a mesh with its materials.
#include "engine/render/MeshRenderer.h"

namespace engine {

// Holds the mesh and materials of a renderer and reports changes to RenderLists, which it enters
// when enabled and leaves when disabled. Two parallel lists carry the state: the materials, and a
// flag per slot telling whether it holds a private copy. Setting shared materials clears the
// flags; asking for a writable material goes through OwnCopy, which fills the slot once.
MeshRenderer& MeshRenderer::SetMesh(std::shared_ptr<Mesh> mesh) {
    m_mesh = std::move(mesh);
    RenderLists::Changed(*this);
    return *this;
}

const std::shared_ptr<Material>& MeshRenderer::SharedMaterial() const {
    static const std::shared_ptr<Material> none;
    return m_materials.empty() ? none : m_materials.front();
}

MeshRenderer& MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    std::vector<std::shared_ptr<Material>> list;
    list.push_back(std::move(material));
    return SetSharedMaterials(std::move(list));
}

MeshRenderer& MeshRenderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    m_materials = std::move(materials);
    m_owned.assign(m_materials.size(), false);
    RenderLists::Changed(*this);
    return *this;
}

// Needs an index within the material list. An empty slot gets a default material named "Default
// (Instance)"; later calls return the same copy until shared materials are set again.
Material& MeshRenderer::OwnCopy(std::size_t index) {
    if (!m_owned[index]) {
        const std::shared_ptr<Material>& shared = m_materials[index];
        auto copy = shared ? std::make_shared<Material>(*shared) : std::make_shared<Material>();
        copy->SetName((shared ? shared->Name() : std::string("Default")) + " (Instance)");
        m_materials[index] = std::move(copy);
        m_owned[index] = true;
        RenderLists::Changed(*this);
    }
    return *m_materials[index];
}

Material& MeshRenderer::GetMaterial() {
    // An empty slot is added first so that OwnCopy has something to fill; GetMaterials adds none
    // and returns an empty list.
    if (m_materials.empty()) {
        m_materials.emplace_back();
        m_owned.push_back(false);
        RenderLists::Changed(*this);
    }
    return OwnCopy(0);
}

std::vector<Material*> MeshRenderer::GetMaterials() {
    std::vector<Material*> out;
    out.reserve(m_materials.size());
    for (std::size_t i = 0; i < m_materials.size(); ++i) {
        out.push_back(&OwnCopy(i));
    }
    return out;
}

void MeshRenderer::OnEnabled() {
    RenderLists::Enter(*this);
}

void MeshRenderer::OnDisabled() {
    RenderLists::Leave(*this);
}

}  // namespace engine
