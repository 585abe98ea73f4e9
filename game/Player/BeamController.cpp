// The light cone under the saucer: its length follows a handle, its width the beam size and the sinking.
#include "game/Player/BeamController.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/tween/Tweens.h"
#include "game/Player/PlayerConfig.h"
#include "game/Player/SpiralController.h"
#include "game/Upgrades/UpgradeController.h"

namespace Quellar::Scripts {

// Events only change stored state here, and the frame update turns that state into the cone's
// length and angle. Upgrades replace the stored beam size, spiral events raise a timed sinking
// flag, and a new context swaps multipliers and colours. Colours are the exception, going to the
// beam at once, so the beam must be set before initialisation to receive the first gradient.
void BeamController::SetParts(engine::LightBeam& beam, engine::Transform& distanceHandle) {
    m_lightBeam.Reset(&beam);
    m_distanceHandle.Reset(&distanceHandle);
}

void BeamController::InjectDependencies(engine::Container& container) {
    BaseController::InjectDependencies(container);
    m_playerConfig.Reset(container.TryResolve<PlayerConfig>());
    m_upgradeController.Reset(container.TryResolve<UpgradeController>());
    m_spiralController.Reset(container.TryResolve<SpiralController>());
}

void BeamController::Initialize() {
    BaseController::Initialize();
    if (const PlayerConfig* config = m_playerConfig.Get()) {
        m_context = config->BeamCtx();
    }
    ChangeColorBeam(true);
    if (UpgradeController* upgrades = m_upgradeController.Get()) {
        engine::Ref<BeamController> self(this);
        upgrades->OnParameterUpgrade()
            .Subscribe([self](const CurrentUpgradeInfo& info) {
                if (BeamController* beam = self.Get()) {
                    beam->OnUpgrade(info);
                }
            })
            .AddTo(*this);
        // The handler above hears upgrades only as they are published, so the present value is
        // read here once. The list is searched first, and without a BeamSize entry the stored info
        // keeps its default.
        const auto& infos = upgrades->ParameterInfos();
        const auto found = std::find_if(infos.begin(), infos.end(), [](const CurrentUpgradeInfo& info) {
            return info.Context.Type == Parameter::BeamSize;
        });
        if (found != infos.end()) {
            m_currentUpgradeInfo = upgrades->GetUpgradeParameterInfo(Parameter::BeamSize);
        }
    }
    if (SpiralController* spiral = m_spiralController.Get()) {
        engine::Ref<BeamController> self(this);
        const auto sinking = [self] {
            if (BeamController* beam = self.Get()) {
                beam->Sinking();
            }
        };
        spiral->OnEnableCircles().Subscribe(sinking).AddTo(*this);
        spiral->OnPopOnStash().Subscribe(sinking).AddTo(*this);
    }
}

// The angle is not touched here: OnUpdate eases from the current width to the new one. The known
// beam size and a running hold carry over, while an invalid gradient on show is replaced.
void BeamController::Initialize(const BeamContext& context) {
    m_context = context;
    ChangeColorBeam(true);
}

void BeamController::ChangeColorBeam(bool isValid) {
    if (engine::LightBeam* beam = m_lightBeam.Get()) {
        beam->SetGradient(isValid ? m_context.Color : m_context.ColorInvalid);
    }
}

void BeamController::OnUpgrade(const CurrentUpgradeInfo& info) {
    if (info.Context.Type == Parameter::BeamSize) {
        m_currentUpgradeInfo = info;
    }
}

void BeamController::Sinking() {
    if (m_sequence.IsActive()) {
        return;
    }
    m_isSinking = true;
    engine::Ref<BeamController> self(this);
    m_sequence = engine::Tweens::DelayedCall(
        GetScene(), m_beamSizeDuration,
        [self] {
            if (BeamController* beam = self.Get()) {
                beam->m_isSinking = false;
                // Emptying the handle together with the flag lets the next Sinking start a new
                // hold.
                beam->m_sequence = engine::Tween();
            }
        },
        this);
}

void BeamController::OnUpdate() {
    engine::LightBeam* beam = m_lightBeam.Get();
    if (!beam) {
        return;
    }
    // Without a handle the last measured distance stays in use, 0 if none was ever measured.
    if (const engine::Transform* handle = m_distanceHandle.Get()) {
        m_handleDistanceRange = glm::distance(beam->GetTransform().Position(), handle->Position());
    }
    beam->SetFallOffEnd(m_context.RangeMultiplier * m_handleDistanceRange);
    const float percent = m_isSinking ? m_context.SinkPercent : static_cast<float>(m_context.IdlePercent);
    // A beam size of 10, a multiplier of 2 and 150 percent give 10 × 2 × 150 / 100 = 30 degrees.
    const float target = m_currentUpgradeInfo.CurrentValue * m_context.SpotAngleMultiplier * percent / 100.0f;
    // At 60 frames per second the fraction is 0.05, so a gap of 10 degrees shrinks by 0.5 this
    // frame. The clamp keeps a frame longer than a third of a second from overshooting the target.
    const float fraction = std::clamp(3.0f * GetScene().GetTime().DeltaTime(), 0.0f, 1.0f);
    const float gap = target - beam->SpotAngle();
    // The last hundredth of a degree is snapped, so a settled beam stops rebuilding its cone.
    beam->SetSpotAngle(std::abs(gap) < 0.01f ? target : beam->SpotAngle() + gap * fraction);
}

// Running late lets this replace whatever rotation the updates left. A quarter turn about X takes
// +Z to -Y.
void BeamController::OnLateUpdate() {
    if (engine::LightBeam* beam = m_lightBeam.Get()) {
        // Straight down whatever the saucer's tilt: the cone opens along its forward.
        beam->GetTransform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f)));
    }
}

// Drops a hold that is still counting down.
void BeamController::OnDestroyed() {
    m_sequence.Kill(false);
}

}  // namespace Quellar::Scripts
