/*
 * Builds a graphic's mesh in two stages: the subclass adds its triangles, then the object's active
 * vertex modifiers edit them.
 */
#include "engine/ui/Graphic.h"

#include <stdexcept>

#include "engine/core/SceneObject.h"
#include "engine/ui/IVertexModifier.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"

namespace engine {

RectTransform& Graphic::GetRectTransform() const {
    auto* rect = dynamic_cast<RectTransform*>(&GetTransform());
    if (!rect) {
        throw std::logic_error("The UI graphic on '" + GetObject().Name() + "' needs a RectTransform");
    }
    return *rect;
}

void Graphic::BuildMesh(UiMesh& mesh) const {
    // Gathered anew on each call, so enabling or disabling a modifier shows in the next mesh built
    // this way.
    std::vector<IVertexModifier*> modifiers;
    for (const auto& component : GetObject().Components()) {
        auto* modifier = dynamic_cast<IVertexModifier*>(component.get());
        if (modifier && component->IsActiveAndEnabled()) {
            modifiers.push_back(modifier);
        }
    }
    BuildMesh(mesh, modifiers);
}

void Graphic::BuildMesh(UiMesh& mesh, const std::vector<IVertexModifier*>& modifiers) const {
    // Cleared first, so a mesh object can be reused between graphics.
    mesh.Clear();
    mesh.SetTexture(nullptr, m_material.get());
    PopulateMesh(mesh);
    // Order matters: each modifier receives the mesh as the one before left it.
    for (IVertexModifier* modifier : modifiers) {
        modifier->ModifyMesh(mesh, *this);
    }
}

}  // namespace engine
