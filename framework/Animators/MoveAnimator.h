// Moves its own object's world position between a shown and a hidden point.
#pragma once

#include <glm/glm.hpp>

#include "framework/Animators/BaseAnimator.h"

namespace Corvane {

/// Show moves to `m_startPosition`, hide to `m_endPosition`, both with the show duration and ease. A hide
/// during a show does not stop the show tween (both then drive the position).
class MoveAnimator : public BaseAnimator {
public:
    AnimatorElement& ShowImmediately(Action callback) override;
    /// Sets the hidden point, kills, calls the callback and kills again.
    AnimatorElement& HideImmediately(Action callback) override;
    /// Kills the delay and the move tween (never completing it) and sets `Hidden`.
    void Kill() override;
    void ShowCallback(Action callback) override;
    void HideCallback(Action callback) override;

    MoveAnimator& SetStartPosition(const glm::vec3& position) {
        m_startPosition = position;
        return *this;
    }
    MoveAnimator& SetEndPosition(const glm::vec3& position) {
        m_endPosition = position;
        return *this;
    }

    template <class V>
    void VisitFields(V& v) {
        BaseAnimator::VisitFields(v);
        v("m_endPosition", m_endPosition);
        v("m_startPosition", m_startPosition);
    }

private:
    glm::vec3 m_endPosition{1.0f, 1.0f, 1.0f};
    glm::vec3 m_startPosition{1.0f, 1.0f, 1.0f};
    engine::Tween m_activeTween;
};

}  // namespace Corvane
