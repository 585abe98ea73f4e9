// Scales its own transform between a shown and a hidden scale.
#pragma once

#include <glm/glm.hpp>

#include "framework/Animators/BaseUIAnimator.h"

namespace Corvane {

/// Show scales to `m_resultScale`, hide to `m_startScale`, each with its own duration and ease. The
/// immediate show kills the transform's tweens, sets the shown scale and does not call its callback; the
/// immediate hide kills them, sets the hidden scale and calls it.
class ScaleUIAnimator : public BaseUIAnimator {
public:
    void ShowImmediately(Action callback) override;
    void HideImmediately(Action callback) override;
    void ShowCallback(Action callback) override;
    void HideCallback(Action callback) override;

    template <class V>
    void VisitFields(V& v) {
        BaseUIAnimator::VisitFields(v);
        v("m_startScale", m_startScale);
        v("m_resultScale", m_resultScale);
    }

private:
    glm::vec3 m_startScale{0.0f};
    glm::vec3 m_resultScale{1.0f};
};

}  // namespace Corvane
