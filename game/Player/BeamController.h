// The light cone under the saucer: its length follows a handle, its width the beam size and the sinking.
#pragma once

#include "engine/base/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/LightBeam.h"
#include "engine/tween/Tween.h"
#include "framework/Controllers/BaseController.h"
#include "game/Player/PlayerContexts.h"
#include "game/Upgrades/UpgradeParameters.h"

namespace Quellar::Scripts {

class PlayerConfig;
class SpiralController;
class UpgradeController;

/// Every frame the cone reaches `RangeMultiplier` times the distance to `m_distanceHandle`, and its spot
/// angle eases (fraction 3 × frame time) toward beam size × `SpotAngleMultiplier` × percent / 100, the
/// percent being `SinkPercent` for `m_beamSizeDuration` seconds after a hand-over or unload (later ones in
/// that time do not extend it), else `IdlePercent`. After the updates the cone points straight down.
class BeamController : public Corvane::BaseController {
public:
    using ContainerInterfaces = engine::AddInterfaces<Corvane::BaseController>;

    /// Replaces the look (the boost swaps it) and shows the valid colours.
    void Initialize(const BeamContext& context);
    /// The valid or the invalid colour gradient.
    void ChangeColorBeam(bool isValid);
    /// Widens the beam for `m_beamSizeDuration` seconds unless it is widened already.
    void Sinking();

    const BeamContext& Context() const { return m_context; }
    bool IsSinking() const { return m_isSinking; }
    const CurrentUpgradeInfo& CurrentBeamSize() const { return m_currentUpgradeInfo; }
    /// World distance to the handle, as of the last frame.
    float HandleDistanceRange() const { return m_handleDistanceRange; }
    engine::LightBeam* Beam() const { return m_lightBeam.Get(); }

    // Code-built saucers.
    void SetParts(engine::LightBeam& beam, engine::Transform& distanceHandle);

    void InjectDependencies(engine::Container& container) override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroyed() override;

    template <class V>
    void VisitFields(V& v) {
        BaseController::VisitFields(v);
        v("m_lightBeam", m_lightBeam);
        v("m_distanceHandle", m_distanceHandle);
        v("m_beamSizeDuration", m_beamSizeDuration);
    }

protected:
    void Initialize() override;

private:
    void OnUpgrade(const CurrentUpgradeInfo& info);

    engine::Ref<engine::LightBeam> m_lightBeam;
    engine::Ref<engine::Transform> m_distanceHandle;
    /// Seconds the beam stays wide after a sink.
    float m_beamSizeDuration = 2.0f;
    engine::Ref<UpgradeController> m_upgradeController;
    engine::Ref<PlayerConfig> m_playerConfig;
    engine::Ref<SpiralController> m_spiralController;
    float m_handleDistanceRange = 0.0f;
    BeamContext m_context;
    /// The last beam size heard of (value 0 when the saucer has no beam-size ladder).
    CurrentUpgradeInfo m_currentUpgradeInfo;
    bool m_isSinking = false;
    engine::Tween m_sequence;
};

}  // namespace Quellar::Scripts
