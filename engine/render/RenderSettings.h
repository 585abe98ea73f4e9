// Scene-wide drawing settings: the ambient light.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/SceneSystem.h"

namespace engine {

/// Add it to a scene (`scene.AddSystem<RenderSettings>()`) to set the ambient light; a scene without
/// it draws with the defaults below.
class RenderSettings : public SceneSystem {
public:
    /// Linear RGB added to every lit surface, whichever way it faces.
    glm::vec3 AmbientColor() const { return m_ambient; }
    RenderSettings& SetAmbientColor(const glm::vec3& color) {
        m_ambient = color;
        return *this;
    }

private:
    glm::vec3 m_ambient{0.4f, 0.42f, 0.48f};
};

}  // namespace engine
