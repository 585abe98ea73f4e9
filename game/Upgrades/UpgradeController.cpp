// The saucer's parameter upgrades.
#include "game/Upgrades/UpgradeController.h"

#include <climits>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/assets/Instantiate.h"
#include "engine/base/CompositeFormat.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Context.h"
#include "framework/Saves/GameSave.h"
#include "game/Levels/LevelData.h"
#include "game/Levels/SaveSignal.h"
#include "game/Player/IMoveAnimations.h"
#include "game/Player/PlayerController.h"
#include "game/Player/PlayerInstaller.h"
#include "game/Tasks/TaskObjectiveContext.h"
#include "game/Controllers/PlatformServicesAdapter.h"
#include "game/Controllers/SignalController.h"
#include "game/GameResources/GameResourcesController.h"
#include "game/Utils/DebugSignal.h"

namespace Quellar::Scripts {

namespace {

// Holds the saucer's parameter steps and its level, and keeps the player record, the list of
// derived values and the listeners in step. Starting reads the record, fills its gaps from the
// level's configuration, builds the list and spawns the saucer. A parameter upgrade raises the
// step in the record, recomputes the list entry, notifies and saves; a saucer level upgrade does
// so for each listed parameter and changes the model. The list, its index and the modifiers share
// positions and are therefore rebuilt together. Modifiers scale what listeners are told, not the
// stored values.
std::string NameOf(Parameter parameter) {
    const std::string* name = engine::EnumNamesOf<Parameter>().NameOf(static_cast<std::int64_t>(parameter));
    return name ? *name : std::to_string(static_cast<std::int32_t>(parameter));
}

}  // namespace

// Each of the three may be absent: the code that uses them checks for null and then skips the
// signal, refuses the purchase or spawns nothing.
void UpgradeController::InjectDependencies(engine::Container& container) {
    BaseController::InjectDependencies(container);
    m_resourcesController = container.TryResolve<GameResourcesController>();
    m_signalController = container.TryResolve<SignalController>();
    m_upgradeConfig.Reset(container.TryResolve<Scripts::UpgradeConfig>());
}

void UpgradeController::Initialize() {
    BaseController::Initialize();
    SignalController* signals = m_signalController.Get();
    if (engine::SignalBus* bus = signals ? signals->SignalBus() : nullptr) {
        // The handler reaches the controller through a Ref checked on each signal, not through a
        // raw pointer that could outlive it.
        engine::Ref<UpgradeController> self(this);
        m_subscriptions.push_back(bus->Subscribe<DebugSignal>([self](const DebugSignal& signal) {
            if (UpgradeController* controller = self.Get()) {
                controller->OnDebug(signal);
            }
        }));
    }
    StartSaucer();
}

void UpgradeController::Dispose() {
    for (engine::Subscription& subscription : m_subscriptions) {
        subscription.Dispose();
    }
    m_subscriptions.clear();
    BaseController::Dispose();
}

// Same cleanup as in Dispose, for a controller destroyed without it; the emptied list leaves
// nothing to do for whichever runs second.
void UpgradeController::OnDestroyed() {
    for (engine::Subscription& subscription : m_subscriptions) {
        subscription.Dispose();
    }
    m_subscriptions.clear();
}

// Reads into a local record, so whatever a failed load left in it is replaced by a fresh one
// before it is stored. try_emplace then adds the parameters the record lacks and keeps the steps
// already saved. The returned reference is to the controller's own record.
PlayerData& UpgradeController::LoadPlayerData(const UpgradeParametersContext& parameters) {
    PlayerData record;
    if (!Corvane::GameSave::TryLoad(record)) {
        record = PlayerData{};
    }
    for (const UpgradeParameterContext& context : parameters.Parameters) {
        record.UpgradesData.Data.try_emplace(context.Type);
    }
    m_playerData = std::move(record);
    return m_playerData;
}

void UpgradeController::Save() const {
    Corvane::GameSave::Save(m_playerData);
}

// Builds the list and index in locals and stores them only at the end, so a throw for a duplicate
// parameter, or for one without a saved step, leaves the previous ones in place. Storing also sets
// every modifier back to 1.
void UpgradeController::InitializeCurrentUpgradeInfos(const UpgradeParametersContext& parameters) {
    std::vector<CurrentUpgradeInfo> infos;
    std::map<Parameter, std::size_t> index;
    for (const UpgradeParameterContext& context : parameters.Parameters) {
        // The size before the push is the position the entry is about to get, so the first
        // parameter maps to 0 and the second to 1.
        if (!index.try_emplace(context.Type, infos.size()).second) {
            throw std::invalid_argument("UpgradeController: the parameter " + NameOf(context.Type) +
                                        " is configured twice");
        }
        infos.push_back(PrepareInfo(context));
    }
    m_currentUpgradeInfos = std::move(infos);
    m_index = std::move(index);
    m_parametersModifiers.assign(m_currentUpgradeInfos.size(), 1.0f);
}

std::size_t UpgradeController::IndexOf(Parameter parameter) const {
    const auto found = m_index.find(parameter);
    if (found == m_index.end()) {
        throw std::out_of_range("UpgradeController: the parameter " + NameOf(parameter) +
                                " is not configured for this saucer");
    }
    return found->second;
}

// Derives an entry from the record's step, so the record must already hold the parameter. If the
// ladder totals 10 at step 2 and 12.5 at step 3, a saved step of 2 gives CurrentValue 10,
// NextValue 12.5 and Increment 2.5.
CurrentUpgradeInfo UpgradeController::PrepareInfo(const UpgradeParameterContext& context) const {
    const auto saved = m_playerData.UpgradesData.Data.find(context.Type);
    if (saved == m_playerData.UpgradesData.Data.end()) {
        throw std::out_of_range("UpgradeController: the player record has no step of " +
                                NameOf(context.Type));
    }
    CurrentUpgradeInfo info;
    info.Context = context;
    info.CurrentStep = saved->second.CurrentStep;
    info.CurrentValue = TotalValueFor(context, info.CurrentStep);
    // A step at the top of the int range has no next one: the ladder's total stays.
    info.NextValue =
        info.CurrentStep == INT32_MAX ? info.CurrentValue : TotalValueFor(context, info.CurrentStep + 1);
    info.Increment = info.NextValue - info.CurrentValue;
    return info;
}

CurrentUpgradeInfo UpgradeController::WithModifier(std::size_t index) const {
    CurrentUpgradeInfo info = m_currentUpgradeInfos[index];
    info.CurrentValue *= m_parametersModifiers[index];
    return info;
}

// The reference points into the list, and an upgrade or rebuild replaces what it refers to. Copy
// the entry before notifying anyone. The value comes without its modifier.
const CurrentUpgradeInfo& UpgradeController::GetUpgradeParameterInfo(Parameter parameter) const {
    return m_currentUpgradeInfos[IndexOf(parameter)];
}

// Steps count from 0, so a ladder of 4 entries is full at step 3. The signed 64-bit subtraction
// turns an empty ladder into -1, which counts as full at step 0, where an unsigned size would wrap
// round to a huge number.
bool UpgradeController::IsFullUpgraded(Parameter parameter) const {
    const CurrentUpgradeInfo& info = GetUpgradeParameterInfo(parameter);
    return static_cast<std::int64_t>(info.CurrentStep) >=
           static_cast<std::int64_t>(info.Context.DataContext.size()) - 1;
}

// Writes the level demanded by the next step to `level` even when the answer is false, so a caller
// can show it. Throws at the top of the ladder, so IsFullUpgraded has to be asked first.
bool UpgradeController::IsLevelApproach(Parameter parameter, std::int32_t& level) const {
    const CurrentUpgradeInfo& info = GetUpgradeParameterInfo(parameter);
    if (IsFullUpgraded(parameter)) {
        throw std::out_of_range("UpgradeController::IsLevelApproach: " + NameOf(parameter) +
                                " has no next step");
    }
    level = info.Context.DataContext.at(static_cast<std::size_t>(info.CurrentStep) + 1).MinLevel;
    return m_playerData.Level >= level;
}

// The order of the tests matters: a full ladder must be ruled out before IsLevelApproach, which
// would throw, and before the price lookup, whose unchecked index would pass the end. Without a
// wallet nothing can be bought.
bool UpgradeController::CanUpgradeParameter(Parameter parameter) const {
    if (IsFullUpgraded(parameter)) {
        return false;
    }
    std::int32_t level = 0;
    if (!IsLevelApproach(parameter, level)) {
        return false;
    }
    const GameResourcesController* wallet = m_resourcesController.Get();
    if (!wallet) {
        return false;
    }
    const CurrentUpgradeInfo& info = GetUpgradeParameterInfo(parameter);
    return wallet->IsEnough(info.Context.DataContext[static_cast<std::size_t>(info.CurrentStep) + 1].Price);
}

bool UpgradeController::CanUpgradeAny() const {
    for (const CurrentUpgradeInfo& info : m_currentUpgradeInfos) {
        if (CanUpgradeParameter(info.Context.Type)) {
            return true;
        }
    }
    return false;
}

float UpgradeController::GetModifier(Parameter parameter) const {
    return m_parametersModifiers[IndexOf(parameter)];
}

float UpgradeController::MinPossibleValue(const UpgradeParameterContext& context) {
    return TotalValueFor(context, 0);
}

// The last entry's index is the top step: a ladder of 4 entries is totalled at step 3.
float UpgradeController::MaxPossibleValue(const UpgradeParameterContext& context) {
    return TotalValueFor(context, static_cast<std::int32_t>(context.DataContext.size()) - 1);
}

// Takes the price of the next step and raises the parameter only once it is paid; otherwise the
// unchanged entry comes back. The player's level is tested in CanUpgradeParameter, not here. At
// the top of the ladder `at` throws before anything is spent.
CurrentUpgradeInfo UpgradeController::UpgradeParameter(Parameter parameter) {
    // A copy, because `price` refers into it and has to stay valid even if the list changes during
    // the spending.
    const CurrentUpgradeInfo info = GetUpgradeParameterInfo(parameter);
    const std::vector<CurrencyWithAmount>& price =
        info.Context.DataContext.at(static_cast<std::size_t>(info.CurrentStep) + 1).Price;
    GameResourcesController* wallet = m_resourcesController.Get();
    if (!wallet || !wallet->TrySpend(price)) {
        return info;
    }
    return InternalUpgradeParameter(info);
}

CurrentUpgradeInfo UpgradeController::ForceUpgradeParameter(Parameter parameter) {
    return InternalUpgradeParameter(GetUpgradeParameterInfo(parameter));
}

// Takes only the parameter's type from `info` and the step from the record, so an outdated copy
// still raises the right parameter by exactly one. The end of the ladder is no limit here; only
// the int range is.
CurrentUpgradeInfo UpgradeController::InternalUpgradeParameter(const CurrentUpgradeInfo& info) {
    // Copied out because `info` may be the very list entry replaced below, as it is when
    // ForceUpgradeParameter calls.
    const Parameter parameter = info.Context.Type;
    const std::size_t index = IndexOf(parameter);
    ParameterData& saved = m_playerData.UpgradesData.Data[parameter];
    if (saved.CurrentStep == INT32_MAX) {
        throw std::overflow_error("UpgradeController: the step of " + NameOf(parameter) +
                                  " cannot rise further");
    }
    saved.CurrentStep += 1;
    // Must follow the raised step, since PrepareInfo reads it from the record.
    m_currentUpgradeInfos[index] = PrepareInfo(m_currentUpgradeInfos[index].Context);
    // Copies: a listener may upgrade again or rebuild the informations while it is notified.
    const CurrentUpgradeInfo stored = m_currentUpgradeInfos[index];
    const std::int32_t step = saved.CurrentStep;
    // Listeners get the value with its modifier, while the caller gets `stored` without it.
    m_onParameterUpgrade.Invoke(WithModifier(index));
    // Written after the listeners have run, so changes they make to the record are saved as well.
    Save();
    // The event carries the step this upgrade reached, fixed now, even when the tracker runs it later.
    PlatformServicesAdapter::SendDesignEvent("Upgrade:Parameter:" + stored.Context.Meta.Name + ":" +
                                             std::to_string(step));
    return stored;
}

// Stores the new modifier before notifying, so a listener that asks GetModifier sees the value it
// was told about. Nothing is saved: modifiers are not part of the player record and end with the
// next rebuild of the list.
void UpgradeController::ChangeModifier(Parameter parameter, const std::function<float(float)>& change) {
    const std::size_t index = IndexOf(parameter);
    m_parametersModifiers[index] = change(m_parametersModifiers[index]);
    m_onParameterUpgrade.Invoke(WithModifier(index));
}

// Ignores the current modifier and replaces it, unlike the two methods below, which shift it.
void UpgradeController::Modify(Parameter parameter, float modifier) {
    ChangeModifier(parameter, [modifier](float) { return modifier; });
}

// Adds to the factor rather than to the value: from modifier 1, an increment of 0.5 gives 1.5, and
// a value of 10 is announced as 15. ModifyDecrement with the same 0.5 takes it back to 1.
void UpgradeController::ModifyIncrement(Parameter parameter, float modifier) {
    ChangeModifier(parameter, [modifier](float current) { return current + modifier; });
}

void UpgradeController::ModifyDecrement(Parameter parameter, float modifier) {
    ChangeModifier(parameter, [modifier](float current) { return current - modifier; });
}

// Only announces `value`; neither the list nor the record changes. The next upgrade or modifier
// change of this parameter therefore announces the computed value again.
void UpgradeController::SetParameter(Parameter parameter, float value) {
    CurrentUpgradeInfo info = GetUpgradeParameterInfo(parameter);
    info.CurrentValue = value;
    m_onParameterUpgrade.Invoke(info);
}

// Sets the chosen parameters back to step 0 and notifies for those in the current list. It does
// not save, so the caller has to write the record.
void UpgradeController::ResetParameters(const std::function<bool(Parameter)>& predicate) {
    // The chosen parameters first: a listener notified below may touch the record.
    std::vector<Parameter> chosen;
    for (const auto& [parameter, saved] : m_playerData.UpgradesData.Data) {
        if (predicate(parameter)) {
            chosen.push_back(parameter);
        }
    }
    for (const Parameter parameter : chosen) {
        m_playerData.UpgradesData.Data[parameter].CurrentStep = 0;
        // Looked up anew for each parameter, because a listener notified in an earlier turn may
        // have rebuilt the list and its index.
        const auto found = m_index.find(parameter);
        if (found == m_index.end()) {
            continue;  // kept in the record for another saucer configuration
        }
        CurrentUpgradeInfo& info = m_currentUpgradeInfos[found->second];
        info = PrepareInfo(info.Context);
        // Listeners get a copy, since the entry itself may be replaced while they still read it.
        const CurrentUpgradeInfo copy = info;
        m_onParameterUpgrade.Invoke(copy);
    }
}

// Hands the current entries to `handler` at once, one call per parameter, and then each later
// announcement for as long as `owner` lives.
void UpgradeController::Subscribe(Handler handler, engine::Component& owner) {
    if (!handler) {
        throw std::invalid_argument("UpgradeController::Subscribe: empty handler");
    }
    // Walks a copy, because the handler may itself upgrade a parameter or rebuild the list during
    // the loop.
    const std::vector<CurrentUpgradeInfo> current = m_currentUpgradeInfos;
    for (const CurrentUpgradeInfo& info : current) {
        handler(info);
    }
    engine::Ref<engine::Component> alive(&owner);
    engine::Subscription subscription =
        m_onParameterUpgrade.Subscribe([alive, handler = std::move(handler)](const CurrentUpgradeInfo& info) {
            if (alive.Get()) {
                handler(info);
            }
        });
    // Ties the subscription to the owner, so callers have no handle to keep; the check inside the
    // handler covers an owner that is already gone when a notification arrives.
    subscription.AddTo(owner);
}

// As above for a single parameter: the shared event carries every parameter, so the handler
// filters by type. An unconfigured parameter throws before anything is subscribed.
void UpgradeController::Subscribe(Parameter parameter, Handler handler, engine::Component& owner) {
    if (!handler) {
        throw std::invalid_argument("UpgradeController::Subscribe: empty handler");
    }
    const CurrentUpgradeInfo current = GetUpgradeParameterInfo(parameter);
    handler(current);
    engine::Ref<engine::Component> alive(&owner);
    engine::Subscription subscription = m_onParameterUpgrade.Subscribe(
        [alive, parameter, handler = std::move(handler)](const CurrentUpgradeInfo& info) {
            if (info.Context.Type == parameter && alive.Get()) {
                handler(info);
            }
        });
    subscription.AddTo(owner);
}

void UpgradeController::OnDebug(const DebugSignal& signal) {
    switch (signal.DebugCommand) {
        case Command::UpgradeAll:
            // Every parameter to the top of its ladder, free.
            for (std::size_t i = 0; i < m_currentUpgradeInfos.size(); ++i) {
                // The type is copied and the list indexed anew each turn, since every forced
                // upgrade replaces the entry and runs listeners.
                const Parameter parameter = m_currentUpgradeInfos[i].Context.Type;
                // Ends because each pass raises the step by one: a ladder of 4 entries at step 1
                // takes two passes. Each pass notifies and saves.
                while (!IsFullUpgraded(parameter)) {
                    ForceUpgradeParameter(parameter);
                }
            }
            break;
        case Command::NextLevel:
            NextUpgrade();
            break;
        case Command::ResetUpgrades:
            ResetParameters([](Parameter) { return true; });
            // ResetParameters leaves the writing to its caller. The saucer level in the record is
            // untouched.
            Save();
            break;
        default:
            break;
    }
}

// ---- Saucer levels and the spawn ----

void UpgradeController::SetSpawn(engine::SceneObject* spawnPoint, engine::ObjectTemplate& playerPrefab) {
    // Has to be set before Initialize, which spawns the saucer from this point and template.
    m_spawnPoint.Reset(spawnPoint);
    m_playerControllerPrefab.SetAddress(playerPrefab.Address());
    m_playerControllerPrefab.Bind(playerPrefab);
}

const UpgradePlayerData& UpgradeController::GetDataFor(std::int32_t levelIndex) const {
    const Scripts::UpgradeConfig* config = m_upgradeConfig.Get();
    if (!config) {
        throw std::out_of_range("UpgradeController: no saucer levels are configured");
    }
    const auto& data = config->Context().Data();
    // The negative test comes before the cast, which would turn -1 into a huge index. With 3
    // levels, 0 to 2 pass.
    if (levelIndex < 0 || static_cast<std::size_t>(levelIndex) >= data.size()) {
        throw std::out_of_range("UpgradeController: saucer level " + std::to_string(levelIndex) +
                                " is outside the " + std::to_string(data.size()) + " configured levels");
    }
    return data[static_cast<std::size_t>(levelIndex)];
}

// The counterpart of GetDataFor that does not throw: null without a configuration or when the
// objective gives no level index. The result points into the configuration's own list.
const UpgradePlayerData* UpgradeController::TryGetDataFor(const TaskObjectiveContext& objective) const {
    const Scripts::UpgradeConfig* config = m_upgradeConfig.Get();
    std::size_t index = 0;
    if (!config || !objective.TryGetLevelIndex(config->Context().Data().size(), index)) {
        return nullptr;
    }
    return &config->Context().Data()[index];
}

void UpgradeController::StartSaucer() {
    const Scripts::UpgradeConfig* config = m_upgradeConfig.Get();
    if (!config || config->Context().Data().empty()) {
        return;  // a level without saucer levels (or a test of the parameters alone)
    }
    engine::Container* container = DiContainer.Get();
    LevelData* level = container ? container->TryResolve<LevelData>() : nullptr;
    // Read before the spawn below, because SpawnNewPlayer prefers this position to the one it is
    // given.
    m_overridedSpawnPosition = level ? level->SpawnPosition() : Option<SerializableVector3>::None();
    // The saved saucer level is known once the record is read; its configuration then fills the gaps (a
    // fresh record is at level 0, so it gets step 0 of every parameter of entry 0).
    LoadPlayerData(UpgradeParametersContext{});
    const std::int32_t saved = m_playerData.UpgradeLevel;
    if (saved < 0 || saved > config->Context().MaxLevel()) {
        // A broken or newer save: say so and leave the record as it is rather than spawn a wrong saucer.
        Log("The saved saucer level " + std::to_string(saved) + " is outside the " +
                std::to_string(config->Context().Data().size()) + " configured levels; no saucer is spawned",
            m_logColor, Corvane::LogLevel::Error);
        return;
    }
    // Adds the parameters that the current level configures and the record lacks, keeping saved
    // steps. Without this, PrepareInfo would throw for a parameter the save has not met.
    if (const PlayerConfig* current = GetCurrentPlayerData().Config.Get()) {
        for (const UpgradeParameterContext& context : current->UpgradeParametersContext().Parameters) {
            m_playerData.UpgradesData.Data.try_emplace(context.Type);
        }
    }
    m_currentLevel.SetValue(m_playerData.UpgradeLevel);
    engine::SceneObject* spawn = m_spawnPoint.Get();
    // Without a spawn point the saucer starts at the world origin and has no parent.
    SpawnNewPlayer(spawn ? spawn->GetTransform().Position() : glm::vec3(0.0f), spawn);
}

// Builds the new saucer completely before the old one goes, so each early return below leaves the
// current saucer in place. The parameter list has been rebuilt by then in any case.
void UpgradeController::SpawnNewPlayer(const glm::vec3& position, engine::SceneObject* parent) {
    const UpgradePlayerData& data = GetCurrentPlayerData();
    PlayerConfig* config = data.Config.Get();
    // Done before the context runs and OnSpawn is called, so code started by them can already
    // query parameters. A level without a configuration gets an empty list, on which every
    // parameter lookup throws.
    InitializeCurrentUpgradeInfos(config ? config->UpgradeParametersContext() : UpgradeParametersContext{});
    const engine::ObjectTemplate* prefab = m_playerControllerPrefab.Get();
    engine::Container* container = DiContainer.Get();
    if (!prefab || !container) {
        Log("No saucer template to spawn", m_logColor, Corvane::LogLevel::Error);
        return;
    }
    // Built inactive so that the saucer does not go live before its dependencies are in; the
    // template's own active flag is applied after the context has run.
    engine::SceneObject& root = engine::BuildInactive(*prefab, GetScene(), parent);
    auto* context = root.GetComponent<engine::ObjectContext>();
    auto* player = root.GetComponent<PlayerController>();
    // A context that runs on injection would start before the PlayerInstaller is added below, so
    // such a template is refused.
    if (!context || context->RunOnInject() || !player) {
        Log("The saucer template '" + prefab->Address() +
                "' needs a PlayerController and an ObjectContext that waits to be run",
            m_logColor, Corvane::LogLevel::Error);
        root.Destroy();
        return;
    }
    // Hands the saucer's tree to its own context, which runs once the installer is on the object.
    container->InjectObject(root);
    if (config) {
        root.AddComponent<PlayerInstaller>(*config, m_playerData);
    }
    context->Run();
    root.SetActive(prefab->Root().Active);
    player->OnSpawn();
    SerializableVector3 spawn;
    // A registered spawn position wins over `position`; IsSome copies it into `spawn` when there
    // is one.
    root.GetTransform().SetPosition(m_overridedSpawnPosition.IsSome(spawn) ? spawn.To() : position);
    // The state is copied while the old saucer is still whole; only then is it despawned and
    // destroyed.
    if (PlayerController* old = m_currentPlayer.Get(); old && old != player) {
        player->CopyFrom(*old);
        old->OnDespawn();
        old->GetObject().Destroy();
    }
    // Must precede InstantiateNewModel, which finds the saucer through this reference.
    m_currentPlayer.Reset(player);
    InstantiateNewModel();
}

void UpgradeController::InstantiateNewModel() {
    PlayerController* player = m_currentPlayer.Get();
    IMoveAnimations* animations = player ? player->MoveAnimations() : nullptr;
    const engine::ObjectTemplate* model = GetCurrentPlayerData().Prefab.Get();
    // Without move animations the template's own placeholder model stays.
    if (animations && model) {
        animations->InstantiateModel(*model);
    }
}

// Both numbers get one decimal: increments of 2 and 0.5 read "+2.0" and "+0.5".
std::string UpgradeController::LevelUpHint(float capacityIncrement, float speedIncrement) {
    return "Level Up!\n" + engine::Format("Capacity <color=green>+{0:F1}</color>\n", capacityIncrement) +
           engine::Format("Speed <color=green>+{0:F1}</color>", speedIncrement);
}

void UpgradeController::ShowTextHint() {
    // Throws unless both Capacity and Speed are configured for the saucer.
    const std::string text = LevelUpHint(GetUpgradeParameterInfo(Parameter::Capacity).Increment,
                                         GetUpgradeParameterInfo(Parameter::Speed).Increment);
    Log(text, m_logColor);
    // TODO(hud): show it through the HUD hint panel once it lands:
    //   ui.ShowPanel<TextHintPanel>(true, nullptr, 0, DiContainer.Get())
    //     .SetTextOnTime(text, 3.0f, 200.0f, <move animations' Target()>, {0, 3, 0});
}

// Raises the saucer by one level and each listed parameter by one step, free of charge. The saucer
// object stays; only its model is replaced.
void UpgradeController::NextUpgrade() {
    const Scripts::UpgradeConfig* config = m_upgradeConfig.Get();
    // With 3 levels MaxLevel is 2: a saucer at level 1 may rise to 2, and one at level 2 is
    // refused.
    if (!config || config->Context().MaxLevel() < m_playerData.UpgradeLevel + 1) {
        Log("Player prefab out of index", m_logColor, Corvane::LogLevel::Warning);
        return;
    }
    m_playerData.UpgradeLevel += 1;
    // Shown before the steps rise, because Increment is the gain of the coming step; after the
    // loop it would already describe the one after that.
    ShowTextHint();
    // Each step stores, notifies and writes; walk a copy since each one replaces the stored list entry.
    const std::vector<CurrentUpgradeInfo> infos = m_currentUpgradeInfos;
    for (const CurrentUpgradeInfo& info : infos) {
        InternalUpgradeParameter(info);
    }
    // Needs the level raised above, since the model is taken from the current level's data.
    InstantiateNewModel();
    m_currentLevel.SetValue(m_playerData.UpgradeLevel);
    // The steps above save too, but with no parameters configured this is the only write of the
    // new level.
    Save();
    TaskObjectiveContext objective;
    objective.Type = ObjectiveType::Reach;
    objective.EntityGroup = EntityGroup::Level;
    // Objectives count levels from 1 and the record from 0, so reaching saved level 1 is reported
    // as 2.
    objective.EntityID = m_playerData.UpgradeLevel + 1;
    objective.Amount = 1.0f;
    objective.ProgressSettings = ProgressSettings::Default();
    FireSignal(objective);
}

void UpgradeController::FireSignal(const TaskObjectiveContext& objective) const {
    SignalController* signals = m_signalController.Get();
    if (engine::SignalBus* bus = signals ? signals->SignalBus() : nullptr) {
        bus->Fire(TaskEventSignal{objective});
    }
}

// Keeps the position here for the next spawn and in LevelData, where StartSaucer reads it on a
// later start. The current saucer is not moved.
void UpgradeController::RegisterNewSpawn(const glm::vec3& position) {
    m_overridedSpawnPosition = Option<SerializableVector3>::Some(SerializableVector3(position));
    engine::Container* container = DiContainer.Get();
    if (LevelData* level = container ? container->TryResolve<LevelData>() : nullptr) {
        level->SetSpawnPosition(m_overridedSpawnPosition);
    }
    SignalController* signals = m_signalController.Get();
    if (engine::SignalBus* bus = signals ? signals->SignalBus() : nullptr) {
        // Fired after LevelData holds the new position, so a save made in response includes it.
        bus->Fire(SaveSignal{SaveSignal::Type::Construction});
    }
}

// Passed on to the current saucer, if one has been spawned.
void UpgradeController::OnLevelLoaded() {
    if (PlayerController* player = m_currentPlayer.Get()) {
        player->OnLevelLoaded();
    }
}

void UpgradeController::OnLevelUnloaded() {
    if (PlayerController* player = m_currentPlayer.Get()) {
        player->OnLevelUnloaded();
    }
}

}  // namespace Quellar::Scripts
