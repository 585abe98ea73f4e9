// Shakes its own object's rotation when shown.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/tween/TweenCore.h"
#include "engine/tween/Tweens.h"
#include "framework/Animators/BaseAnimator.h"

namespace Corvane {

/// Show shakes the rotation by up to `m_shakeStrength` degrees over the show duration, waiting
/// `m_showDelay` once more and looping `m_loops` times of `m_loopType`; it reports when the shake ends, or
/// at once when it loops endlessly. Hide kills the shake and reports. It has no `Kill` of its own, and its
/// immediate operations are the base ones.
class ShakeAnimator : public BaseAnimator {
public:
    void ShowCallback(Action callback) override;
    void HideCallback(Action callback) override;

    template <class V>
    void VisitFields(V& v) {
        BaseAnimator::VisitFields(v);
        v("m_shakeStrength", m_shakeStrength);
        v("m_vibrato", m_vibrato);
        v("m_randomness", m_randomness);
        v("m_fadeOut", m_fadeOut);
        v("m_mode", m_mode);
        v("m_loops", m_loops);
        v("m_loopType", m_loopType);
    }

private:
    glm::vec3 m_shakeStrength{0.0f};
    int m_vibrato = 10;
    float m_randomness = 90.0f;
    bool m_fadeOut = true;
    engine::ShakeRandomness m_mode = engine::ShakeRandomness::Full;
    int32_t m_loops = 0;
    engine::LoopType m_loopType = engine::LoopType::Restart;
    engine::Tween m_shakeTween;
};

}  // namespace Corvane
