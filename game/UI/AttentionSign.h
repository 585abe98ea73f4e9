// A world marker that bobs and turns to draw the eye.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace Quellar::Scripts {

/// When created, loops forever: a local jump back to its start position (power 2, one jump, 2 s,
/// bouncing at the end) joined with a full turn about the vertical axis (2 s). Destroying it kills the
/// loop.
class AttentionSign : public engine::Component {
public:
    void OnCreated() override;
    void OnDestroyed() override;

    const engine::Sequence& Loop() const { return m_loop; }

    template <class V>
    void VisitFields(V&) {}

private:
    glm::vec3 m_startLocalPosition{0.0f};
    engine::Sequence m_loop;
};

}  // namespace Quellar::Scripts
