// Scales a scene object between a stopped and a played scale.
#pragma once

#include <glm/glm.hpp>

#include "framework/ObjectAnimators/BaseObjectAnimator.h"

namespace Corvane {

/// Play scales to `m_resultScale` (show duration and ease), stop to `m_startScale` (hide duration and ease).
/// `CompleteImmediately` sets the played scale and does not call its callback; `StopImmediately` sets the
/// stopped scale and calls it.
class ScaleObjectAnimator : public BaseObjectAnimator {
public:
    ObjectAnimator& CompleteImmediately(Action callback) override;
    ObjectAnimator& StopImmediately(Action callback) override;
    void ShowCallback(Action callback) override;
    void HideCallback(Action callback) override;

    template <class V>
    void VisitFields(V& v) {
        BaseObjectAnimator::VisitFields(v);
        v("m_startScale", m_startScale);
        v("m_resultScale", m_resultScale);
    }

private:
    glm::vec3 m_startScale{0.0f};
    glm::vec3 m_resultScale{1.0f};
};

}  // namespace Corvane
