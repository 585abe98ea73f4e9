// Jumps a canvas rect's anchored position between a shown and a hidden point.
#pragma once

#include <glm/glm.hpp>

#include "engine/ui/RectTransform.h"
#include "framework/Animators/BaseAnimator.h"

namespace Corvane {

/// Show jumps the anchored position to `m_startPosition`, hide to `m_endPosition`, both with the show
/// duration and ease, in `m_totalJumps` hops of `m_jumpPower` canvas units; x and y are used.
class RectJumpAnimator : public BaseAnimator {
public:
    AnimatorElement& ShowImmediately(Action callback) override;
    /// Sets the hidden point, kills, calls the callback and kills again.
    AnimatorElement& HideImmediately(Action callback) override;
    void Kill() override;
    void ShowCallback(Action callback) override;
    void HideCallback(Action callback) override;

    RectJumpAnimator& SetStartPosition(const glm::vec3& position) {
        m_startPosition = position;
        return *this;
    }
    RectJumpAnimator& SetEndPosition(const glm::vec3& position) {
        m_endPosition = position;
        return *this;
    }

    template <class V>
    void VisitFields(V& v) {
        BaseAnimator::VisitFields(v);
        v("m_rectTransform", m_rectTransform);
        v("m_endPosition", m_endPosition);
        v("m_startPosition", m_startPosition);
        v("m_jumpPower", m_jumpPower);
        v("m_totalJumps", m_totalJumps);
        v("m_snapping", m_snapping);
    }

private:
    void Jump(const glm::vec3& to, Action callback);
    void Place(const glm::vec3& at);

    engine::Ref<engine::RectTransform> m_rectTransform;
    glm::vec3 m_endPosition{0.0f};
    glm::vec3 m_startPosition{0.0f};
    float m_jumpPower = 1.0f;
    int m_totalJumps = 1;
    bool m_snapping = false;
    engine::Tween m_activeTween;
};

}  // namespace Corvane
