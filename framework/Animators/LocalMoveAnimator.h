// Moves a target's local position between a shown and a hidden point.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Transform.h"
#include "framework/Animators/BaseAnimator.h"

namespace Corvane {

/// Show moves `m_target` locally to `m_startPosition` (show duration and ease), hide to `m_endPosition`
/// (hide duration, show ease). The immediate operations set the local position of the animator's own
/// object, not of the target.
class LocalMoveAnimator : public BaseAnimator {
public:
    AnimatorElement& ShowImmediately(Action callback) override;
    /// Sets the hidden point, kills, calls the callback and kills again.
    AnimatorElement& HideImmediately(Action callback) override;
    void Kill() override;
    void ShowCallback(Action callback) override;
    void HideCallback(Action callback) override;

    LocalMoveAnimator& SetStartPosition(const glm::vec3& position) {
        m_startPosition = position;
        return *this;
    }
    LocalMoveAnimator& SetEndPosition(const glm::vec3& position) {
        m_endPosition = position;
        return *this;
    }
    /// The running move tween.
    engine::Tween& Tween() { return m_activeTween; }
    glm::vec3 StartPosition() const { return m_startPosition; }
    glm::vec3 EndPosition() const { return m_endPosition; }
    void SetTarget(engine::Transform& target) { m_target = engine::Ref<engine::Transform>(target); }

    template <class V>
    void VisitFields(V& v) {
        BaseAnimator::VisitFields(v);
        v("m_target", m_target);
        v("m_endPosition", m_endPosition);
        v("m_startPosition", m_startPosition);
        v("m_offset", m_offset);
    }

private:
    engine::Ref<engine::Transform> m_target;
    glm::vec3 m_endPosition{1.0f, 1.0f, 1.0f};
    glm::vec3 m_startPosition{1.0f, 1.0f, 1.0f};
    glm::vec3 m_offset{0.0f};  // authored, not used
    engine::Tween m_activeTween;
};

}  // namespace Corvane
