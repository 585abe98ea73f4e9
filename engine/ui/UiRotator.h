// Turns its object continuously: the rotation effect of UI icons.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

/// Each frame turns the local rotation by `RotationVector` degrees per second (Euler, applied in the
/// object's own axes), in scaled time unless `Unscaled`.
class UiRotator : public Component {
public:
    glm::vec3 RotationVector() const { return m_rotation; }
    UiRotator& SetRotationVector(const glm::vec3& degreesPerSecond) {
        m_rotation = degreesPerSecond;
        return *this;
    }
    bool Unscaled() const { return m_unscaled; }
    UiRotator& SetUnscaled(bool unscaled) {
        m_unscaled = unscaled;
        return *this;
    }

    void OnUpdate() override;

    template <class V>
    void VisitFields(V& v) {
        v("m_rotationVector", m_rotation);
        v("m_unscaled", m_unscaled);
    }

private:
    glm::vec3 m_rotation{0.0f, 0.0f, 0.0f};
    bool m_unscaled = false;
};

}  // namespace engine
