// A vertex modifier that draws a soft, offset shadow of its graphic beneath it.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/IVertexModifier.h"

namespace engine {

/// Copies the graphic's triangles, offset by `EffectDistance` (local units) and in `EffectColor`, and
/// draws them first. With a softness above 0 the shadow is four copies spread `Softness` apart, each
/// with a quarter of the alpha, which blurs its edge. The graphic's own alpha multiplies the shadow's.
class SoftShadow : public Component, public IVertexModifier {
public:
    glm::vec2 EffectDistance() const { return m_distance; }
    SoftShadow& SetEffectDistance(const glm::vec2& distance) {
        m_distance = distance;
        return *this;
    }
    glm::vec4 EffectColor() const { return m_color; }
    SoftShadow& SetEffectColor(const glm::vec4& color) {
        m_color = color;
        return *this;
    }
    float Softness() const { return m_softness; }
    SoftShadow& SetSoftness(float softness) {
        m_softness = softness < 0 ? 0 : softness;
        return *this;
    }

    void ModifyMesh(UiMesh& mesh, const Graphic& graphic) override;

    template <class V>
    void VisitFields(V& v) {
        v("m_effectDistance", m_distance);
        v("m_effectColor", m_color);
        v("m_softness", m_softness);
    }
    /// An authored softness is kept at 0 or more, as `SetSoftness` keeps it.
    void OnFieldsRead() { SetSoftness(m_softness); }

private:
    glm::vec2 m_distance{4.0f, -4.0f};
    glm::vec4 m_color{0.0f, 0.0f, 0.0f, 0.5f};
    float m_softness = 2.0f;
};

}  // namespace engine
