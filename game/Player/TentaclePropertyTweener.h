// The running tweens of a tentacle's tail chain, each tagged with the pose that started it.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/BoneChain.h"
#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "game/Player/TentacleConfig.h"

namespace Quellar::Scripts {

/// Tweens the tail chain's numbers toward a pose. Each tween is recorded with a unique identifier and
/// the pose's state; the record goes when the tween ends or is killed.
class TentaclePropertyTweener : public engine::Component {
public:
    struct PropertyTween {
        std::string m_guid;
        TentacleState m_tentacleState = TentacleState::Idle;
        engine::Tween m_tween;
        const std::string& GUID() const { return m_guid; }
    };

    void TweenTailChainAmount(TentacleState state, float value, float duration);
    void TweenSlithery(TentacleState state, float value, float duration);
    void TweenCurling(TentacleState state, float value, float duration);
    void TweenSpringiness(TentacleState state, float value, float duration);
    void TweenMaxStretching(TentacleState state, float value, float duration);
    void TweenAngleLimit(TentacleState state, float value, float duration);
    void TweenMotionInfluence(TentacleState state, float value, float duration);
    void TweenMotionInfluenceInY(TentacleState state, float value, float duration);
    void TweenLengthMultiplier(TentacleState state, float value, float duration);
    void ToggleWaving(bool waving);
    /// Kills, without completing, every tween tagged with `state`, and drops their records.
    void ClearTweens(TentacleState state);
    void RemoveTweenByGuid(const std::string& guid);

    const std::vector<PropertyTween>& PropertyTweens() const { return m_propertyTweens; }
    engine::BoneChain* TentacleAnimator() const { return m_tentacleAnimator.Get(); }
    void SetTentacleAnimator(engine::BoneChain* chain) { m_tentacleAnimator.Reset(chain); }

    template <class V>
    void VisitFields(V& v) {
        v("m_tentacleAnimator", m_tentacleAnimator);
    }

private:
    using Getter = float (engine::BoneChain::*)() const;
    using Setter = void (engine::BoneChain::*)(float);
    void TweenProperty(TentacleState state, float value, float duration, Getter getter, Setter setter);

    engine::Ref<engine::BoneChain> m_tentacleAnimator;
    std::vector<PropertyTween> m_propertyTweens;
};

}  // namespace Quellar::Scripts
