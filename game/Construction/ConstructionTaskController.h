// The level's controller of one construction paid for through a zone (the rocket).
#pragma once

#include <cstdint>

#include "engine/base/Object.h"
#include "engine/reactive/Property.h"
#include "framework/Controllers/BaseController.h"
#include "game/Construction/ConstructionModel.h"

namespace Quellar::Scripts {

/// Binds the level's `ConstructionTaskConfig` to its record at injection and hands the model to the zone
/// that drives its steps. Without a level record or a config it logs a warning and stays unbound.
class ConstructionTaskController : public Corvane::BaseController, public IConstruction {
public:
    using ContainerInterfaces = engine::AddInterfaces<Corvane::BaseController, IConstruction>;

    /// Creates the model from `config` and binds it to `levelData`.
    void Initialize(LevelData& levelData, const ConstructionTaskConfig& config, engine::SignalBus* bus);

    ConstructionModel& Model() override { return m_model; }
    const engine::Property<std::int32_t>& Step() const { return m_model.Step(); }
    const RemainMap& RemainDictionary() const { return m_model.Remain(); }
    bool IsComplete() const {
        return m_model.IsInitialized() && m_model.CurrentState() == ConstructionState::Built;
    }
    /// Writes the model to the record and asks for the level record to be saved.
    void Save();

    void InjectDependencies(engine::Container& container) override;

    template <class V>
    void VisitFields(V& v) {
        BaseController::VisitFields(v);
    }

protected:
    void Initialize() override;

private:
    ConstructionModel m_model;
    engine::Ref<const ConstructionTaskConfig> m_config;
    LevelData* m_levelData = nullptr;
    engine::SignalBus* m_bus = nullptr;
};

}  // namespace Quellar::Scripts
