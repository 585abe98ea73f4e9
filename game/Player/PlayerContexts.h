// The authored value records a saucer configuration holds for its parts.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/assets/ObjectTemplate.h"
#include "engine/base/Color.h"
#include "engine/base/Gradient.h"
#include "engine/data/AssetRef.h"
#include "engine/render/RenderAssets.h"
#include "engine/tween/Ease.h"
#include "game/Movement/SpeedContext.h"
#include "game/Utils/MinMax.h"

namespace Quellar::Scripts {

/// How the saucer flies, which camera rig follows it and whether sinking gives experience.
struct PlayerContext {
    Scripts::SpeedContext SpeedContext;
    /// The default follow-camera rig, made under the saucer's camera parent.
    engine::AssetRef<engine::ObjectTemplate> CameraPrefab;
    bool ReceiveXP = true;

    template <class V>
    void VisitFields(V& v) {
        v("SpeedContext", SpeedContext);
        v("CameraPrefab", CameraPrefab);
        v("ReceiveXP", ReceiveXP);
    }
};

/// The tentacles' catch zone.
struct TentaclesContext {
    /// World units added to the zone's size.
    float AdditionalZoneSize = 0.0f;

    template <class V>
    void VisitFields(V& v) {
        v("AdditionalZoneSize", AdditionalZoneSize);
    }
};

/// The hover height that follows what is under the saucer (world y, rates per second).
struct ObstacleProberContext {
    float MinY = 0.0f;
    float MaxY = 0.0f;
    /// Clearance above the highest touched point.
    float DefaultDistance = 0.0f;
    float SpeedWhenObstacle = 0.0f;
    float SpeedOnReturn = 0.0f;

    template <class V>
    void VisitFields(V& v) {
        v("MinY", MinY);
        v("MaxY", MaxY);
        v("DefaultDistance", DefaultDistance);
        v("SpeedWhenObstacle", SpeedWhenObstacle);
        v("SpeedOnReturn", SpeedOnReturn);
    }
};

/// The bump back from an obstacle flown into.
struct HitProberContext {
    engine::Ease HitEase = engine::Ease::Linear;
    bool ReactOnCantMoveOverride = false;
    engine::Color m_hitColor{1.0f, 1.0f, 1.0f, 1.0f};
    /// Seconds per leg of the bump.
    float m_moveTime = 0.0f;
    float m_colorTime = 0.0f;
    /// Bump-back distance, world units.
    float Magnitude = 0.0f;

    template <class V>
    void VisitFields(V& v) {
        v("HitEase", HitEase);
        v("ReactOnCantMoveOverride", ReactOnCantMoveOverride);
        v("m_hitColor", m_hitColor);
        v("m_moveTime", m_moveTime);
        v("m_colorTime", m_colorTime);
        v("Magnitude", Magnitude);
    }
};

/// The beam's look.
struct BeamContext {
    float RangeMultiplier = 1.0f;
    float SpotAngleMultiplier = 1.0f;
    engine::Gradient Color;
    engine::Gradient ColorInvalid;
    std::int32_t IdlePercent = 0;
    float SinkPercent = 0.0f;

    template <class V>
    void VisitFields(V& v) {
        v("RangeMultiplier", RangeMultiplier);
        v("SpotAngleMultiplier", SpotAngleMultiplier);
        v("Color", Color);
        v("ColorInvalid", ColorInvalid);
        v("IdlePercent", IdlePercent);
        v("SinkPercent", SinkPercent);
    }
};

/// The aura around the beam while objects are sunk.
struct AuraContext {
    glm::vec3 ActiveSize{1.0f};
    glm::vec3 HiddenSize{0.0f};
    glm::vec3 RepeatScale{1.0f};
    engine::AssetRef<engine::MaterialAsset> InnerMaterial;
    engine::AssetRef<engine::MaterialAsset> OuterMaterial;
    /// Seconds after the last sink.
    float DelayFromLastSink = 0.0f;

    template <class V>
    void VisitFields(V& v) {
        v("ActiveSize", ActiveSize);
        v("HiddenSize", HiddenSize);
        v("RepeatScale", RepeatScale);
        v("InnerMaterial", InnerMaterial);
        v("OuterMaterial", OuterMaterial);
        v("DelayFromLastSink", DelayFromLastSink);
    }
};

/// The ride up the spiral.
struct SpiralContext {
    /// Minimum and maximum seconds of one object's ride.
    glm::vec2 SinkDuration{0.0f, 10.0f};
    /// Seconds a caught mesh takes to reach the beam.
    float MoveToBeamDuration = 0.3f;
    bool ShowParticlesAtEnd = false;
    /// In [0, 1].
    float ChanceToShowParticles = 0.0f;

    template <class V>
    void VisitFields(V& v) {
        v("SinkDuration", SinkDuration);
        v("MoveToBeamDuration", MoveToBeamDuration);
        v("ShowParticlesAtEnd", ShowParticlesAtEnd);
        v("ChanceToShowParticles", ChanceToShowParticles);
    }
};

/// When the stash pays its totals out.
struct ResourcesStashContext {
    /// Seconds without a sink after which the totals are paid.
    float ThresholdTime = 1.0f;
    /// Summed cost since the last pay-out at which the totals are paid at once.
    float ThresholdAmount = 10.0f;
    /// Bounds on the number of particles of one pay-out.
    MinMax ParticlesAmount{1.0f, 10.0f};

    template <class V>
    void VisitFields(V& v) {
        v("ThresholdTime", ThresholdTime);
        v("ThresholdAmount", ThresholdAmount);
        v("ParticlesAmount", ParticlesAmount);
    }
};

}  // namespace Quellar::Scripts
