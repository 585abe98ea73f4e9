// The level's controller of one construction paid for through a zone.
#include "game/Construction/ConstructionTaskController.h"

#include "engine/base/Color.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "game/Levels/LevelData.h"
#include "game/Levels/SaveSignal.h"

namespace Quellar::Scripts {

namespace {
// Connects a construction model to the level's container. InjectDependencies only gathers the
// level data, config and bus, so it has to run before the parameterless Initialize, which binds
// the model or logs a warning.
const engine::Color ConstructionColor{0.95f, 0.75f, 0.3f, 1.0f};
}  // namespace

void ConstructionTaskController::InjectDependencies(engine::Container& container) {
    BaseController::InjectDependencies(container);
    m_levelData = container.TryResolve<LevelData>();
    m_config.Reset(container.TryResolve<ConstructionTaskConfig>());
    m_bus = ResolveSignalBus(container);
}

void ConstructionTaskController::Initialize() {
    BaseController::Initialize();
    const ConstructionTaskConfig* config = m_config.Get();
    if (!m_levelData || !config) {
        Log(std::string("No ") + (m_levelData ? "ConstructionTaskConfig" : "LevelData") +
                " is bound in the level's container: the construction is not kept",
            ConstructionColor, Corvane::LogLevel::Warning);
        return;
    }
    Initialize(*m_levelData, *config, m_bus);
}

// Can also be called directly with explicit arguments. The config and bus go into the model before
// InitializeData, which throws without a config.
void ConstructionTaskController::Initialize(LevelData& levelData, const ConstructionTaskConfig& config,
                                            engine::SignalBus* bus) {
    m_levelData = &levelData;
    m_config.Reset(&config);
    m_bus = bus;
    m_model.InitializeConfig(config);
    m_model.InitializeBus(bus);
    m_model.InitializeData(levelData);
}

void ConstructionTaskController::Save() {
    // An unbound model has no record, and its Save would throw; here the call simply does nothing.
    if (!m_model.IsInitialized()) {
        return;
    }
    // The record is brought up to date before the signal, so a handler that stores the level data
    // sees the current amounts.
    m_model.Save();
    if (m_bus) {
        m_bus->Fire(SaveSignal{SaveSignal::Type::Construction});
    }
}

}  // namespace Quellar::Scripts
