// The sun.
#include "engine/render/Light.h"

#include "engine/core/Transform.h"

namespace engine {

// Stores the light's settings, reads its direction from the object's transform at each call, and
// enters or leaves the drawing lists as the light is enabled or disabled.
Light& Light::SetColor(const glm::vec3& color) {
    m_color = color;
    return *this;
}

Light& Light::SetIntensity(float intensity) {
    m_intensity = intensity < 0.0f ? 0.0f : intensity;
    return *this;
}

glm::vec3 Light::Direction() const {
    return GetTransform().Forward();
}

void Light::OnEnabled() {
    RenderLists::Enter(*this);
}

void Light::OnDisabled() {
    RenderLists::Leave(*this);
}

}  // namespace engine
