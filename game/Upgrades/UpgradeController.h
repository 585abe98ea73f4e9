// The saucer's parameter upgrades: current values, boosters' modifiers, purchases and subscriptions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/base/Object.h"
#include "engine/reactive/Property.h"
#include "engine/reactive/ReadOnlyProperty.h"
#include "engine/core/Component.h"
#include "engine/reactive/Event.h"
#include "engine/reactive/Subscription.h"
#include "framework/Controllers/BaseController.h"
#include "game/Levels/IReceiveLevelEvents.h"
#include "game/Upgrades/IPlayerSpawnRegistry.h"
#include "game/Upgrades/UpgradeConfig.h"
#include "game/Utils/Option.h"
#include "game/Utils/SerializableVector3.h"
#include "game/Upgrades/PlayerData.h"
#include "game/Upgrades/UpgradeParameters.h"

namespace Quellar::Scripts {

class GameResourcesController;
class PlayerController;
class SignalController;
struct DebugSignal;
struct TaskObjectiveContext;

/// Keeps, for the current saucer, the current information of every configured parameter (values
/// without modifier), one multiplicative modifier per parameter and the saved steps inside the player
/// record it owns. The saucer's parts never read ladders: they subscribe and receive the effective value
/// at once and after every change.
///
/// A parameter the current configuration lacks is a lookup error (`std::out_of_range`) for every query
/// and command. The wallet (price checks, payment) and the signal bus (debug commands) are resolved from
/// the container when bound; without a wallet nothing can be bought.
///
/// Saucer levels: with an `UpgradeConfig` in its container, the level start loads the record for the saved
/// saucer level's configuration and spawns `m_playerControllerPrefab` under `m_spawnPoint` (at the level's
/// registered spawn position when it has one), with that configuration and the record bound in the saucer's
/// own context. `NextUpgrade` raises the saucer level.
class UpgradeController : public Corvane::BaseController,
                          public IReceiveLevelEvents,
                          public IPlayerSpawnRegistry {
public:
    using ContainerInterfaces =
        engine::AddInterfaces<Corvane::BaseController, IReceiveLevelEvents, IPlayerSpawnRegistry>;
    using Handler = std::function<void(const CurrentUpgradeInfo&)>;

    // The saved record.

    /// Loads the saved player record, or makes a fresh one (not written until something saves), and
    /// gives every parameter of `parameters` that has no saved step a step-0 record.
    PlayerData& LoadPlayerData(const UpgradeParametersContext& parameters);
    const PlayerData& GetPlayerData() const { return m_playerData; }
    /// The record itself, bound into the spawned saucer's container (it lives as long as this controller).
    PlayerData& GetPlayerData() { return m_playerData; }
    /// Writes the whole player record.
    void Save() const;

    /// Rebuilds the current informations from `parameters`, in its order, and sets every modifier to 1.
    /// Throws `std::invalid_argument` when two contexts share a type and `std::out_of_range` when a
    /// parameter has no saved step (`LoadPlayerData` guarantees them); nothing changes then.
    void InitializeCurrentUpgradeInfos(const UpgradeParametersContext& parameters);

    // Queries.

    /// Every stored information, in configuration order.
    const std::vector<CurrentUpgradeInfo>& ParameterInfos() const { return m_currentUpgradeInfos; }
    const CurrentUpgradeInfo& GetUpgradeParameterInfo(Parameter parameter) const;
    bool IsFullUpgraded(Parameter parameter) const;
    /// `level` = the next step's minimum player level; true when the player's level reaches it. Throws
    /// `std::out_of_range` when the parameter is fully upgraded (there is no next step).
    bool IsLevelApproach(Parameter parameter, std::int32_t& level) const;
    /// Not fully upgraded, the level reached and the wallet holding the next step's price.
    bool CanUpgradeParameter(Parameter parameter) const;
    bool CanUpgradeAny() const;
    float GetModifier(Parameter parameter) const;
    static float MinPossibleValue(const UpgradeParameterContext& context);
    static float MaxPossibleValue(const UpgradeParameterContext& context);

    // Commands.

    /// Pays the next step's price (all or nothing) and upgrades; returns the new information, or the
    /// unchanged one when the payment fails. Checks neither level nor ladder end beyond the price lookup.
    CurrentUpgradeInfo UpgradeParameter(Parameter parameter);
    /// One step without payment.
    CurrentUpgradeInfo ForceUpgradeParameter(Parameter parameter);
    /// The step every upgrade takes: raise the saved step (no upper bound), store and notify (modifier
    /// applied), write the player record, send "Upgrade:Parameter:{name}:{step}" with the step reached.
    CurrentUpgradeInfo InternalUpgradeParameter(const CurrentUpgradeInfo& info);
    void Modify(Parameter parameter, float modifier);
    void ModifyIncrement(Parameter parameter, float modifier);
    void ModifyDecrement(Parameter parameter, float modifier);
    /// Notifies the stored information with `value` as its current value; stores nothing.
    void SetParameter(Parameter parameter, float value);
    /// Every saved parameter satisfying `predicate` goes back to step 0; configured ones are recomputed,
    /// stored and notified (no modifier). The record is not written.
    void ResetParameters(const std::function<bool(Parameter)>& predicate);
    void OnModifyEnd(const CurrentUpgradeInfo& info) { m_onParameterUpgrade.Invoke(info); }

    // Subscriptions.

    /// Calls `handler` at once with every stored information, then with every change, until `owner` is
    /// destroyed.
    void Subscribe(Handler handler, engine::Component& owner);
    /// The same for one parameter: at once with its stored information (an unconfigured one throws
    /// `std::out_of_range` and subscribes nothing), then with its changes only.
    void Subscribe(Parameter parameter, Handler handler, engine::Component& owner);
    engine::Event<const CurrentUpgradeInfo&>& OnParameterUpgrade() { return m_onParameterUpgrade; }

    // Saucer levels and the spawn.

    /// The spawned saucer, or null.
    PlayerController* Player() const { return m_currentPlayer.Get(); }
    std::int32_t UpgradeLevel() const { return m_playerData.UpgradeLevel; }
    /// The saucer level as players count it (from 1).
    std::int32_t HumanLevel() const { return m_playerData.UpgradeLevel + 1; }
    engine::ReadOnlyProperty<std::int32_t> ReactiveLevel() const { return m_currentLevel.AsReadOnly(); }
    /// The saucer level entry at `levelIndex`; `std::out_of_range` outside the list (or without a config).
    const UpgradePlayerData& GetDataFor(std::int32_t levelIndex) const;
    const UpgradePlayerData& GetCurrentPlayerData() const { return GetDataFor(UpgradeLevel()); }
    /// The entry of the level players call `levelIndex` (the one at `levelIndex` - 1).
    const UpgradePlayerData& GetDataFromHumanFor(std::int32_t levelIndex) const {
        return GetDataFor(levelIndex - 1);
    }
    /// The entry a (`Reach`, `Level`, N) objective asks for, or null for another objective or an N outside.
    const UpgradePlayerData* TryGetDataFor(const TaskObjectiveContext& objective) const;
    /// Raises the saucer level: a free step on every parameter, the new model, a hint, the record written
    /// and a (`Reach`, `Level`, new human level) task event. At the last level only a warning is logged.
    void NextUpgrade();
    /// The level's next spawn position; the level record is asked to be saved.
    void RegisterNewSpawn(const glm::vec3& position) override;
    /// The "Level Up!" hint for the given increments.
    static std::string LevelUpHint(float capacityIncrement, float speedIncrement);

    void OnLevelLoaded() override;
    void OnLevelUnloaded() override;

    /// Code-built levels: the spawn point and the saucer template.
    void SetSpawn(engine::SceneObject* spawnPoint, engine::ObjectTemplate& playerPrefab);

    void InjectDependencies(engine::Container& container) override;
    void Dispose() override;
    void OnDestroyed() override;

    template <class V>
    void VisitFields(V& v) {
        BaseController::VisitFields(v);
        v("m_spawnPoint", m_spawnPoint);
        v("m_playerControllerPrefab", m_playerControllerPrefab);
    }

protected:
    void Initialize() override;

private:
    std::size_t IndexOf(Parameter parameter) const;
    CurrentUpgradeInfo PrepareInfo(const UpgradeParameterContext& context) const;
    CurrentUpgradeInfo WithModifier(std::size_t index) const;
    void ChangeModifier(Parameter parameter, const std::function<float(float)>& change);
    void OnDebug(const DebugSignal& signal);
    void StartSaucer();
    void SpawnNewPlayer(const glm::vec3& position, engine::SceneObject* parent);
    void InstantiateNewModel();
    void ShowTextHint();
    void FireSignal(const TaskObjectiveContext& objective) const;

    engine::Ref<GameResourcesController> m_resourcesController;
    engine::Ref<SignalController> m_signalController;
    engine::Ref<Scripts::UpgradeConfig> m_upgradeConfig;
    engine::Ref<engine::SceneObject> m_spawnPoint;
    engine::AssetRef<engine::ObjectTemplate> m_playerControllerPrefab;
    engine::Ref<PlayerController> m_currentPlayer;
    engine::Property<std::int32_t> m_currentLevel{0};
    Option<SerializableVector3> m_overridedSpawnPosition;
    PlayerData m_playerData;
    std::vector<CurrentUpgradeInfo> m_currentUpgradeInfos;
    std::vector<float> m_parametersModifiers;
    std::map<Parameter, std::size_t> m_index;
    engine::Event<const CurrentUpgradeInfo&> m_onParameterUpgrade;
    std::vector<engine::Subscription> m_subscriptions;
};

}  // namespace Quellar::Scripts
