// The authored ambient light.
#include "engine/render/AmbientLight.h"

#include "engine/core/Scene.h"
#include "engine/render/RenderSettings.h"

namespace engine {

AmbientLight& AmbientLight::SetColor(const glm::vec3& color) {
    m_color = color;
    // While disabled, the new colour is just stored, and `OnEnabled` applies it later.
    if (IsActiveAndEnabled()) {
        Apply();
    }
    return *this;
}

void AmbientLight::OnEnabled() {
    Apply();
}

void AmbientLight::Apply() {
    Scene& scene = GetScene();
    RenderSettings* settings = scene.GetSystem<RenderSettings>();
    // Null means the scene has no settings yet; later calls find the system added here and
    // overwrite its colour.
    if (!settings) {
        settings = &scene.AddSystem<RenderSettings>();
    }
    settings->SetAmbientColor(m_color);
}

}  // namespace engine
