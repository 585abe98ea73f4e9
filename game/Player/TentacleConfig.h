// A tentacle's poses: the state names and the authored target values of the tail chain for each.
#pragma once

#include <cstdint>

#include "engine/base/EnumNames.h"
#include "engine/data/Asset.h"
#include "engine/data/AssetRef.h"

namespace Quellar::Scripts {

/// What a tentacle is doing: hanging, holding a catch, pulling it in.
enum class TentacleState : std::int32_t { Idle = 0, Catch = 1, Eat = 2 };
QUELLAR_ENUM_NAMES(TentacleState, Idle, Catch, Eat)

/// The tail chain's values for one pose; each number is the target of the chain's property of the same
/// meaning (docs of `engine::BoneChain`), reached over `m_tweenDuration` seconds.
class TentacleConfig : public engine::ConfigAsset {
public:
    float m_tweenDuration = 0.0f;
    float m_tailChainAmount = 0.0f;
    float m_slithery = 0.0f;
    float m_curling = 0.0f;
    float m_springiness = 0.0f;
    float m_maxStretching = 0.0f;
    float m_angleLimit = 0.0f;
    float m_motionInfluence = 0.0f;
    float m_motionInfluenceInY = 0.0f;
    bool m_waving = true;
    float m_lengthMultiplier = 1.0f;

    template <class V>
    void VisitFields(V& v) {
        v("m_tweenDuration", m_tweenDuration);
        v("m_tailChainAmount", m_tailChainAmount);
        v("m_slithery", m_slithery);
        v("m_curling", m_curling);
        v("m_springiness", m_springiness);
        v("m_maxStretching", m_maxStretching);
        v("m_angleLimit", m_angleLimit);
        v("m_motionInfluence", m_motionInfluence);
        v("m_motionInfluenceInY", m_motionInfluenceInY);
        v("m_waving", m_waving);
        v("m_lengthMultiplier", m_lengthMultiplier);
    }
};

/// The pose config a state uses.
struct TentacleSetup {
    TentacleState m_state = TentacleState::Idle;
    engine::AssetRef<TentacleConfig> m_tentacleConfig;

    template <class V>
    void VisitFields(V& v) {
        v("m_state", m_state);
        v("m_tentacleConfig", m_tentacleConfig);
    }
};

}  // namespace Quellar::Scripts
