// Moves a canvas rect's anchored position between a shown and a hidden point.
#pragma once

#include <glm/glm.hpp>

#include "engine/ui/RectTransform.h"
#include "framework/Animators/BaseAnimator.h"

namespace Corvane {

/// Show moves the anchored position to `m_resultPosition` (show duration and ease), hide to
/// `m_startPosition` (hide duration and ease); x and y are used. The tweens are not kept, so `Kill` leaves
/// them running.
class MoveRectAnimator : public BaseAnimator {
public:
    AnimatorElement& ShowImmediately(Action callback) override;
    AnimatorElement& HideImmediately(Action callback) override;
    void ShowCallback(Action callback) override;
    void HideCallback(Action callback) override;

    engine::RectTransform* Target() const { return m_rectTransform.Get(); }
    void SetTarget(engine::RectTransform& rect) {
        m_rectTransform = engine::Ref<engine::RectTransform>(rect);
    }
    glm::vec3 StartPosition() const { return m_startPosition; }
    void SetStartPosition(const glm::vec3& position) { m_startPosition = position; }
    glm::vec3 ResultPosition() const { return m_resultPosition; }
    void SetResultPosition(const glm::vec3& position) { m_resultPosition = position; }

    template <class V>
    void VisitFields(V& v) {
        BaseAnimator::VisitFields(v);
        v("m_rectTransform", m_rectTransform);
        v("m_startPosition", m_startPosition);
        v("m_resultPosition", m_resultPosition);
    }

private:
    engine::Ref<engine::RectTransform> m_rectTransform;
    glm::vec3 m_startPosition{0.0f};
    glm::vec3 m_resultPosition{0.0f};
};

}  // namespace Corvane
