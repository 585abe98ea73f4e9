// The tentacles' catch area: hands the tentacle kind of thing to the tentacles and shows the catch visual.
#pragma once

#include <glm/glm.hpp>

#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "game/Objects/ITriggerOnSinkZone.h"

namespace engine {
class Collider;
}  // namespace engine

namespace Quellar::Scripts {

class PlayerConfig;
class PlayerController;
class SinkZone;
class TentacleSinkZoneConfig;
class TentaclesController;
class UpgradeController;
struct CurrentUpgradeInfo;

/// Sits on the tentacles' trigger collider. While the saucer may sink and is not full, a `Tentacle`
/// thing entering the trigger is offered to the tentacles (and offered again each physics step while it
/// stays and no tentacle holds it); one leaving is dropped. Each frame the catch visual follows its
/// target and grows to `m_resultScale` plus the saucer's `AdditionalZoneSize` while a tentacle is busy,
/// and shrinks to nothing when all are idle.
class TentacleSinkZone : public engine::Component {
public:
    void Initialize(PlayerController* player, TentaclesController* tentacles, TentacleSinkZoneConfig* config);
    void InitializeUpgrades(Scripts::UpgradeController& upgrades);
    /// `Sink` set and `Full` clear.
    bool IsAbleToSink() const;
    glm::vec3 ResultScale() const { return m_resultScale; }

    void InjectDependencies(engine::Container& container) override;
    void OnUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    template <class V>
    void VisitFields(V& v) {
        v("m_defaultSinkZone", m_defaultSinkZone);
        v("m_catchAnimator", m_catchAnimator);
        v("m_catchAnimatorFollowTarget", m_catchAnimatorFollowTarget);
        v("m_catchAnimatorOffset", m_catchAnimatorOffset);
        v("m_scaleMultiplier", m_scaleMultiplier);
        v("m_resultScale", m_resultScale);
    }

private:
    ITriggerOnSinkZone* Accept(engine::Collider& other) const;
    void OnParameterUpgrade(const CurrentUpgradeInfo& info);

    engine::Ref<SinkZone> m_defaultSinkZone;
    engine::Ref<engine::Transform> m_catchAnimator;
    engine::Ref<engine::Transform> m_catchAnimatorFollowTarget;
    glm::vec3 m_catchAnimatorOffset{0.0f};
    float m_scaleMultiplier = 1.0f;
    glm::vec3 m_resultScale{1.0f};
    engine::Ref<PlayerController> m_playerController;
    engine::Ref<TentaclesController> m_tentaclesController;
    engine::Ref<TentacleSinkZoneConfig> m_config;
    engine::Ref<PlayerConfig> m_playerConfig;
};

}  // namespace Quellar::Scripts
