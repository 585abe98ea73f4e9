// The base of everything a canvas draws: colour, tint, material, raycast target and mesh building.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class IVertexModifier;
class Material;
class RectTransform;
class UiMesh;

/// A UI component that draws into its canvas's draw list. Its object's transform must be a
/// `RectTransform`. Each frame the canvas asks it for its mesh (`BuildMesh`), in tree order.
class Graphic : public Component {
public:
    /// Base colour, RGBA 0 to 1.
    glm::vec4 Color() const { return m_color; }
    Graphic& SetColor(const glm::vec4& color) {
        m_color = color;
        return *this;
    }
    /// Multiplier on top of the colour, driven by selectables' colour transitions.
    glm::vec4 Tint() const { return m_tint; }
    void SetTint(const glm::vec4& tint) { m_tint = tint; }
    /// Colour times tint: what the vertices carry before canvas-group alpha.
    glm::vec4 VertexColor() const { return m_color * m_tint; }

    /// Optional material; null draws with the default UI material. Shared because the asset cache and
    /// every graphic using it keep it alive.
    const std::shared_ptr<Material>& GetMaterial() const { return m_material; }
    Graphic& SetMaterial(std::shared_ptr<Material> material) {
        m_material = std::move(material);
        return *this;
    }

    /// Whether pointer hit-testing considers this graphic (and so whether it blocks what lies beneath).
    bool RaycastTarget() const { return m_raycastTarget; }
    Graphic& SetRaycastTarget(bool target) {
        m_raycastTarget = target;
        return *this;
    }

    RectTransform& GetRectTransform() const;

    /// Authored fields of every graphic; the material is set in code.
    template <class V>
    void VisitFields(V& v) {
        v("m_color", m_color);
        v("m_raycastTarget", m_raycastTarget);
    }

    /// Fills `mesh` with this graphic's triangles, then lets the object's vertex modifiers edit them.
    void BuildMesh(UiMesh& mesh) const;
    /// The same with the object's enabled vertex modifiers already gathered, in component order.
    void BuildMesh(UiMesh& mesh, const std::vector<IVertexModifier*>& modifiers) const;
    /// Whether a point in the graphic's local space counts as a hit (already inside the rect).
    virtual bool IsRaycastLocationValid(const glm::vec2& localPoint) const {
        (void)localPoint;
        return true;
    }

protected:
    /// Adds this graphic's own triangles to `mesh` (local space).
    virtual void PopulateMesh(UiMesh& mesh) const = 0;

private:
    glm::vec4 m_color{1.0f};
    glm::vec4 m_tint{1.0f};
    std::shared_ptr<Material> m_material;
    bool m_raycastTarget = true;
};

}  // namespace engine
