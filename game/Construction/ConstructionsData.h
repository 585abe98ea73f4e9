// A construction's authored steps and the saved construction records of a level.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/data/EnumNames.h"
#include "framework/Saves/IGameSave.h"
#include "game/GameResources/CurrencyType.h"

namespace Quellar::Scripts {

/// Where a construction is: not started, paying in, built.
enum class ConstructionState : std::int32_t { None = 0, InProgress = 1, Built = 2 };
QUELLAR_ENUM_NAMES(ConstructionState, None, InProgress, Built)

/// The price of one step of a construction.
struct ConstructionStep {
    std::vector<CurrencyWithAmount> currencyWithAmounts;

    template <class V>
    void VisitFields(V& v) {
        v("currencyWithAmounts", currencyWithAmounts);
    }
};

/// One construction: the entity ID of its task events, the name its saved record is keyed by, and its
/// steps.
class ConstructionTaskConfig : public engine::ConfigAsset {
public:
    std::int32_t ID() const { return m_id; }
    const std::string& Name() const { return m_constructionName; }
    const std::vector<ConstructionStep>& ConstructionStepList() const { return constructionStepList; }

    ConstructionTaskConfig& SetID(std::int32_t id) {
        m_id = id;
        return *this;
    }
    ConstructionTaskConfig& SetName(std::string name) {
        m_constructionName = std::move(name);
        return *this;
    }
    ConstructionTaskConfig& SetSteps(std::vector<ConstructionStep> steps) {
        constructionStepList = std::move(steps);
        return *this;
    }

    template <class V>
    void VisitFields(V& v) {
        v("m_id", m_id);
        v("m_constructionName", m_constructionName);
        v("constructionStepList", constructionStepList);
    }

private:
    std::int32_t m_id = 0;
    std::string m_constructionName = "Default";
    std::vector<ConstructionStep> constructionStepList;
};

/// The saved state of one construction.
struct ConstructionData {
    /// The config's construction name.
    std::string Name;
    std::int32_t CurrentStepIndex = 0;
    /// What remains to pay of the current step, one entry per currency of the step, in its order.
    std::vector<CurrencyWithAmount> RemainData;
    ConstructionState State = ConstructionState::None;
    /// False once a built object that saves its loot state has been looted.
    bool NeedToInstantiate = true;

    ConstructionData() = default;
    /// The config's name, `stepIndex` and a fresh copy of that step's price (empty when the config has no
    /// such step).
    ConstructionData(const ConstructionTaskConfig& config, std::int32_t stepIndex)
        : Name(config.Name()), CurrentStepIndex(stepIndex) {
        const std::vector<ConstructionStep>& steps = config.ConstructionStepList();
        if (stepIndex >= 0 && static_cast<std::size_t>(stepIndex) < steps.size()) {
            RemainData = steps[static_cast<std::size_t>(stepIndex)].currencyWithAmounts;
        }
    }

    template <class V>
    void VisitFields(V& v) {
        v("Name", Name);
        v("CurrentStepIndex", CurrentStepIndex);
        v("RemainData", RemainData);
        v("State", State);
        v("NeedToInstantiate", NeedToInstantiate);
    }
};

/// The constructions of one level record; the construction parts append to it and change entries in
/// place.
struct ConstructionsData : Corvane::IGameSave {
    std::vector<ConstructionData> Data;

    template <class V>
    void VisitFields(V& v) {
        IGameSave::VisitFields(v);
        v("Data", Data);
    }
};

}  // namespace Quellar::Scripts
