// A thin wrapper around an animator: parameter pass-through, a random start offset, delayed triggers.
#pragma once

#include <string>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/base/Object.h"

namespace Corvane {

class AnimatorWrapper : public engine::Component {
public:
    /// The float parameter that puts copies of one animation out of step.
    static constexpr const char* AnimationOffset = "AnimationOffset";

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    void SetInt(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    /// Drops any pending delayed trigger (every routine of this wrapper), then sets trigger `name` after
    /// `delay` seconds of scaled game time.
    void PlayAnimationWithDelay(std::string name, float delay);

    engine::Animator* GetAnimator() const { return m_animator.Get(); }
    void SetAnimator(engine::Animator& animator) { m_animator = engine::Ref<engine::Animator>(animator); }

    template <class V>
    void VisitFields(V& v) {
        v("m_animator", m_animator);
        v("m_animationOffset", m_animationOffset);
    }

protected:
    /// The injection method: with `m_animationOffset`, sets "AnimationOffset" to a random value in [0, 1].
    void OnInjected() override;

private:
    engine::Ref<engine::Animator> m_animator;
    bool m_animationOffset = false;
};

}  // namespace Corvane
