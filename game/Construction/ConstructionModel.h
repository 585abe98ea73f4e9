// The payment model of one construction: its steps, what remains to pay, its state, and its saved record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/reactive/Property.h"
#include "engine/reactive/Subscription.h"
#include "game/Construction/ConstructionsData.h"
#include "game/GameResources/CurrencyType.h"

namespace engine {
class Container;
class SignalBus;
}  // namespace engine

namespace Quellar::Scripts {

struct LevelData;

/// One live remaining amount of a construction step.
using RemainAmount = engine::Property<std::int32_t>;
/// The live remaining amounts of a step, in the step's order. Shared because the model, the pay-in
/// panel with its elements and the HUD strip all read and lower the same amounts, and any of them may go
/// first (the model rebuilds the map on each step, while an open panel still shows the old one).
using RemainMap = engine::OrderedMap<CurrencyType, std::shared_ptr<RemainAmount>>;

/// The bus of `container`: the signal controller's, else one bound on its own; null without either.
engine::SignalBus* ResolveSignalBus(engine::Container& container);

/// Binds a construction config to its record in the level's `ConstructionsData` (the first record of
/// the config's name; two constructions of one name share it) and keeps the live state: the step
/// index, the remaining amounts per currency and the state, which is written to the record on every
/// change. `Save` writes the step and the remaining amounts; the caller then fires `SaveSignal`.
///
/// Owned by its area or controller; the level record and the bus outlive it. Neither copyable nor
/// movable (its listeners point at it).
class ConstructionModel {
public:
    using State = ConstructionState;

    ConstructionModel() = default;
    ConstructionModel(const ConstructionModel&) = delete;
    ConstructionModel& operator=(const ConstructionModel&) = delete;

    void InitializeConfig(const ConstructionTaskConfig& config) { m_config = &config; }
    void InitializeBus(engine::SignalBus* bus) { m_bus = bus; }
    /// Finds or appends the record and builds the live state from it. Throws `std::logic_error` without
    /// a config, and `std::invalid_argument` when the record lists a currency twice.
    void InitializeData(LevelData& levelData);
    bool IsInitialized() const { return m_levelData != nullptr; }

    /// The number of steps of the config.
    std::int32_t Steps() const;
    bool CanSwitchToNextStep() const { return Step().Value() < Steps() - 1; }
    const engine::Property<std::int32_t>& Step() const { return m_step; }
    State CurrentState() const { return m_state.Value(); }
    const engine::Property<State>& StateProperty() const { return m_state; }
    /// What remains to pay of the current step, as saved.
    const std::vector<CurrencyWithAmount>& Objective() const { return Data().RemainData; }
    const RemainMap& Remain() const { return m_remain; }
    /// True when no remaining amount is above 0 (and when the step has none).
    bool NothingLeftToPay() const;
    ConstructionData& Data();
    const ConstructionData& Data() const;
    const ConstructionTaskConfig* Config() const { return m_config; }
    bool NeedToInstantiate() const { return Data().NeedToInstantiate; }
    void SetNeedToInstantiate(bool value) { Data().NeedToInstantiate = value; }

    /// Moves to the next step: a fresh record of its price, a new remaining map, the step index up by 1
    /// and the state `InProgress`. Throws `std::out_of_range` past the last step.
    void NextStep();
    /// The state becomes `InProgress`.
    void StartBuild() { m_state.SetValue(State::InProgress); }
    /// The state becomes `Built`; sends the step's progression event and fires the `Build` task signal.
    void Build();
    /// Writes the step index and the remaining amounts to the record.
    void Save();

private:
    void RebuildRemain();

    const ConstructionTaskConfig* m_config = nullptr;
    // The level record belongs to the level controller and outlives the level's parts.
    LevelData* m_levelData = nullptr;
    std::size_t m_recordIndex = 0;
    engine::SignalBus* m_bus = nullptr;
    RemainMap m_remain;
    engine::Property<std::int32_t> m_step{0};
    engine::Property<State> m_state{State::None};
    engine::Subscription m_stateToRecord;
};

/// The owner of a construction model.
class IConstruction {
public:
    virtual ~IConstruction() = default;
    virtual ConstructionModel& Model() = 0;
};

}  // namespace Quellar::Scripts
