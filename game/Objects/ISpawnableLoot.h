// Loot that a construction site may place and remember as taken.
#pragma once

#include "engine/reactive/Property.h"

namespace Quellar::Scripts {

/// A piece of loot a building raises (a crate on a finished site). The site watches `CurrentState` and,
/// when `NeedToSave()` is set, stops raising the building again once it reads `Looted`.
class ISpawnableLoot {
public:
    enum class State : int { None = 0, Looted = 1 };

    virtual ~ISpawnableLoot() = default;
    virtual engine::Property<State>& CurrentState() = 0;
    virtual bool NeedToSave() const = 0;
};

}  // namespace Quellar::Scripts
