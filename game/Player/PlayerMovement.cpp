// The saucer's flight: the steering stick read against the camera's heading, ramped speed and slow-downs.
#include "game/Player/PlayerMovement.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "framework/UI/UIController.h"
#include "game/Entities/EntitiesWorkSpeed.h"
#include "game/Player/IEnergyController.h"
#include "game/Player/IMoveAnimations.h"
#include "game/Player/PlayerConfig.h"
#include "game/Player/PlayerController.h"
#include "game/Player/SpiralController.h"
#include "game/UI/Hud/PlayerControlPanel.h"
#include "game/Upgrades/UpgradeController.h"

namespace Quellar::Scripts {

namespace {

// Steers the saucer's rigidbody from the on-screen stick. OnFixedUpdate turns the stick's
// direction by a smoothed camera heading and multiplies the ramped speed by the energy, sink and
// upgrade factors to get a velocity. Sinks reach Slowdown through the spiral's event; it queues a
// factor and a timer, and CheckEndSlowdown removes them when the timer ends. OnUpdate eases the
// sink factor toward the slowest queued value, or back to 1, and the physics step reads the
// result.
bool IsConfigured(const UpgradeController& upgrades, Parameter parameter) {
    const auto& infos = upgrades.ParameterInfos();
    return std::any_of(infos.begin(), infos.end(), [parameter](const CurrentUpgradeInfo& info) {
        return info.Context.Type == parameter;
    });
}

/// Moves `value` toward `target` by at most `step`, landing on it when closer.
float MoveTowards(float value, float target, float step) {
    // Landing on the target prevents overshoot and jitter around it: from 0.4 toward 1 with a step
    // of 0.25 the values are 0.65, 0.9 and then exactly 1.
    if (std::abs(target - value) <= step) {
        return target;
    }
    return value + (target > value ? step : -step);
}

}  // namespace

// ---- State ----

void PlayerMovement::SetState(State flags) {
    m_state = static_cast<State>(static_cast<std::uint32_t>(m_state) | static_cast<std::uint32_t>(flags));
}

void PlayerMovement::ResetState(State flags) {
    m_state = static_cast<State>(static_cast<std::uint32_t>(m_state) & ~static_cast<std::uint32_t>(flags));
}

// True when all the given flags are set, not just one of them.
bool PlayerMovement::HasState(State flags) const {
    return (static_cast<std::uint32_t>(m_state) & static_cast<std::uint32_t>(flags)) ==
           static_cast<std::uint32_t>(flags);
}

// ---- Injection ----

void PlayerMovement::InjectDependencies(engine::Container& container) {
    BaseController::InjectDependencies(container);
    // Each of these may stay null in a level that does not bind it, so the code below tests them
    // before use.
    m_uiController.Reset(container.TryResolve<Corvane::UIController>());
    m_upgradeController.Reset(container.TryResolve<Scripts::UpgradeController>());
    m_energyController.Reset(container.TryResolve<IEnergyController>());
    m_moveAnimations.Reset(container.TryResolve<IMoveAnimations>());
    m_entitiesWorkSpeed.Reset(container.TryResolve<EntitiesWorkSpeed>());
    m_playerConfig.Reset(container.TryResolve<PlayerConfig>());
    m_playerController.Reset(container.TryResolve<PlayerController>());
    m_spiral.Reset(container.TryResolve<SpiralController>());
}

void PlayerMovement::Initialize() {
    BaseController::Initialize();
    // The two lists run in parallel: one sink adds one timer and one factor, and both are taken
    // off the front together.
    m_sequenceSlowdown.reserve(512);
    m_valuesSlowdown.reserve(512);
    // The authored ramp, at its authored speed until (and unless) the `Speed` upgrade says otherwise.
    if (const PlayerConfig* config = m_playerConfig.Get()) {
        m_timedSpeed = TimedSpeed(config->PlayerCtx().SpeedContext);
    }
    engine::Ref<PlayerMovement> self(this);
    if (Scripts::UpgradeController* upgrades = m_upgradeController.Get()) {
        // A saucer level that does not configure a parameter keeps the default instead of failing.
        if (IsConfigured(*upgrades, Parameter::Speed)) {
            upgrades->Subscribe(
                Parameter::Speed,
                [self](const CurrentUpgradeInfo& info) {
                    if (PlayerMovement* movement = self.Get()) {
                        movement->UpdateContext(info);
                    }
                },
                *this);
        }
        if (IsConfigured(*upgrades, Parameter::WorkSpeed)) {
            upgrades->Subscribe(
                Parameter::WorkSpeed,
                [self](const CurrentUpgradeInfo& info) {
                    if (PlayerMovement* movement = self.Get()) {
                        movement->UpdateContextWorkSpeed(info);
                    }
                },
                *this);
        }
    }
    if (SpiralController* spiral = m_spiral.Get()) {
        spiral->OnNewObjectSinkContext()
            .Subscribe([self](const DestroyableObjectContext& context) {
                if (PlayerMovement* movement = self.Get()) {
                    movement->Slowdown(context);
                }
            })
            .AddTo(*this);
    }
}

// Keeps the authored ramp and replaces its Speed with the upgrade's value. The TimedSpeed is built
// anew, so progress along the old ramp is not carried over.
void PlayerMovement::UpdateContext(const CurrentUpgradeInfo& info) {
    SpeedContext context;
    if (const PlayerConfig* config = m_playerConfig.Get()) {
        context = config->PlayerCtx().SpeedContext;
    }
    context.Speed = info.CurrentValue;
    m_timedSpeed = TimedSpeed(std::move(context));
}

void PlayerMovement::UpdateContextWorkSpeed(const CurrentUpgradeInfo& info) {
    // Used as a plain multiplier in OnFixedUpdate: 1.2 makes the saucer 20% faster.
    m_workUpgradeSpeed = info.CurrentValue;
}

void PlayerMovement::OnStarted() {
    Corvane::UIController* ui = m_uiController.Get();
    // A panel that is already open is reused, so a second one is not shown. With neither an open
    // panel nor a prefab, the stick reads as 0 on both axes.
    if (!m_panel.Get() && ui) {
        if (PlayerControlPanel* open = ui->GetPanel<PlayerControlPanel>()) {
            m_panel.Reset(open);
        } else if (ui->HasPrefab<PlayerControlPanel>()) {
            m_panel.Reset(&ui->ShowPanel<PlayerControlPanel>(true));
        }
    }
    // Until this flag is set, OnFixedUpdate returns before it touches the body or the energy.
    SetState(State::Active);
}

// ---- Reading ----

engine::Transform* PlayerMovement::Target() const {
    engine::Rigidbody* body = m_target.Get();
    return body ? &body->GetTransform() : nullptr;
}

float PlayerMovement::Horizontal() const {
    const PlayerControlPanel* panel = m_panel.Get();
    return panel ? panel->Horizontal() : 0.0f;
}

float PlayerMovement::Vertical() const {
    const PlayerControlPanel* panel = m_panel.Get();
    return panel ? panel->Vertical() : 0.0f;
}

glm::quat PlayerMovement::CameraHeading() const {
    const engine::Camera* camera = engine::Camera::Main(GetScene());
    if (!camera) {
        // The identity rotation: without a main camera the stick steers along the world axes.
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    }
    // Without its pitch, the stick's up is the camera's forward along the ground.
    const glm::vec3 euler = camera->GetTransform().EulerAngles();
    // A yaw of 90 degrees, for instance, turns the stick's up from the Z axis onto the X axis.
    return engine::Transform::FromEulerDegrees(glm::vec3(0.0f, euler.y, euler.z));
}

// ---- The physics step ----

void PlayerMovement::OnFixedUpdate() {
    const float dt = GetScene().GetTime().FixedDeltaTime();
    const glm::quat heading = CameraHeading();
    if (m_hasCameraHeading) {
        // Using dt as the blend fraction makes the heading trail the camera: at a step of 0.02 it
        // closes 2% of the remaining angle, about 64% after one second.
        m_lastCameraQuaternion = glm::slerp(m_lastCameraQuaternion, heading, dt);
    } else {
        // A blend from a zero rotation would scale the stick's direction toward nothing at first.
        m_lastCameraQuaternion = heading;
        m_hasCameraHeading = true;
    }

    const float h = Horizontal();
    const float v = Vertical();
    // Read before Tick below, so this step uses the ramp as the previous step left it.
    const float s = m_timedSpeed.Evaluate();
    const glm::vec3 direction = m_lastCameraQuaternion * glm::vec3(h, 0.0f, v);
    // Runs before the Active test, so these objects keep following the stick even while the saucer
    // may not fly.
    MoveAdditionalObjects(direction, dt);

    // The body keeps its last velocity here, and the energy state and the panel are left as they
    // are.
    if (!HasState(State::Active)) {
        return;
    }
    engine::Rigidbody* body = m_target.Get();
    IEnergyController* energy = m_energyController.Get();
    if (h != 0.0f || v != 0.0f) {
        const glm::vec3 push(h, 0.0f, v);
        const float length = glm::length(push);
        // Kept in the stick's own axes, without the camera heading. The length test avoids
        // dividing by a value near zero.
        m_lastDirection = length > 1e-5f ? push / length : glm::vec3(0.0f);
        const float slowdown = energy ? energy->Slowdown() : 1.0f;
        // The factors multiply: a ramp speed of 10, full energy at 1, a sink factor of 0.5 and an
        // upgrade of 1.2 give 6. The direction is not normalized, so a half-pushed stick halves
        // this again.
        const float speed = s * slowdown * m_workSlowdownSpeed * m_workUpgradeSpeed;
        const glm::vec3 velocity = speed * direction;
        if (IMoveAnimations* animations = m_moveAnimations.Get()) {
            animations->SetRotate(velocity);
        }
        if (body) {
            body->SetVelocity(velocity);
        }
        m_timedSpeed.Tick(dt);
        if (energy) {
            energy->SetState(true);
        }
    } else {
        if (body) {
            // Stops the saucer at once instead of letting it coast; the vertical part of the
            // velocity is cleared too.
            body->SetVelocity(glm::vec3(0.0f));
        }
        // Releasing the stick gives up the ramp, so the next push builds up speed from the start.
        m_timedSpeed.Reset();
        if (energy) {
            energy->SetState(false);
        }
    }
    if (PlayerController* player = m_playerController.Get()) {
        player->UpdatePlayerPanel();
    }
}

void PlayerMovement::MoveAdditionalObjects(const glm::vec3& direction, float dt) {
    for (const AdditionalMoveObject& move : m_moveObjects) {
        engine::Transform* object = move.Object.Get();
        if (!object) {
            continue;
        }
        // Measured from the parent's origin, so a centred stick brings the object back to local
        // zero. Mask scales the axes one by one; a 0 holds that axis at zero.
        const glm::vec3 target = direction * move.Distance * move.Mask;
        // A Speed of 5 at a step of 0.02 covers 10% of the remaining distance. The clamp makes a
        // long step land on the target instead of passing it.
        const float fraction = std::clamp(move.Speed * dt, 0.0f, 1.0f);
        const glm::vec3 from = object->LocalPosition();
        object->SetLocalPosition(from + (target - from) * fraction);
    }
}

// ---- The slow-down after a sink ----

void PlayerMovement::Slowdown(const DestroyableObjectContext& context) {
    const EntitiesWorkSpeed* speeds = m_entitiesWorkSpeed.Get();
    // Without the speed table the factor is 1, which slows nothing but still takes its place in
    // the queue beside its timer.
    m_valuesSlowdown.push_back(speeds ? speeds->GetWorkSpeed(context.EntityID) : 1.0f);
    // Overlapping sinks do not add up; the slowest one rules. With 0.8 and 0.5 queued the aim is
    // 0.5.
    m_maxSlowdown = *std::min_element(m_valuesSlowdown.begin(), m_valuesSlowdown.end());
    m_isWorkSlowdown = true;
    m_speedSlowdown = SlowdownRate;
    engine::Ref<PlayerMovement> self(this);
    m_sequenceSlowdown.push_back(engine::Tweens::DelayedCall(
        GetScene(), SlowdownSeconds,
        [self] {
            if (PlayerMovement* movement = self.Get()) {
                movement->CheckEndSlowdown();
            }
        },
        this));
}

void PlayerMovement::CheckEndSlowdown() {
    // Every timer lasts the same time, so the one that ends is the oldest.
    if (!m_sequenceSlowdown.empty()) {
        m_sequenceSlowdown.erase(m_sequenceSlowdown.begin());
    }
    if (!m_valuesSlowdown.empty()) {
        m_valuesSlowdown.erase(m_valuesSlowdown.begin());
    }
    if (!m_valuesSlowdown.empty()) {
        // The rest of the queue decides again: when 0.5 expires before a later 0.8, the saucer may
        // speed up to 0.8.
        m_maxSlowdown = *std::min_element(m_valuesSlowdown.begin(), m_valuesSlowdown.end());
    } else {
        // The last sink has expired, so OnUpdate now aims at 1 and moves there at the recovery
        // rate.
        m_speedSlowdown = RecoverRate;
        m_isWorkSlowdown = false;
    }
}

void PlayerMovement::OnUpdate() {
    const float aim = m_isWorkSlowdown ? m_maxSlowdown : 1.0f;
    // The rate is in factor units per second: a rate of 2 over a frame of 0.1 seconds moves the
    // factor by at most 0.2.
    const float step = GetScene().GetTime().DeltaTime() * m_speedSlowdown;
    m_workSlowdownSpeed = MoveTowards(m_workSlowdownSpeed, aim, step);
}

void PlayerMovement::OnDestroyed() {
    // Ends the timers still waiting, so they do not run on after the component is destroyed.
    for (engine::Tween& timer : m_sequenceSlowdown) {
        timer.Kill();
    }
    m_sequenceSlowdown.clear();
}

}  // namespace Quellar::Scripts
