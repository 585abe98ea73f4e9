// Turns its own object round and round while shown.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/tween/TweenCore.h"
#include "engine/tween/Tweens.h"
#include "framework/Animators/BaseAnimator.h"

namespace Corvane {

/// Show starts a sequence that turns the world rotation to `m_resultRotation` (show duration and ease, in
/// `m_rotateMode`), waits `m_showDelay` once more before it starts, and loops `m_loops` times of
/// `m_loopType` (endless by default); the show reports at once. Hide kills it and reports.
class RepeatRotateAnimator : public BaseAnimator {
public:
    AnimatorElement& ShowImmediately(Action callback) override;
    AnimatorElement& HideImmediately(Action callback) override;
    void Kill() override;
    void ShowCallback(Action callback) override;
    void HideCallback(Action callback) override;

    template <class V>
    void VisitFields(V& v) {
        BaseAnimator::VisitFields(v);
        v("m_startRotation", m_startRotation);
        v("m_resultRotation", m_resultRotation);
        v("m_rotateMode", m_rotateMode);
        v("m_loops", m_loops);
        v("m_loopType", m_loopType);
    }

private:
    glm::vec3 m_startRotation{0.0f};
    glm::vec3 m_resultRotation{1.0f, 1.0f, 1.0f};
    engine::RotateMode m_rotateMode = engine::RotateMode::FastBeyond360;
    int32_t m_loops = -1;
    engine::LoopType m_loopType = engine::LoopType::Yoyo;
    engine::Tween m_activeTween;
    engine::Sequence m_rotateSequence;
};

}  // namespace Corvane
