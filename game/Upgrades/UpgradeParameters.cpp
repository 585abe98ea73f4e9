// The parameters' ladders and records.
#include "game/Upgrades/UpgradeParameters.h"

#include <algorithm>

#include "engine/base/CompositeFormat.h"

namespace Quellar::Scripts {

float TotalValueFor(const UpgradeParameterContext& context, std::int32_t level) {
    float total = 0.0f;
    const std::size_t steps = context.DataContext.size();
    // The negative test comes before the cast, because a negative level would wrap to a huge
    // unsigned count. With three steps, level 1 gives 2 (steps 0 and 1) and level 9 is capped at
    // 3.
    const std::size_t last = level < 0 ? 0 : std::min(steps, static_cast<std::size_t>(level) + 1);
    for (std::size_t i = 0; i < last; ++i) {
        total += context.DataContext[i].AdditiveValue;
    }
    return total;
}

std::string CurrentUpgradeInfo::FormattedDescription() const {
    return engine::Format(Context.Meta.Description, CurrentValue, NextValue);
}

UpgradesData UpgradesData::From(const std::map<Parameter, CurrentUpgradeInfo>& infos) {
    UpgradesData data;
    for (const auto& [parameter, info] : infos) {
        // Indexing creates the entry. The map key decides the parameter, not the type inside the
        // info's context, and values and increments are dropped.
        data.Data[parameter].CurrentStep = info.CurrentStep;
    }
    return data;
}

}  // namespace Quellar::Scripts
