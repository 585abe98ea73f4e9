// The saucer's central component: state flags, sinking, triggers, the follow camera and its HUD panel.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/base/Object.h"
#include "engine/reactive/Event.h"
#include "engine/reactive/Property.h"
#include "engine/routine/Task.h"
#include "framework/Controllers/BaseController.h"
#include "game/Levels/IReceiveLevelEvents.h"
#include "game/Levels/ITriggerOnPlayer.h"
#include "game/Objects/DestroyableObjectContext.h"
#include "game/Player/PlayerState.h"
#include "game/Player/SpiralController.h"

namespace engine {
class CameraRig;
class Collider;
class ObjectTemplate;
class SceneObject;
class Transform;
}  // namespace engine

namespace Corvane {
class IntGameResource;
class UIController;
}  // namespace Corvane

namespace Quellar::Scripts {

class GameResourcesController;
class IControlable;
class IEnergyController;
class IFightController;
class IMoveAnimations;
class LevelCameraConfig;
class PlayerConfig;
class PlayerLevelController;
class PlayerPanel;
class ResourcesStashController;
class SignalController;
class UpgradeController;
struct CurrentUpgradeInfo;
struct PlayerData;

/// Lives on the saucer's root, beside the `ObjectContext` the upgrade controller runs with a
/// `PlayerInstaller`. Injection (in this order): `Initialize` (state `Fly` | `Sink`), the follow camera,
/// the capacity and other parameter subscriptions. Every sink goes through `Sink` or `ForceSink`.
class PlayerController : public Corvane::BaseController, public IReceiveLevelEvents {
public:
    using ContainerInterfaces = engine::AddInterfaces<Corvane::BaseController, IReceiveLevelEvents>;
    using State = Scripts::State;

    PlayerController();
    ~PlayerController() override;

    /// Raised on every sink and capacity upgrade; it carries no amount.
    engine::Event<PlayerController&> OnWeightChanged;
    /// Raised with the previous state; the new one is already stored.
    engine::Event<PlayerController&, State> OnStateChanged;

    // Sinking.
    /// The normal sink: false with no effect while `Sink` is clear; else the sink steps, then the ride.
    bool Sink(engine::Transform& target, const DestroyableObjectContext& context);
    /// The sink steps whatever the flags, then straight into the stash.
    void ForceSink(engine::Transform& target, const DestroyableObjectContext& context);
    bool AvailableToSink() const { return HasFlags(m_state, State::Sink); }
    bool AbleToSink() const { return AvailableToSink(); }
    void IncreaseXP(const DestroyableObjectContext& context);
    /// Raises `OnWeightChanged`; the value is not used.
    void ChangeWeight(float weight);
    SpiralController::SpiralObject PopFromStash();
    /// Takes over `old`'s stash (a new saucer replacing the old one).
    void CopyFrom(PlayerController& old);

    // State.
    void SetState(State state);
    void SetStateFlag(State flags);
    void ResetState(State flags);
    State CurrentState() const { return m_state; }

    // Capacity.
    bool CanSink() const;
    void UpdateCanSinkState();
    void SetFull();
    void ResetFull();
    std::int32_t RoundedOccupiedCapacity() const;
    /// The occupied share of the capacity in [0, 1]; a capacity of 0 or less counts as full (1).
    float Progress() const;
    const engine::Property<std::int32_t>& Capacity() const { return m_capacity; }
    std::int32_t MaxSinkObjects() const { return m_maxSinkObjects; }
    const Corvane::IntGameResource* HPResource() const { return m_hpResource.get(); }

    // Control and cut-scenes.
    void SetControlState(bool state);
    /// Takes control away and jumps to `point` (ending at `finalScale` when given); control stays away.
    engine::Task<void> GoToPoint(engine::Transform& point,
                                 std::optional<glm::vec3> finalScale = std::nullopt);
    /// Jumps back and gives control back.
    engine::Task<void> ReturnFromPoint();

    // The panel over the saucer.
    void SetStatusText(const std::string& text);
    void SetStatusTextOnTime(const std::string& text, float seconds);
    void UpdatePlayerPanel();
    void TryHidePanel();
    PlayerPanel* Panel() const { return m_playerPanel.Get(); }

    // Enemies (the fight controller handles them).
    void OnEnemyEnter(engine::Component& enemy);
    void OnEnemyStay(engine::Component& enemy) { (void)enemy; }
    void OnEnemyExit(engine::Component& enemy);

