// Changes a canvas rect's size between a shown and a hidden size.
#pragma once

#include <glm/glm.hpp>

#include "engine/ui/RectTransform.h"
#include "framework/Animators/BaseAnimator.h"

namespace Corvane {

/// Show tweens the size to `m_resultSize` (show duration and ease), hide to `m_startSize` (show duration,
/// hide ease).
class RectSizeDeltaAnimator : public BaseAnimator {
public:
    AnimatorElement& ShowImmediately(Action callback) override;
    AnimatorElement& HideImmediately(Action callback) override;
    void ShowCallback(Action callback) override;
    void HideCallback(Action callback) override;

    glm::vec2 StartSize() const { return m_startSize; }
    glm::vec2 ResultSize() const { return m_resultSize; }
    virtual void SetStartSize(const glm::vec2& size) { m_startSize = size; }
    virtual void SetResultSize(const glm::vec2& size) { m_resultSize = size; }
    void SetSize(const glm::vec2& start, const glm::vec2& result) {
        SetStartSize(start);
        SetResultSize(result);
    }
    void SetRectTransform(engine::RectTransform& rect) {
        m_rectTransform = engine::Ref<engine::RectTransform>(rect);
    }

    template <class V>
    void VisitFields(V& v) {
        BaseAnimator::VisitFields(v);
        v("m_rectTransform", m_rectTransform);
        v("m_startSize", m_startSize);
        v("m_resultSize", m_resultSize);
    }

private:
    engine::Ref<engine::RectTransform> m_rectTransform;
    glm::vec2 m_startSize{0.0f};
    glm::vec2 m_resultSize{0.0f};
};

}  // namespace Corvane
