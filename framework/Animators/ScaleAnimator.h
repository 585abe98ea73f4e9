// Scales its own object's local scale between a shown and a hidden scale.
#pragma once

#include <glm/glm.hpp>

#include "framework/Animators/BaseAnimator.h"

namespace Corvane {

/// Show scales to `m_resultScale` (show duration and ease), hide to `m_startScale` (hide duration and ease).
class ScaleAnimator : public BaseAnimator {
public:
    AnimatorElement& ShowImmediately(Action callback) override;
    AnimatorElement& HideImmediately(Action callback) override;
    void Kill() override;
    void ShowCallback(Action callback) override;
    void HideCallback(Action callback) override;

    glm::vec3 StartScale() const { return m_startScale; }
    void SetStartScale(const glm::vec3& scale) { m_startScale = scale; }
    glm::vec3 ResultScale() const { return m_resultScale; }
    void SetResultScale(const glm::vec3& scale) { m_resultScale = scale; }

    template <class V>
    void VisitFields(V& v) {
        BaseAnimator::VisitFields(v);
        v("m_startScale", m_startScale);
        v("m_resultScale", m_resultScale);
    }

private:
    glm::vec3 m_startScale{0.0f};
    glm::vec3 m_resultScale{1.0f};
    engine::Tween m_tween;
};

}  // namespace Corvane
