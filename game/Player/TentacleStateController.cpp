// Switches a tentacle among its poses.
#include "game/Player/TentacleStateController.h"

#include <stdexcept>
#include <string>

#include "engine/core/SceneObject.h"

namespace Quellar::Scripts {

// Holds the current pose and drives the tail chain toward that pose's config. SetState stops the
// old pose's tweens, looks up the new config and hands its values to the property tweener.
// Creation goes through the same path, so a setup for Idle must exist from the start or the lookup
// throws.
void TentacleStateController::OnCreated() {
    SetState(TentacleState::Idle);
}

const TentacleConfig& TentacleStateController::GetTentacleConfig(TentacleState state) const {
    // A setup whose config is null is passed over, so a later setup for the same state can still
    // supply one.
    for (const TentacleSetup& setup : m_tentacleSetups) {
        if (setup.m_state == state) {
            if (const TentacleConfig* config = setup.m_tentacleConfig.Get()) {
                return *config;
            }
        }
    }
    // A value outside the enum has no name and is reported as its number.
    const auto name = engine::EnumNamesOf<TentacleState>().NameOf(static_cast<std::int64_t>(state));
    throw std::out_of_range("TentacleStateController on '" + GetObject().Name() +
                            "': no config for the state " +
                            (name ? *name : std::to_string(static_cast<int>(state))));
}

void TentacleStateController::SetState(TentacleState state) {
    TentaclePropertyTweener* tweener = m_propertyTweener.Get();
    if (tweener) {
        // Has to come before m_tentacleState changes, because tweens are found by the pose that
        // started them. Setting the current pose again therefore restarts its tweens instead of
        // stacking a second set.
        tweener->ClearTweens(m_tentacleState);
    }
    m_tentacleState = state;
    const TentacleConfig& config = GetTentacleConfig(state);
    // Checked after the lookup, so a missing config is reported even when there is no tweener.
    if (!tweener) {
        return;
    }
    const float duration = config.m_tweenDuration;
    tweener->TweenTailChainAmount(state, config.m_tailChainAmount, duration);
    tweener->TweenSlithery(state, config.m_slithery, duration);
    tweener->TweenCurling(state, config.m_curling, duration);
    tweener->TweenSpringiness(state, config.m_springiness, duration);
    tweener->TweenMaxStretching(state, config.m_maxStretching, duration);
    tweener->TweenAngleLimit(state, config.m_angleLimit, duration);
    tweener->TweenMotionInfluence(state, config.m_motionInfluence, duration);
    tweener->TweenMotionInfluenceInY(state, config.m_motionInfluenceInY, duration);
    tweener->TweenLengthMultiplier(state, config.m_lengthMultiplier, duration);
    tweener->ToggleWaving(config.m_waving);
}

}  // namespace Quellar::Scripts
