// The saucer's flight: the steering stick read against the camera's heading, ramped speed and slow-downs.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/base/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"
#include "framework/Controllers/BaseController.h"
#include "game/Movement/TimedSpeed.h"
#include "game/Objects/DestroyableObjectContext.h"
#include "game/Player/IControlable.h"
#include "game/UI/Hud/PlayerControlPanel.h"

namespace Corvane {
class UIController;
}

namespace Quellar::Scripts {

class EntitiesWorkSpeed;
class IEnergyController;
class IMoveAnimations;
class PlayerConfig;
class PlayerController;
class SpiralController;
class UpgradeController;
struct CurrentUpgradeInfo;

/// On the saucer, bound in its container as its `IControlable`. Each physics step it turns the stick
/// (`PlayerControlPanel`) into the body's velocity: the push, turned by the smoothed camera heading, times
/// the ramped speed (the `Speed` upgrade along the authored curve), the energy slow-down, the slow-down
/// after each sunk object (toward the object's work speed) and the `WorkSpeed` upgrade. It writes the
/// velocity only while `Active` is set; releasing the stick stops the body at once and restarts the ramp.
/// Decorative children (`m_moveObjects`) lean against the travel every step, with or without control.
class PlayerMovement : public Corvane::BaseController, public IControlable {
public:
    using ContainerInterfaces = engine::AddInterfaces<Corvane::BaseController, IControlable>;

    /// Flags; only `Active` (the saucer obeys the stick) is read.
    enum class State : std::uint32_t { None = 0, Active = 1, Obstacle = 2, Stay = 4, Moving = 16 };

    /// A decorative child that drifts `Distance` along the travel direction (per axis × `Mask`), closing
    /// the gap by `Speed` × step each physics step.
    struct AdditionalMoveObject {
        engine::Ref<engine::Transform> Object;
        /// Share of the gap closed per second.
        float Speed = 0.0f;
        /// World units at a full push.
        float Distance = 0.0f;
        glm::vec3 Mask{1.0f};

        template <class V>
        void VisitFields(V& v) {
            v("Object", Object);
            v("Speed", Speed);
            v("Distance", Distance);
            v("Mask", Mask);
        }
    };

    /// Seconds a sunk object slows the saucer down after it joined the ride.
    static constexpr float SlowdownSeconds = 0.5f;
    /// Per-second rate toward the slowed factor, and back to full speed.
    static constexpr float SlowdownRate = 0.5f;
    static constexpr float RecoverRate = 1.5f;

    // IControlable.
    void GiveControl() override { SetState(State::Active); }
    void TakeControl() override { ResetState(State::Active); }
    /// Adds flags.
    void SetState(State flags);
    /// Removes flags.
    void ResetState(State flags);
    State CurrentState() const { return m_state; }
    bool HasState(State flags) const;

    // Upgrades (each called at once on subscription, then on every change).
    /// The ramp becomes the authored curve and time at the parameter's speed, from its start.
    void UpdateContext(const CurrentUpgradeInfo& info);
    void UpdateContextWorkSpeed(const CurrentUpgradeInfo& info);

    // The slow-down after a sink.
    /// An object joined the ride: the saucer slows toward the least work speed of the last half second.
    void Slowdown(const DestroyableObjectContext& context);
    /// The oldest slow-down timer ended.
    void CheckEndSlowdown();

    // Reading.
    engine::Rigidbody* TargetBody() const { return m_target.Get(); }
    /// The body's transform; null without a body.
    engine::Transform* Target() const;
    IMoveAnimations* MoveAnimations() const { return m_moveAnimations.Get(); }
    PlayerControlPanel* Panel() const { return m_panel.Get(); }
    /// The stick's push in [−1, 1]; 0 without a panel.
    float Horizontal() const;
    float Vertical() const;
    /// The last non-zero push, normalised, not turned by the camera (x horizontal, z vertical).
    glm::vec3 LastDirection() const { return m_lastDirection; }
    glm::quat LastCameraRotation() const { return m_lastCameraQuaternion; }
    const TimedSpeed& Speed() const { return m_timedSpeed; }
    float WorkSlowdownSpeed() const { return m_workSlowdownSpeed; }
    float MaxSlowdown() const { return m_maxSlowdown; }
    bool IsWorkSlowdown() const { return m_isWorkSlowdown; }
    float WorkUpgradeSpeed() const { return m_workUpgradeSpeed; }
    const std::vector<AdditionalMoveObject>& MoveObjects() const { return m_moveObjects; }

    // Code-built saucers (tests, tools).
    void SetTarget(engine::Rigidbody* body) { m_target.Reset(body); }
    void SetPanel(PlayerControlPanel* panel) { m_panel.Reset(panel); }
    std::vector<AdditionalMoveObject>& MoveObjects() { return m_moveObjects; }

    void InjectDependencies(engine::Container& container) override;
    void OnStarted() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;
    void OnDestroyed() override;

    template <class V>
    void VisitFields(V& v) {
        BaseController::VisitFields(v);
        v("m_speedUpSlowdown", m_speedUpSlowdown);
        v("m_speedDownSlowdown", m_speedDownSlowdown);
        v("m_target", m_target);
        v("m_moveObjects", m_moveObjects);
    }

protected:
    void Initialize() override;

private:
    glm::quat CameraHeading() const;
    void MoveAdditionalObjects(const glm::vec3& direction, float dt);

    // Authored and read by nothing.
    float m_speedUpSlowdown = 0.0f;
    float m_speedDownSlowdown = 0.0f;

    engine::Ref<engine::Rigidbody> m_target;
    engine::Ref<IMoveAnimations> m_moveAnimations;
    std::vector<AdditionalMoveObject> m_moveObjects;
    engine::Ref<Corvane::UIController> m_uiController;
    engine::Ref<Scripts::UpgradeController> m_upgradeController;
    engine::Ref<IEnergyController> m_energyController;
    engine::Ref<EntitiesWorkSpeed> m_entitiesWorkSpeed;
    engine::Ref<PlayerConfig> m_playerConfig;
    engine::Ref<PlayerController> m_playerController;
    engine::Ref<SpiralController> m_spiral;
    engine::Ref<PlayerControlPanel> m_panel;

    State m_state = State::None;
    /// The smoothed heading; the first step takes the camera's heading as it is.
    glm::quat m_lastCameraQuaternion{1.0f, 0.0f, 0.0f, 0.0f};
    bool m_hasCameraHeading = false;
    TimedSpeed m_timedSpeed;
    glm::vec3 m_lastDirection{0.0f};

    std::vector<engine::Tween> m_sequenceSlowdown;
    std::vector<float> m_valuesSlowdown;
    bool m_isWorkSlowdown = false;
    float m_workSlowdownSpeed = 1.0f;
    float m_maxSlowdown = 1.0f;
    float m_workUpgradeSpeed = 1.0f;
    float m_speedSlowdown = RecoverRate;
};

constexpr PlayerMovement::State operator|(PlayerMovement::State a, PlayerMovement::State b) {
    return static_cast<PlayerMovement::State>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}

}  // namespace Quellar::Scripts
