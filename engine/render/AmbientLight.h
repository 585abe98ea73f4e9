// The scene's ambient light as authored content: a component that sets the scene's `RenderSettings`.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

/// Sets the ambient colour of its scene's `RenderSettings` (added when missing) each time it is
/// enabled, so a scene template can carry its own ambient light. Disabling it leaves the colour as it
/// is; with several, the one enabled last wins.
class AmbientLight final : public Component {
public:
    /// Linear RGB added to every lit surface.
    glm::vec3 Color() const { return m_color; }
    /// Also applies it at once when the component is enabled.
    AmbientLight& SetColor(const glm::vec3& color);

    template <class V>
    void VisitFields(V& v) {
        v("m_color", m_color);
    }

    void OnEnabled() override;

private:
    void Apply();

    glm::vec3 m_color{0.4f, 0.42f, 0.48f};
};

}  // namespace engine
