// The saucer's configuration of one saucer level, and the tentacle sink zone's steps.
#pragma once

#include "engine/data/Asset.h"
#include "engine/data/AssetRef.h"
#include "game/Player/MoveAnimationsContext.h"
#include "game/Player/PlayerContexts.h"
#include "game/Upgrades/PlayerData.h"
#include "game/Upgrades/UpgradeParameters.h"

namespace Quellar::Scripts {

/// One per saucer level; bound with the saved `PlayerData` in the saucer's own container, so every part of
/// the saucer reads its record from here. Records of parts built later join this list.
class PlayerConfig : public engine::ConfigAsset {
public:
    const PlayerContext& PlayerCtx() const { return m_playerContext; }
    /// The parameter ladders of this saucer level (empty without a ladder config).
    const Scripts::UpgradeParametersContext& UpgradeParametersContext() const {
        static const Scripts::UpgradeParametersContext none;
        const UpgradeParametersConfig* config = m_upgradeParametersConfig.Get();
        return config ? config->ParametersContext() : none;
    }
    const UpgradeParametersConfig* ParametersConfig() const { return m_upgradeParametersConfig.Get(); }
    const SpiralContext& SpiralCtx() const { return m_spiralContext; }
    const TentaclesContext& TentaclesCtx() const { return m_tentaclesContext; }
    const ObstacleProberContext& ObstacleProberCtx() const { return m_obstacleProberContext; }
    const BeamContext& BeamCtx() const { return m_beamContext; }
    const HitProberContext& HitProberCtx() const { return m_hitProberContext; }
    const Scripts::ResourcesStashContext& ResourcesStashContext() const { return m_resourcesStashContext; }
    const AuraContext& AuraCtx() const { return m_auraContext; }
    const MoveAnimationsContext& MoveAnimationsCtx() const { return m_moveAnimationsContext; }

    // Code-built configurations (tests, tools).
    PlayerContext& PlayerCtx() { return m_playerContext; }
    SpiralContext& SpiralCtx() { return m_spiralContext; }
    Scripts::ResourcesStashContext& ResourcesStashContext() { return m_resourcesStashContext; }
    BeamContext& BeamCtx() { return m_beamContext; }
    AuraContext& AuraCtx() { return m_auraContext; }
    MoveAnimationsContext& MoveAnimationsCtx() { return m_moveAnimationsContext; }
    void SetParametersConfig(UpgradeParametersConfig& config) { m_upgradeParametersConfig.Bind(config); }

    template <class V>
    void VisitFields(V& v) {
        v("m_playerContext", m_playerContext);
        v("m_upgradeParametersConfig", m_upgradeParametersConfig);
        v("m_spiralContext", m_spiralContext);
        v("m_tentaclesContext", m_tentaclesContext);
        v("m_obstacleProberContext", m_obstacleProberContext);
        v("m_beamContext", m_beamContext);
        v("m_hitProberContext", m_hitProberContext);
        v("m_resourcesStashContext", m_resourcesStashContext);
        v("m_auraContext", m_auraContext);
        v("m_moveAnimationsContext", m_moveAnimationsContext);
    }

private:
    PlayerContext m_playerContext;
    engine::AssetRef<UpgradeParametersConfig> m_upgradeParametersConfig;
    SpiralContext m_spiralContext;
    TentaclesContext m_tentaclesContext;
    ObstacleProberContext m_obstacleProberContext;
    BeamContext m_beamContext;
    HitProberContext m_hitProberContext;
    Scripts::ResourcesStashContext m_resourcesStashContext;
    AuraContext m_auraContext;
    MoveAnimationsContext m_moveAnimationsContext;
};

/// How fast the tentacle sink zone catches and drops (bound in the level's container).
class TentacleSinkZoneConfig : public engine::ConfigAsset {
public:
    float CatchStep() const { return m_catchStep; }
    float DropStep() const { return m_dropStep; }

    template <class V>
    void VisitFields(V& v) {
        v("m_catchStep", m_catchStep);
        v("m_dropStep", m_dropStep);
    }

private:
    float m_catchStep = 1.0f;
    float m_dropStep = 1.0f;
};

}  // namespace Quellar::Scripts