    // Level and spawn.
    void OnLevelLoaded() override {}
    void OnLevelUnloaded() override { TryHidePanel(); }
    void OnSpawn() {}
    void OnDespawn() {}

    // Camera.
    /// Replaces the follow camera with an instance of `prefab` under the camera parent, following the target.
    void LoadCamera(const engine::ObjectTemplate& prefab);
    void LoadDefaultCamera();
    engine::CameraRig* Camera() const { return m_virtualCamera.Get(); }

    // Triggers (also forwarded by `PlayerTrigger`).
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // Getters.
    engine::SceneObject* UiPoint() const { return m_uiPoint.Get(); }
    engine::SceneObject* CameraTarget() const { return m_cameraTarget.Get(); }
    SpiralController* Spiral() const { return m_spiral.Get(); }
    ResourcesStashController* Stash() const { return m_stashController.Get(); }
    IEnergyController* EnergyController() const { return m_energyController.Get(); }
    /// The pilot's experience level, bound in the saucer's container; null when it has none.
    Scripts::PlayerLevelController* PlayerLevelController() const { return m_playerLevelController.Get(); }
    IMoveAnimations* MoveAnimations() const { return m_moveAnimations.Get(); }
    Scripts::UpgradeController* UpgradeController() const { return m_upgradeController.Get(); }
    engine::Container* Container() const { return m_diContainer.Get(); }
    const PlayerConfig* Config() const { return m_playerConfig.Get(); }
    /// The saved record bound in the saucer's container; null before injection.
    PlayerData* Data() const;

    void InjectDependencies(engine::Container& container) override;
    void OnStarted() override;
    void OnDestroyed() override;

    template <class V>
    void VisitFields(V& v) {
        BaseController::VisitFields(v);
        v("m_uiPoint", m_uiPoint);
        v("m_mainCameraParent", m_mainCameraParent);
        v("m_cameraTarget", m_cameraTarget);
    }

    // Code-built saucers.
    void SetPoints(engine::SceneObject* uiPoint, engine::SceneObject* cameraParent,
                   engine::SceneObject* cameraTarget);

protected:
    void Initialize() override;

private:
    void InitializeCamera(const LevelCameraConfig* config);
    void InitializeUpgrades(Scripts::UpgradeController& upgrades);
    void UpdateContexts();
    void OnParameterUpgrade(const CurrentUpgradeInfo& info);
    void SinkSteps(const DestroyableObjectContext& context);
    void ForwardTrigger(engine::Collider& other, void (ITriggerOnPlayer::*hook)(PlayerController&));
    void ChangeState(State state);
    void OnXPHide();

    engine::Ref<engine::SceneObject> m_uiPoint;
    engine::Ref<engine::SceneObject> m_mainCameraParent;
    engine::Ref<engine::SceneObject> m_cameraTarget;
    engine::Ref<PlayerConfig> m_playerConfig;
    engine::Ref<Corvane::UIController> m_uiController;
    std::vector<engine::Ref<IControlable>> m_controls;
    engine::Ref<SpiralController> m_spiral;
    engine::Ref<IFightController> m_fightController;
    engine::Ref<SignalController> m_signalController;
    engine::Ref<GameResourcesController> m_gameResourcesController;
    engine::Ref<IEnergyController> m_energyController;
    engine::Ref<Scripts::PlayerLevelController> m_playerLevelController;
    engine::Ref<IMoveAnimations> m_moveAnimations;
    engine::Ref<engine::Container> m_diContainer;
    engine::Ref<ResourcesStashController> m_stashController;
    engine::Ref<Scripts::UpgradeController> m_upgradeController;
    engine::Ref<LevelCameraConfig> m_levelCameraConfig;
    /// Nothing raises it yet: it stays 0 (see docs/saucer.md).
    float m_occupiedCapacity = 0.0f;
    engine::Ref<PlayerPanel> m_playerPanel;
    State m_state = State::None;
    engine::Ref<engine::CameraRig> m_virtualCamera;
    engine::Ref<engine::SceneObject> m_cameraInstance;
    std::int32_t m_maxSinkObjects = 0;
    engine::Property<std::int32_t> m_capacity{0};
    std::unique_ptr<Corvane::IntGameResource> m_hpResource;
};

}  // namespace Quellar::Scripts
