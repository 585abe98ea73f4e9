// Turns its own object's local rotation between a shown and a hidden angle.
#pragma once

#include <glm/glm.hpp>

#include "framework/Animators/BaseAnimator.h"

namespace Corvane {

/// Show turns to `m_resultRotation`, hide to `m_startRotation` (Euler degrees, blended angle by angle so
/// 360 is a full turn), each with its own duration and ease. The tweens are not kept, so `Kill` leaves them.
class RotateAnimator : public BaseAnimator {
public:
    AnimatorElement& ShowImmediately(Action callback) override;
    AnimatorElement& HideImmediately(Action callback) override;
    void ShowCallback(Action callback) override;
    void HideCallback(Action callback) override;

    glm::vec3 StartRotation() const { return m_startRotation; }
    glm::vec3 ResultRotation() const { return m_resultRotation; }

    template <class V>
    void VisitFields(V& v) {
        BaseAnimator::VisitFields(v);
        v("m_startRotation", m_startRotation);
        v("m_resultRotation", m_resultRotation);
    }

private:
    glm::vec3 m_startRotation{0.0f};
    glm::vec3 m_resultRotation{0.0f};
};

}  // namespace Corvane
