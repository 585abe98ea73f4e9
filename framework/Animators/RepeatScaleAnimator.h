// Pulses its own object's local scale while shown.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/tween/TweenCore.h"
#include "framework/Animators/BaseAnimator.h"

namespace Corvane {

/// Show scales to `m_resultScale` looped `m_loops` times of `m_loopType` (endless by default, so the show
/// never reports); since a show first snaps to `m_startScale`, the pulse runs between the two. Hide kills
/// the pulse and scales to `m_hideScale`; the immediate hide sets `m_startScale`.
class RepeatScaleAnimator : public BaseAnimator {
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
    glm::vec3 HideScale() const { return m_hideScale; }
    void SetHideScale(const glm::vec3& scale) { m_hideScale = scale; }

    template <class V>
    void VisitFields(V& v) {
        BaseAnimator::VisitFields(v);
        v("m_startScale", m_startScale);
        v("m_resultScale", m_resultScale);
        v("m_hideScale", m_hideScale);
        v("m_loops", m_loops);
        v("m_loopType", m_loopType);
    }

private:
    glm::vec3 m_startScale{0.0f};
    glm::vec3 m_resultScale{1.0f};
    glm::vec3 m_hideScale{0.0f};
    int32_t m_loops = -1;
    engine::LoopType m_loopType = engine::LoopType::Yoyo;
    engine::Tween m_activeTween;
};

}  // namespace Corvane
