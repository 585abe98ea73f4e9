// The saucer's upgradable parameters: their ladders as authored, their current state and their saved steps.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/data/Asset.h"
#include "engine/data/AssetRef.h"
#include "engine/ui/UiAssets.h"
#include "framework/Saves/IGameSave.h"
#include "game/GameResources/CurrencyType.h"

namespace Quellar::Scripts {

enum class Parameter : std::int32_t {
    Speed = 0,
    Capacity = 1,
    BeamSize = 2,
    HP = 3,
    TentaclesCount = 4,
    Energy = 5,
    MaxSinkObjects = 6,
    WorkSpeed = 7,
};
QUELLAR_ENUM_NAMES(Parameter, Speed, Capacity, BeamSize, HP, TentaclesCount, Energy, MaxSinkObjects,
                   WorkSpeed)

/// How a parameter is shown.
struct UpgradeParameterMeta {
    /// Also the parameter's name in analytics.
    std::string Name;
    /// A format text: {0} is the current value, {1} the next one.
    std::string Description;
    engine::AssetRef<engine::SpriteAsset> Icon;

    template <class V>
    void VisitFields(V& v) {
        v("Name", Name);
        v("Description", Description);
        v("Icon", Icon);
    }
};

/// One step of a ladder. Step 0's value is the base value; its price and level are never read.
struct UpgradeParameterDataContext {
    /// The lowest player level at which this step may be bought.
    std::int32_t MinLevel = 0;
    std::vector<CurrencyWithAmount> Price;
    float AdditiveValue = 0.0f;

    template <class V>
    void VisitFields(V& v) {
        v("MinLevel", MinLevel);
        v("Price", Price);
        v("AdditiveValue", AdditiveValue);
    }
};

/// One parameter and its ladder, step 0 first.
struct UpgradeParameterContext {
    Parameter Type = Parameter::Speed;
    UpgradeParameterMeta Meta;
    std::vector<UpgradeParameterDataContext> DataContext;

    template <class V>
    void VisitFields(V& v) {
        v("Type", Type);
        v("Meta", Meta);
        v("DataContext", DataContext);
    }
};

/// The parameters of one saucer configuration, at most one per `Parameter`.
struct UpgradeParametersContext {
    std::vector<UpgradeParameterContext> Parameters;

    template <class V>
    void VisitFields(V& v) {
        v("Parameters", Parameters);
    }
};

/// The authored ladders a saucer configuration points at.
class UpgradeParametersConfig : public engine::ConfigAsset {
public:
    const std::vector<UpgradeParameterContext>& UpgradeContext() const {
        return m_parametersContext.Parameters;
    }
    const UpgradeParametersContext& ParametersContext() const { return m_parametersContext; }
    UpgradeParametersContext& ParametersContext() { return m_parametersContext; }

    template <class V>
    void VisitFields(V& v) {
        v("m_parametersContext", m_parametersContext);
    }

private:
    UpgradeParametersContext m_parametersContext;
};

/// The sum of the additive values of steps 0 to `level` inclusive; a level past the ladder's end gives
/// the whole ladder's sum, a negative one gives 0.
float TotalValueFor(const UpgradeParameterContext& context, std::int32_t level);

/// What every query and notification carries about one parameter.
struct CurrentUpgradeInfo {
    UpgradeParameterContext Context;
    std::int32_t CurrentStep = 0;
    float CurrentValue = 0.0f;
    float NextValue = 0.0f;
    float Increment = 0.0f;

    /// The description with the current value as {0} and the next one as {1}.
    std::string FormattedDescription() const;
};

/// The saved step of one parameter.
struct ParameterData {
    std::int32_t CurrentStep = 0;

    template <class V>
    void VisitFields(V& v) {
        v("CurrentStep", CurrentStep);
    }
};

/// The saved steps of the saucer's parameters, held by the player record.
struct UpgradesData {
    std::map<Parameter, ParameterData> Data;

    /// A record with the step of every given information.
    static UpgradesData From(const std::map<Parameter, CurrentUpgradeInfo>& infos);

    template <class V>
    void VisitFields(V& v) {
        v("Data", Data);
    }
};

}  // namespace Quellar::Scripts
