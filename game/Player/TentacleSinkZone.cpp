// The tentacles' catch area.
#include "game/Player/TentacleSinkZone.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/physics/Collider.h"
#include "game/Player/PlayerConfig.h"
#include "game/Player/PlayerController.h"
#include "game/Player/SinkZone.h"
#include "game/Player/TentaclesController.h"
#include "game/Upgrades/UpgradeController.h"

namespace Quellar::Scripts {

// Turns trigger contacts into catches and drops, and scales a visual while the tentacles are busy.
// Dependencies come from the container; the trigger callbacks all filter through Accept before
// they reach the tentacles controller. Separately, beam size upgrades set m_resultScale, which
// OnUpdate uses as the size to ease toward. Player, tentacles, configs and upgrades may each be
// absent, and the code checks for that before using them.
void TentacleSinkZone::InjectDependencies(engine::Container& container) {
    Component::InjectDependencies(container);
    Initialize(container.TryResolve<PlayerController>(), container.TryResolve<TentaclesController>(),
               container.TryResolve<TentacleSinkZoneConfig>());
    m_playerConfig.Reset(container.TryResolve<PlayerConfig>());
    if (Scripts::UpgradeController* upgrades = container.TryResolve<Scripts::UpgradeController>()) {
        InitializeUpgrades(*upgrades);
    }
}

void TentacleSinkZone::Initialize(PlayerController* player, TentaclesController* tentacles,
                                  TentacleSinkZoneConfig* config) {
    m_playerController.Reset(player);
    m_tentaclesController.Reset(tentacles);
    m_config.Reset(config);
}

void TentacleSinkZone::InitializeUpgrades(Scripts::UpgradeController& upgrades) {
    const auto& infos = upgrades.ParameterInfos();
    const bool configured = std::any_of(infos.begin(), infos.end(), [](const CurrentUpgradeInfo& info) {
        return info.Context.Type == Parameter::BeamSize;
    });
    if (!configured) {
        return;  // the visual keeps its authored size
    }
    // The subscription holds a reference instead of `this`, so an upgrade that arrives after the
    // zone is destroyed is ignored.
    engine::Ref<TentacleSinkZone> self(this);
    upgrades.Subscribe(
        Parameter::BeamSize,
        [self](const CurrentUpgradeInfo& info) {
            if (TentacleSinkZone* zone = self.Get()) {
                zone->OnParameterUpgrade(info);
            }
        },
        *this);
}

void TentacleSinkZone::OnParameterUpgrade(const CurrentUpgradeInfo& info) {
    if (info.Context.Type != Parameter::BeamSize) {
        return;
    }
    // Replaces the scale rather than adding to it: a value of 1.5 with a multiplier of 2 gives (3,
    // 3, 3), whatever the size was before.
    const float v = info.CurrentValue * m_scaleMultiplier;
    m_resultScale = glm::vec3(v);
}

bool TentacleSinkZone::IsAbleToSink() const {
    const PlayerController* player = m_playerController.Get();
    return player && HasFlags(player->CurrentState(), State::Sink) &&
           !HasFlags(player->CurrentState(), State::Full);
}

// Gives the thing on the collider's object if the tentacles may deal with it now, else null. A
// non-null result also means m_tentaclesController is set, which is why the callers use it without
// a check of their own.
ITriggerOnSinkZone* TentacleSinkZone::Accept(engine::Collider& other) const {
    if (!IsAbleToSink() || !m_tentaclesController) {
        return nullptr;
    }
    ITriggerOnSinkZone* object = other.GetObject().GetComponent<ITriggerOnSinkZone>();
    return object && object->Type() == SinkType::Tentacle ? object : nullptr;
}

void TentacleSinkZone::OnTriggerEnter(engine::Collider& other) {
    if (ITriggerOnSinkZone* object = Accept(other)) {
        m_tentaclesController->Catch(*object);
    }
}

void TentacleSinkZone::OnTriggerStay(engine::Collider& other) {
    // Picks up things that entered while every tentacle was occupied or sinking was not possible.
    // The IsHeld check keeps a second tentacle from taking a thing that one already holds.
    if (ITriggerOnSinkZone* object = Accept(other); object && !m_tentaclesController->IsHeld(*object)) {
        m_tentaclesController->Catch(*object);
    }
}

void TentacleSinkZone::OnTriggerExit(engine::Collider& other) {
    if (ITriggerOnSinkZone* object = Accept(other)) {
        m_tentaclesController->Drop(*object);
    }
}

void TentacleSinkZone::OnUpdate() {
    engine::Transform* visual = m_catchAnimator.Get();
    if (!visual) {
        return;
    }
    // Zero stays the goal when the tentacles are idle, when there are none, or when there is no
    // controller.
    glm::vec3 target(0.0f);
    const TentaclesController* tentacles = m_tentaclesController.Get();
    if (tentacles && !tentacles->IsTentaclesFree()) {
        const PlayerConfig* config = m_playerConfig.Get();
        const float additional = config ? config->TentaclesCtx().AdditionalZoneSize : 0.0f;
        target = m_resultScale + glm::vec3(additional);
    }
    // Fraction of the remaining distance covered this frame. At 0.02 s it is 0.1, so a scale of 0
    // heading for 3 becomes 0.3; from 0.2 s on it is capped at 1, which lands on the target
    // without overshooting.
    const float t = std::min(1.0f, std::max(0.0f, 5.0f * GetScene().GetTime().DeltaTime()));
    const glm::vec3 scale = visual->LocalScale();
    visual->SetLocalScale(scale + (target - scale) * t);
    // Without a follow target the visual still scales but keeps its position.
    if (const engine::Transform* follow = m_catchAnimatorFollowTarget.Get()) {
        visual->SetPosition(follow->Position() + m_catchAnimatorOffset);
    }
}

}  // namespace Quellar::Scripts
