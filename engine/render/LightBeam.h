// The beam cone: a translucent cone of light along its object's forward, coloured along its length.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/base/Gradient.h"
#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/RenderLists.h"

namespace engine {

/// A cone of light whose apex sits at the object and which opens along its forward (+Z) over
/// `FallOffEnd` world units with a full opening of `SpotAngle` degrees. Its side is coloured by the
/// gradient from the apex (time 0) to the far end (time 1), alpha included (white fading from 0.6 to
/// 0 unless set), and drawn from both sides with the translucent "Beam" material unless another is
/// set. The cone's mesh is rebuilt when a
/// setting changes.
class LightBeam : public Component {
public:
    LightBeam();

    const Gradient& GetGradient() const { return m_gradient; }
    LightBeam& SetGradient(Gradient gradient);
    /// Full opening angle in degrees, clamped to [0, 179].
    float SpotAngle() const { return m_spotAngle; }
    LightBeam& SetSpotAngle(float degrees);
    /// Length of the cone in world units (not below 0).
    float FallOffEnd() const { return m_fallOffEnd; }
    LightBeam& SetFallOffEnd(float units);

    const std::shared_ptr<Material>& SharedMaterial() const { return m_material; }
    LightBeam& SetSharedMaterial(std::shared_ptr<Material> material);

    /// The cone in the object's local space, rebuilt first if a setting changed.
    const Mesh& GetMesh() const;

    /// Authored fields: `m_material` names a material asset (none: the built-in "Beam" material).
    template <class V>
    void VisitFields(V& v) {
        v("m_gradient", m_gradient);
        v("m_spotAngle", m_spotAngle);
        v("m_fallOffEnd", m_fallOffEnd);
        v("m_material", m_materialField);
    }
    /// Authored angles and lengths are clamped as the setters clamp them; the cone is rebuilt.
    void OnFieldsRead() {
        m_spotAngle = m_spotAngle < 0.0f ? 0.0f : (m_spotAngle > 179.0f ? 179.0f : m_spotAngle);
        m_fallOffEnd = m_fallOffEnd < 0.0f ? 0.0f : m_fallOffEnd;
        m_dirty = true;
    }

    /// Enter and leave the scene's drawing lists.
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class RenderLists;
    RenderListSlot m_renderSlot;
    void Rebuild() const;

    Gradient m_gradient;
    float m_spotAngle = 30.0f;
    float m_fallOffEnd = 3.0f;
    std::shared_ptr<Material> m_material;
    // Authored: binding it fills the material.
    MaterialAssetField m_materialField{m_material};
    // The mesh is a cache of the settings above, built when first drawn after a change.
    mutable Mesh m_mesh;
    mutable bool m_dirty = true;
};

}  // namespace engine
