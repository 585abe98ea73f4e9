// Moves its own canvas rect's anchored position between a shown and a hidden point.
#pragma once

#include <glm/glm.hpp>

#include "engine/ui/RectTransform.h"
#include "framework/Animators/BaseUIAnimator.h"

namespace Corvane {

/// Show moves the anchored position to `m_resultPosition`, hide to `m_startPosition` (x and y used), each
/// with its own duration and ease. It does nothing on an object without a rect transform.
class MoveUIAnimator : public BaseUIAnimator {
public:
    void ShowImmediately(Action callback) override;
    void HideImmediately(Action callback) override;
    void ShowCallback(Action callback) override;
    void HideCallback(Action callback) override;

    template <class V>
    void VisitFields(V& v) {
        BaseUIAnimator::VisitFields(v);
        v("m_startPosition", m_startPosition);
        v("m_resultPosition", m_resultPosition);
    }

private:
    engine::RectTransform* Rect() const { return dynamic_cast<engine::RectTransform*>(&GetTransform()); }
    void MoveTo(const glm::vec3& to, float duration, engine::Ease ease, Action callback);
    void Place(const glm::vec3& at);

    glm::vec3 m_startPosition{0.0f};
    glm::vec3 m_resultPosition{0.0f};
};

}  // namespace Corvane
