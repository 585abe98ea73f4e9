// Moves a canvas rect's anchored position between a shown and a hidden point, keeping the tween.
#pragma once

#include <glm/glm.hpp>

#include "engine/ui/RectTransform.h"
#include "framework/Animators/BaseAnimator.h"

namespace Corvane {

/// Show moves the anchored position to `m_resultPosition` (show duration and ease), hide to
/// `m_startPosition` (hide duration and ease); x and y are used. Both tweens are kept, and `Kill` stops them.
class RectMoveAnimator : public BaseAnimator {
public:
    AnimatorElement& ShowImmediately(Action callback) override;
    AnimatorElement& HideImmediately(Action callback) override;
    void Kill() override;
    void ShowCallback(Action callback) override;
    void HideCallback(Action callback) override;

    RectMoveAnimator& SetStartPosition(const glm::vec3& position) {
        m_startPosition = position;
        return *this;
    }
    /// Sets the shown position, `m_resultPosition`.
    RectMoveAnimator& SetEndPosition(const glm::vec3& position) {
        m_resultPosition = position;
        return *this;
    }
    engine::Tween& Tween() { return m_activeTween; }
    engine::RectTransform* RectTransform() const { return m_rectTransform.Get(); }
    void SetRectTransform(engine::RectTransform& rect) {
        m_rectTransform = engine::Ref<engine::RectTransform>(rect);
    }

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
    engine::Tween m_activeTween;
};

}  // namespace Corvane
