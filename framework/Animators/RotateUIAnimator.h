// Turns its own canvas transform's local rotation between a shown and a hidden angle.
#pragma once

#include <glm/glm.hpp>

#include "framework/Animators/BaseUIAnimator.h"

namespace Corvane {

/// Show turns the shortest way to `m_resultRotation`, hide to `m_startRotation` (Euler degrees), each with
/// its own duration and ease.
class RotateUIAnimator : public BaseUIAnimator {
public:
    void ShowImmediately(Action callback) override;
    void HideImmediately(Action callback) override;
    void ShowCallback(Action callback) override;
    void HideCallback(Action callback) override;

    template <class V>
    void VisitFields(V& v) {
        BaseUIAnimator::VisitFields(v);
        v("m_startRotation", m_startRotation);
        v("m_resultRotation", m_resultRotation);
    }

private:
    glm::vec3 m_startRotation{0.0f};
    glm::vec3 m_resultRotation{0.0f};
};

}  // namespace Corvane
