// The payment model of one construction.
#include "game/Construction/ConstructionModel.h"

#include <stdexcept>
#include <string>

#include "engine/base/EnumNames.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/platform/Analytics.h"
#include "game/Controllers/PlatformServicesAdapter.h"
#include "game/Controllers/SignalController.h"
#include "game/Levels/LevelData.h"
#include "game/Tasks/TaskObjectiveContext.h"

namespace Quellar::Scripts {

// Keeps one construction's live step, remaining amounts and state next to its record in the level
// data. The config must be given before InitializeData, which finds or adds the record and fills
// the live values from it. From then on a state change reaches the record through a listener,
// while payments stay in the live amounts until Save copies them back. NextStep replaces the price
// with that of the following step, and Build ends the construction and reports it. If a signal
// controller is found, its bus is returned as it is, even when null.
engine::SignalBus* ResolveSignalBus(engine::Container& container) {
    if (const SignalController* signals = container.TryResolve<SignalController>()) {
        return signals->SignalBus();
    }
    return container.TryResolve<engine::SignalBus>();
}

void ConstructionModel::InitializeData(LevelData& levelData) {
    if (!m_config) {
        throw std::logic_error("ConstructionModel::InitializeData: no ConstructionTaskConfig was given");
    }
    std::vector<ConstructionData>& records = levelData.Constructions().Data;
    std::size_t index = 0;
    while (index < records.size() && records[index].Name != m_config->Name()) {
        ++index;
    }
    // After a failed search the index equals the old size, which is where the new record lands:
    // with 2 records and no match, index 2 is the third one. The new record starts at step 0.
    if (index == records.size()) {
        records.emplace_back(*m_config, 0);
    }
    m_levelData = &levelData;
    // An index is kept and not a pointer, because appending another construction's record can move
    // the vector's elements.
    m_recordIndex = index;
    RebuildRemain();
    m_step.SetValue(Data().CurrentStepIndex);
    // The old listener is dropped before the loaded state is set, and the new one is added after,
    // so loading does not write to the record through a listener.
    m_stateToRecord.Dispose();
    m_state.SetValue(Data().State);
    m_stateToRecord = m_state.Subscribe([this](const State& state) { Data().State = state; });
}

// The cast removes only the const added by the other overload; the record itself is reached
// through a non-const level data pointer.
ConstructionData& ConstructionModel::Data() {
    return const_cast<ConstructionData&>(static_cast<const ConstructionModel*>(this)->Data());
}

const ConstructionData& ConstructionModel::Data() const {
    if (!m_levelData) {
        throw std::logic_error("ConstructionModel: the model is not bound to a level record yet");
    }
    const std::vector<ConstructionData>& records = m_levelData->Constructions().Data;
    // Catches a record list that has shrunk since binding. Records reordered within the list are
    // not noticed, so their positions must stay fixed while a model is bound.
    if (m_recordIndex >= records.size()) {
        throw std::logic_error("ConstructionModel: the record of '" + (m_config ? m_config->Name() : "") +
                               "' is no longer in the level record");
    }
    return records[m_recordIndex];
}

std::int32_t ConstructionModel::Steps() const {
    return m_config ? static_cast<std::int32_t>(m_config->ConstructionStepList().size()) : 0;
}

void ConstructionModel::RebuildRemain() {
    // Filled as a local map and moved in at the end, so a duplicate currency throws with the
    // previous map still in place.
    RemainMap remain;
    for (const CurrencyWithAmount& entry : Data().RemainData) {
        if (remain.contains(entry.Type)) {
            const auto name =
                engine::EnumNamesOf<CurrencyType>().NameOf(static_cast<std::int64_t>(entry.Type));
            throw std::invalid_argument("The construction '" + Data().Name + "' lists " +
                                        (name ? *name : std::to_string(static_cast<int>(entry.Type))) +
                                        " twice in one step");
        }
        remain.insert_or_assign(entry.Type, std::make_shared<RemainAmount>(entry.Amount));
    }
    m_remain = std::move(remain);
}

bool ConstructionModel::NothingLeftToPay() const {
    for (const auto& [type, amount] : m_remain) {
        // An empty pointer counts as paid, just as Save writes it as 0.
        if (amount && amount->Value() > 0) {
            return false;
        }
    }
    return true;
}

void ConstructionModel::NextStep() {
    const std::int32_t next = m_step.Value() + 1;
    // With 3 steps the last index is 2, so a call at step 2 asks for 3 and throws before anything
    // has changed.
    if (!m_config || next < 0 || next >= Steps()) {
        throw std::out_of_range("ConstructionModel::NextStep: step " + std::to_string(next) + " of '" +
                                (m_config ? m_config->Name() : "") + "' does not exist");
    }
    ConstructionData& record = Data();
    const ConstructionData fresh(*m_config, next);
    // Copied field by field so that the record's other fields, such as NeedToInstantiate, keep
    // their values; the state follows through the listener below.
    record.Name = fresh.Name;
    record.CurrentStepIndex = fresh.CurrentStepIndex;
    record.RemainData = fresh.RemainData;
    RebuildRemain();
    // The step is announced after the remaining map is rebuilt, so a listener on the step already
    // reads the new amounts.
    m_step.SetValue(next);
    m_state.SetValue(State::InProgress);
}

void ConstructionModel::Build() {
    m_state.SetValue(State::Built);
    // Data throws when the model is unbound, so this must come before m_levelData is used for the
    // event name, which for level ID 3 reads Construction_Level_3.
    const ConstructionData& record = Data();
    PlatformServicesAdapter::SendProgressionEvent(engine::ProgressionStatus::Complete,
                                                  "Construction_Level_" + std::to_string(m_levelData->ID),
                                                  record.Name, std::to_string(record.CurrentStepIndex));
    if (m_bus) {
        TaskEventSignal signal;
        signal.Context.Type = ObjectiveType::Build;
        signal.Context.EntityGroup = EntityGroup::Building;
        // The same config ID that ConstructionTaskListener compares with a task's objective; it is
        // 0 without a config.
        signal.Context.EntityID = m_config ? m_config->ID() : 0;
        signal.Context.Amount = 1.0f;
        signal.Context.ProgressSettings = ProgressSettings{};
        m_bus->Fire(signal);
    }
}

void ConstructionModel::Save() {
    ConstructionData& record = Data();
    record.CurrentStepIndex = m_step.Value();
    // Cleared first, since the loop appends; otherwise each save would list the currencies again
    // and the next RebuildRemain would throw on the duplicate.
    record.RemainData.clear();
    for (const auto& [type, amount] : m_remain) {
        record.RemainData.push_back({type, amount ? amount->Value() : 0});
    }
}

}  // namespace Quellar::Scripts
