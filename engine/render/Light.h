// The sun: a directional light shining along its object's forward.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/RenderLists.h"

namespace engine {

/// A directional light. The renderer lights the scene with the first enabled one in scene order.
class Light : public Component {
public:
    /// Linear RGB.
    glm::vec3 Color() const { return m_color; }
    Light& SetColor(const glm::vec3& color);
    float Intensity() const { return m_intensity; }
    /// Negative values are taken as 0.
    Light& SetIntensity(float intensity);
    /// The unit direction the light travels in: its object's forward.
    glm::vec3 Direction() const;

    /// Authored fields.
    template <class V>
    void VisitFields(V& v) {
        v("m_color", m_color);
        v("m_intensity", m_intensity);
    }
    /// An authored negative intensity is taken as 0, as `SetIntensity` takes it.
    void OnFieldsRead() { SetIntensity(m_intensity); }

    /// Enter and leave the scene's drawing lists.
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class RenderLists;
    RenderListSlot m_renderSlot;
    glm::vec3 m_color{1.0f, 0.96f, 0.9f};
    float m_intensity = 1.0f;
};

}  // namespace engine
